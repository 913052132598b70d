/*
 * Reads and rewrites mini-HTML text without drawing it. Tags are told apart by their first one to
 * three letters, and attributes are found as whole names with quoted or bare values. Colours come
 * from "#RRGGBB" or an "cl…" name, with black for anything unknown. Entities are decoded in two
 * stages that share one left-to-right replacer. DecodeEntities runs first and turns "&amp;" into
 * "&&"; DecodeRunEntities, run later on plain-text runs, steps over "&&", so a decoded ampersand
 * never starts a second entity. CONTROL tags are parsed and rebuilt in place, and StripHTML and
 * LineBreaksToBR convert between markup and plain text.
 */
#include "grid/htmlmarkup.h"

#include <array>
#include <utility>

namespace grid {
namespace {

using platform::ui::TColor;

struct NamedColor {
  const char* name;
  TColor color;
};

// Names are lower case, because ColorFromName lowers its input before comparing.
constexpr std::array<NamedColor, 16> kPlainColors = {{
    {"clred", platform::ui::clRed},       {"clblack", platform::ui::clBlack},   {"clblue", platform::ui::clBlue},
    {"clgreen", platform::ui::clGreen},   {"claqua", platform::ui::clAqua},     {"clyellow", platform::ui::clYellow},
    {"clfuchsia", platform::ui::clFuchsia}, {"clwhite", platform::ui::clWhite}, {"cllime", platform::ui::clLime},
    {"clsilver", platform::ui::clSilver}, {"clgray", platform::ui::clGray},     {"clolive", platform::ui::clOlive},
    {"clnavy", platform::ui::clNavy},     {"clpurple", platform::ui::clPurple}, {"clteal", platform::ui::clTeal},
    {"clmaroon", platform::ui::clMaroon},
}};

// System colour names in the system colour order, from index 1.
constexpr std::array<const char*, 24> kSystemColorNames = {
    "clbackground",  "clactivecaption",  "clinactivecaption",  "clmenu",         "clwindow",
    "clwindowframe", "clmenutext",       "clwindowtext",       "clcaptiontext",  "clactiveborder",
    "clinactiveborder", "clappworkspace", "clhighlight",       "clhighlighttext", "clbtnface",
    "clbtnshadow",   "clgraytext",       "clbtntext",          "clinactivecaptiontext", "clbtnhighlight",
    "cl3ddkshadow",  "cl3dlight",        "clinfotext",         "clinfobk",
};

// Entities decoded before layout, each by one character of the Windows
// Western code page (here its Unicode equivalent).
using Entity = std::pair<const char*, const char16_t*>;

// Searched in order, and the first entity that matches at a position wins.
constexpr std::array<Entity, 9> kEntities = {{
    {"&quot;", u"\""},
    {"&sect;", u"\u00A7"},
    {"&permil;", u"\u2030"},
    {"&reg;", u"\u00AE"},
    {"&copy;", u"\u00A9"},
    {"&para;", u"\u00B6"},
    {"&trade;", u"\u2122"},
    {"&euro;", u"\u20AC"},
    {"&amp;", u"&&"},  // drawn with prefixes on, "&&" shows one ampersand
}};

constexpr std::array<Entity, 3> kRunEntities = {{
    {"&nbsp;", u" "},
    {"&lt;", u"<"},
    {"&gt;", u">"},
}};

// Case-insensitive; a position at or past the end compares an empty view and gives false.
bool At(const QString& text, qsizetype pos, const char* word) {
  return QStringView(text).mid(pos).startsWith(QLatin1String(word), Qt::CaseInsensitive);
}

// Letters and digits, so "H1" stays whole and a name stops at a space, "=" or "/".
bool IsTagNameChar(QChar c) { return c.isLetterOrNumber(); }

// Expects an upper-case name. Only the leading letters are checked, so "FONT" and "FO" both give
// FONT, and "SUB" and "SUP" need their third letter.
THTMLTagKind KindOf(const QString& name) {
  using K = THTMLTagKind;
  if (name.isEmpty()) return K::Unknown;
  // A null QChar for a one-letter name, so no two-letter branch matches it.
  const QChar second = name.size() > 1 ? name[1] : QChar();
  const bool single = name.size() == 1;
  switch (name[0].unicode()) {
    case 'A': return single ? K::A : K::Unknown;
    case 'B':
      if (single) return K::B;
      if (second == 'R') return K::BR;
      if (second == 'L') return K::BLINK;
      if (second == 'O') return K::BODY;
      return K::Unknown;
    case 'C': return second == 'O' ? K::CONTROL : K::Unknown;
    case 'E': return single ? K::E : K::Unknown;
    case 'F': return second == 'O' ? K::FONT : K::Unknown;
    case 'H':
      if (second == 'I') return K::HI;
      if (second == 'R') return K::HR;
      return K::Unknown;
    case 'I':
      if (single) return K::I;
      if (second == 'M') return K::IMG;
      if (second == 'N') return K::IND;
      return K::Unknown;
    case 'L': return second == 'I' ? K::LI : K::Unknown;
    case 'P': return single ? K::P : K::Unknown;
    case 'R': return single ? K::R : K::Unknown;
    case 'S':
      if (single) return K::S;
      if (second == 'H') return K::SHAD;
      if (second == 'U' && name.size() > 2) return name[2] == 'B' ? K::SUB : name[2] == 'P' ? K::SUP : K::Unknown;
      return K::Unknown;
    case 'U':
      if (single) return K::U;
      return second == 'L' ? K::UL : K::Unknown;
    case 'Z': return single ? K::Z : K::Unknown;
    default: return K::Unknown;
  }
}

// -1 marks a character that is not a hex digit.
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

// Exactly seven characters: "#" and six hex digits.
bool IsHexColor(const QString& value) {
  if (value.size() != 7 || value[0] != '#') return false;
  for (qsizetype i = 1; i < 7; ++i)
    if (HexDigit(value[i]) < 0) return false;
  return true;
}

// Replaces the entities of `table` in one pass from left to right, so no
// replacement is looked at again; with `keepEscapes` an "&&" is stepped over
// whole.
template <std::size_t N>
QString ReplaceEntities(const QString& text, const std::array<Entity, N>& table, bool keepEscapes) {
  // Text without "&" is returned as it is.
  if (!text.contains('&')) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    // Only in run decoding, so the "&&" left by DecodeEntities is copied whole and never read as
    // the start of an entity.
    if (keepEscapes && i + 1 < text.size() && text[i + 1] == '&') {
      out += QLatin1String("&&");
      i += 2;
      continue;
    }
    bool replaced = false;
    for (const auto& [entity, replacement] : table) {
      if (!At(text, i, entity)) continue;
      out += QString::fromUtf16(replacement);
      // Skips the whole entity. "&amp;lt;" becomes "&&lt;" in DecodeEntities, then "&&<" in
      // DecodeRunEntities, which shows as "&<".
      i += static_cast<qsizetype>(std::char_traits<char>::length(entity));
      replaced = true;
      break;
    }
    // An "&" that starts no entity is copied and scanning goes on from the next character.
    if (!replaced) out += text[i++];
  }
  return out;
}

// The position of the next "<CONTROL " tag from `from`, or -1.
qsizetype FindControlTag(const QString& html, qsizetype from) {
  // The trailing space means a bare "<CONTROL>" is not found.
  return html.indexOf(QLatin1String("<CONTROL "), from, Qt::CaseInsensitive);
}

}  // namespace

