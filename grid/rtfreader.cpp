/*
 * Parses RTF into a QTextDocument through a QTextCursor, one character of the source at a time.
 * Reader keeps a Group of formatting and skip state, saving a copy on each '{' and restoring it on
 * the matching '}'; backslash sequences change that state, add characters or end paragraphs.
 * Characters gather in a run that shares one character format and are written out when the format
 * changes or a new block is needed. Paragraph marks are only counted, and become blocks once later
 * text arrives, so the last mark can be dropped. DocumentPlainText turns a document back into CR
 * LF separated text.
 */
#include "grid/rtfreader.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <string>
#include <vector>

#include "platform/codepage/codepage.h"

namespace grid {
namespace {

constexpr int kMaxWordLength = 32;   // longer control words are read whole but never known
constexpr int kMaxDigits = 10;       // digits of a parameter that count; more are read and dropped
constexpr int kCentralEuropean = 1250;
constexpr int kMaxFontHalfPoints = 3276;  // the largest size a rich edit accepts

// Windows Western bytes 0x80..0x9F; the rest of that code page is Latin-1.
constexpr std::array<char16_t, 32> kWestern80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Control words that stand for a character.
struct NamedCharacter {
  const char* word;
  char16_t character;
};
constexpr NamedCharacter kNamedCharacters[] = {
    {"line", 0x2028},   {"tab", u'\t'},     {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},
    {"lquote", 0x2018}, {"rquote", 0x2019}, {"ldblquote", 0x201C}, {"rdblquote", 0x201D},
};

// Groups whose whole content is not text to show.
constexpr const char* kSkippedDestinations[] = {
    "fonttbl",   "colortbl",  "stylesheet", "info",     "pict",      "object",   "header",
    "headerl",   "headerr",   "headerf",    "footer",   "footerl",   "footerr",  "footerf",
    "footnote",  "fldinst",   "themedata",  "listtable", "listoverridetable", "rsidtbl", "generator",
    "xmlnstbl",  "filetbl",   "revtbl",     "userprops", "bkmkstart", "bkmkend",  "nonshppict",
    "datastore", "latentstyles", "colorschememapping", "pgdsctbl", "mmathPr", "txe", "xe", "tc",
};

bool IsLetter(QChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }
int HexValue(QChar c) {
  if (IsDigit(c)) return c.unicode() - '0';
  if (c >= 'a' && c <= 'f') return c.unicode() - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c.unicode() - 'A' + 10;
  return -1;
}

// Characters a text document reads as structure rather than text; a cell
// never shows them.
bool IsStructural(char16_t c) {
  // Tab is the only control character kept; a U+2028 read as text or from a Unicode escape is
  // dropped here, while the one from the line control word goes through Special and survives.
  return (c < 0x20 && c != '\t') || c == 0x2028 || c == 0x2029 || c == 0xFFFC || (c >= 0xFDD0 && c <= 0xFDEF);
}

// The formatting in force; because each brace saves and restores a whole copy, a change inside a
// group ends with it, and a skipped flag is inherited by every nested group.
struct Group {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int halfPoints = 0;  // 0: the document's own size
  // How many fallback characters follow each Unicode escape.
  int unicodeSkip = 1;
  bool skipped = false;
};

class Reader {
 public:
  Reader(const QString& rtf, QTextDocument& document) : text_(rtf), cursor_(&document) {}

  void Run() {
    cursor_.document()->clear();
    // A fresh cursor sits at the start of the emptied document.
    cursor_ = QTextCursor(cursor_.document());
    cursor_.beginEditBlock();
    const qsizetype n = text_.size();
    while (pos_ < n) {
      const QChar c = text_[pos_];
      if (c == '{') {
        ++pos_;
        // A group boundary ends any fallback counting still under way.
        fallback_ = 0;
        groups_.push_back(current_);
      } else if (c == '}') {
        ++pos_;
        fallback_ = 0;
        // An unbalanced closing brace is ignored and the current state stays.
        if (!groups_.empty()) {
          current_ = groups_.back();
          groups_.pop_back();
        }
      } else if (c == '\\') {
        ++pos_;
        ControlSymbolOrWord();
      } else if (c == '\r' || c == '\n') {
        ++pos_;
      } else {
        ++pos_;
        Character(c.unicode());
      }
    }
    // The last paragraph mark ends the text rather than opening a new line.
    if (pendingParagraphs_ > 0) --pendingParagraphs_;
    Flush();
    for (; pendingParagraphs_ > 0; --pendingParagraphs_) cursor_.insertBlock();
    cursor_.endEditBlock();
  }