bool ReadHTMLTag(const QString& text, qsizetype pos, THTMLTag& tag, qsizetype& end) {
  // Expects "<" at pos and searches for ">" after it. The name is the run of letters and digits
  // after an optional "/": "</FONT>" reads as a closing FONT, and "</ B>" as Unknown.
  const qsizetype close = text.indexOf('>', pos + 1);
  if (close < 0) return false;
  tag.Body = text.mid(pos + 1, close - pos - 1);
  qsizetype i = 0;
  tag.Closing = i < tag.Body.size() && tag.Body[i] == '/';
  if (tag.Closing) ++i;
  const qsizetype nameStart = i;
  while (i < tag.Body.size() && IsTagNameChar(tag.Body[i])) ++i;
  tag.Kind = KindOf(tag.Body.mid(nameStart, i - nameStart).toUpper());
  end = close + 1;
  return true;
}

QString TagAttribute(const QString& tagBody, const QString& name) {
  qsizetype from = 0;
  while (true) {
    // Each hit is checked in turn, and from moves past it so a rejected hit is not found again.
    const qsizetype at = tagBody.indexOf(name, from, Qt::CaseInsensitive);
    if (at < 0) return QString();
    from = at + 1;
    // A whole attribute name only: "COLOR" must not be read out of "BGCOLOR".
    if (at > 0 && !tagBody[at - 1].isSpace() && tagBody[at - 1] != '"') continue;
    qsizetype i = at + name.size();
    while (i < tagBody.size() && tagBody[i].isSpace()) ++i;
    // A name not followed by "=" is not taken as an attribute; the search goes on.
    if (i >= tagBody.size() || tagBody[i] != '=') continue;
    ++i;
    while (i < tagBody.size() && tagBody[i].isSpace()) ++i;
    if (i < tagBody.size() && tagBody[i] == '"') {
      const qsizetype close = tagBody.indexOf('"', i + 1);
      // A quoted value without its closing quote runs to the end of the tag text.
      return close < 0 ? tagBody.mid(i + 1) : tagBody.mid(i + 1, close - i - 1);
    }
    const qsizetype start = i;
    while (i < tagBody.size() && !tagBody[i].isSpace() && tagBody[i] != '>') ++i;
    return tagBody.mid(start, i - start);
  }
}