 private:
  void ControlSymbolOrWord() {
    const qsizetype n = text_.size();
    if (pos_ >= n) return;
    const QChar c = text_[pos_];
    if (IsLetter(c)) {
      ControlWord();
      return;
    }
    ++pos_;
    switch (c.unicode()) {
      case '\'': HexByte(); break;
      // Marks the enclosing group as skipped, so an unknown starred destination shows nothing.
      case '*': current_.skipped = true; break;
      case '\\':
      case '{':
      case '}': Character(c.unicode()); break;
      case '~': Character(0x00A0); break;
      case '_': Character(0x2011); break;
      case '\r':
      // A backslash before a line break is read as a paragraph mark.
      case '\n': Paragraph(); break;
      default: break;  // optional hyphen and the other symbols show nothing
    }
  }

  void ControlWord() {
    const qsizetype n = text_.size();
    std::string word;
    while (pos_ < n && IsLetter(text_[pos_])) {
      // Letters beyond the limit are consumed but leave the word unmatched.
      if (static_cast<int>(word.size()) < kMaxWordLength) word += static_cast<char>(text_[pos_].unicode());
      ++pos_;
    }
    bool hasParam = false, negative = false;
    long long param = 0;
    // A minus counts as a sign only when a digit follows.
    if (pos_ < n && text_[pos_] == '-' && pos_ + 1 < n && IsDigit(text_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    int digits = 0;
    while (pos_ < n && IsDigit(text_[pos_])) {
      // Ten digits always fit in long long; later digits are consumed and dropped.
      if (digits++ < kMaxDigits) param = param * 10 + (text_[pos_].unicode() - '0');
      hasParam = true;
      ++pos_;
    }
    if (negative) param = -param;
    // One space after a control word is its delimiter, not text.
    if (pos_ < n && text_[pos_] == ' ') ++pos_;
    Apply(word, hasParam, param);
  }

  void Apply(const std::string& word, bool hasParam, long long param) {
    if (word == "bin") {
      // Binary data of `param` bytes follows; it is never text.
      const qsizetype rest = text_.size() - pos_;
      // Clamped to the remaining length so pos_ never passes the end.
      pos_ += hasParam && param > 0 ? std::min<qsizetype>(param, rest) : 0;
      return;
    }
    if (word == "u") {
      const long long unit = param < 0 ? param + 0x10000 : param;
      fallback_ = 0;
      Character(static_cast<char16_t>(unit & 0xFFFF));
      fallback_ = current_.unicodeSkip;
      return;
    }
    // Any other control word cancels the fallback still to drop.
    fallback_ = 0;
    // "\b" and "\b1" switch on, "\b0" switches off.
    const bool on = !hasParam || param != 0;
    if (word == "b") {
      current_.bold = on;
    } else if (word == "i") {
      current_.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash" ||
               word == "ulwave" || word == "ulth") {
      current_.underline = on;
    } else if (word == "ulnone") {
      current_.underline = false;
    } else if (word == "fs") {
      // Half-points: \fs24 gives 12 pt; a missing or out-of-range size returns to the document's
      // size.
      current_.halfPoints = hasParam && param > 0 && param <= kMaxFontHalfPoints ? static_cast<int>(param) : 0;
    } else if (word == "plain") {
      current_.bold = current_.italic = current_.underline = false;
      current_.halfPoints = 0;
    } else if (word == "uc") {
      current_.unicodeSkip = hasParam && param >= 0 && param <= 8 ? static_cast<int>(param) : 1;
    } else if (word == "ansicpg") {
      // Only code page 1250 is decoded differently; any other value uses the Western table.
      codePage_ = hasParam ? static_cast<int>(param) : 0;
    } else if (word == "par" || word == "sect" || word == "page") {
      Paragraph();
    } else {
      // Named characters bypass the fallback count and IsStructural.
      for (const NamedCharacter& named : kNamedCharacters)
        if (word == named.word) Special(named.character);
      for (const char* destination : kSkippedDestinations)
        if (word == destination) current_.skipped = true;
    }
  }

  void HexByte() {
    const qsizetype n = text_.size();
    int value = 0, digits = 0;
    // Reads at most two hex digits; with none, the escape adds nothing.
    while (digits < 2 && pos_ < n && HexValue(text_[pos_]) >= 0) {
      value = value * 16 + HexValue(text_[pos_]);
      ++pos_;
      ++digits;
    }
    if (digits == 0) return;
    Character(DecodeByte(static_cast<unsigned char>(value)));
  }

  char16_t DecodeByte(unsigned char byte) const {
    if (byte < 0x80) return byte;
    if (codePage_ == kCentralEuropean) {
      const QString decoded = QString::fromStdString(platform::DecodeCentralEuropean(std::string(1, static_cast<char>(byte))));
      // A byte the decoder cannot map shows as '?'.
      return decoded.isEmpty() ? u'?' : decoded[0].unicode();
    }
    // Byte 0x85 is looked up as kWestern80[5]; bytes from 0xA0 keep their value as code point.
    if (byte < 0xA0) return kWestern80[byte - 0x80];
    return byte;
  }

  // A character of the text; it may be the fallback of a Unicode escape,
  // which is dropped.
  void Character(char16_t c) {
    // Fallback characters are consumed even inside skipped groups.
    if (fallback_ > 0) {
      --fallback_;
      return;
    }
    if (current_.skipped || IsStructural(c)) return;
    Append(c);
  }

  // A character that a control word stands for.
  void Special(char16_t c) {
    if (!current_.skipped) Append(c);
  }

  void Paragraph() {
    if (current_.skipped) return;
    Flush();
    ++pendingParagraphs_;
  }

  void Append(char16_t c) {
    // Blocks for counted paragraph marks are created only before visible text.
    for (; pendingParagraphs_ > 0; --pendingParagraphs_) {
      Flush();
      cursor_.insertBlock();
    }
    QTextCharFormat format;
    format.setFontWeight(current_.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(current_.italic);
    format.setFontUnderline(current_.underline);
    // Without a size, the character takes the document's default font size.
    if (current_.halfPoints > 0) format.setFontPointSize(current_.halfPoints / 2.0);
    if (format != runFormat_) {
      Flush();
      runFormat_ = format;
    }
    run_ += QChar(c);
  }

  void Flush() {
    if (run_.isEmpty()) return;
    cursor_.insertText(run_, runFormat_);
    run_.clear();
  }

  // A reference: the string given to ReadRtf must outlive the Reader, which it does as Run
  // finishes inside ReadRtf.
  const QString& text_;
  QTextCursor cursor_;
  qsizetype pos_ = 0;
  Group current_;
  std::vector<Group> groups_;
  int fallback_ = 0;  // characters still to drop after a Unicode escape
  int codePage_ = 0;
  int pendingParagraphs_ = 0;
  QString run_;
  QTextCharFormat runFormat_;
};

}  // namespace

void ReadRtf(const QString& rtf, QTextDocument& document) { Reader(rtf, document).Run(); }

QString DocumentPlainText(const QTextDocument& document) {
  QString text;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // CR LF goes between blocks, never after the last one.
    if (block != document.begin()) text += QLatin1String("\r\n");
    QString line = block.text();
    // Line breaks inside a block, from the line control word, also become CR LF.
    line.replace(QChar(0x2028), QLatin1String("\r\n"));
    text += line;
  }
  return text;
}

QString RtfToPlainText(const QString& rtf) {
  QTextDocument document;
  ReadRtf(rtf, document);
  return DocumentPlainText(document);
}

}  // namespace grid