// toInt gives 0 for an empty or non-numeric value.
int TagNumber(const QString& tagBody, const QString& name) { return TagAttribute(tagBody, name).trimmed().toInt(); }

TColor ColorFromName(const QString& name) {
  const QString lower = name.toLower();
  for (const NamedColor& c : kPlainColors)
    if (lower == QLatin1String(c.name)) return c.color;
  for (std::size_t i = 0; i < kSystemColorNames.size(); ++i)
    if (lower == QLatin1String(kSystemColorNames[i])) return platform::ui::SystemColor(static_cast<int>(i) + 1);
  return platform::ui::clBlack;
}

TColor ColorFromHex(const QString& hex) {
  if (!IsHexColor(hex)) return platform::ui::clBlack;
  // "#FF8000" gives 255, 128 and 0 for red, green and blue.
  auto pair = [&](int at) { return HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]); };
  return platform::ui::RGB(pair(1), pair(3), pair(5));
}

TColor ColorFromValue(const QString& value) {
  const QString v = value.trimmed();
  // Surrounding spaces are ignored before choosing between number and name.
  return v.startsWith('#') ? ColorFromHex(v) : ColorFromName(v);
}

QString DecodeEntities(const QString& text) { return ReplaceEntities(text, kEntities, false); }

QString DecodeRunEntities(const QString& run) { return ReplaceEntities(run, kRunEntities, true); }

QString EscapeAngles(const QString& text) {
  QString out = text;
  out.replace('<', QLatin1String("&lt;"));
  out.replace('>', QLatin1String("&gt;"));
  return out;
}

QString StripHTML(const QString& text) {
  QString s = text;
  // Replaced before the tag pass, so these two tags remain as line breaks while all other tags are
  // dropped.
  s.replace(QLatin1String("<BR>"), QLatin1String("\r\n"), Qt::CaseInsensitive);
  s.replace(QLatin1String("<HR>"), QLatin1String("\r\n"), Qt::CaseInsensitive);
  QString out;
  qsizetype i = 0;
  while (i < s.size()) {
    const qsizetype open = s.indexOf('<', i);
    if (open < 0) break;
    // The text before each tag is kept, and the tag itself is skipped.
    out += QStringView(s).mid(i, open - i);
    const qsizetype close = s.indexOf('>', open);
    if (close < 0) {
      i = open;  // an unterminated tag stays as text
      break;
    }
    i = close + 1;
  }
  // Appends whatever follows the last tag, or the unterminated rest.
  out += QStringView(s).mid(i);
  return out;
}

void ParseControlTag(const QString& tag, QString& type, QString& id, int& width, QString& value) {
  type = TagAttribute(tag, "TYPE").toUpper();
  id = TagAttribute(tag, "ID");
  width = TagNumber(tag, "WIDTH");
  value = TagAttribute(tag, "VALUE");
  // Only these two entities are decoded, in any case.
  value.replace(QLatin1String("&lt;"), QLatin1String("<"), Qt::CaseInsensitive);
  value.replace(QLatin1String("&gt;"), QLatin1String(">"), Qt::CaseInsensitive);
}

void SetHTMLControlValue(QString& html, const QString& id, const QString& value) {
  // After a tag with another ID, the search resumes one character past its start.
  for (qsizetype start = FindControlTag(html, 0); start >= 0; start = FindControlTag(html, start + 1)) {
    const qsizetype close = html.indexOf('>', start);
    // A CONTROL tag without ">" ends the search, leaving the text unchanged.
    if (close < 0) return;
    QString type, tagId, oldValue;
    int width = 0;
    ParseControlTag(html.mid(start, close - start + 1), type, tagId, width, oldValue);
    if (tagId != id) continue;
    // Rebuilt with a fixed attribute order. Only ID, VALUE, WIDTH and TYPE are kept, and an absent
    // width is written as "0". The value's angle brackets are escaped so it cannot close the tag.
    const QString rebuilt = QString("<CONTROL ID=\"%1\" VALUE=\"%2\" WIDTH=\"%3\" TYPE=\"%4\">")
                                .arg(tagId, EscapeAngles(value), QString::number(width), type);
    html.replace(start, close - start + 1, rebuilt);
    return;
  }
}

QString LineBreaksToBR(const QString& text, bool convert) {
  QString out = text;
  // Line feeds go first, so "a\r\nb" becomes "a\rb" and then, with convert, "a<BR>b".
  out.remove('\n');
  if (convert) out.replace('\r', QLatin1String("<BR>"));
  return out;
}

}  // namespace grid
