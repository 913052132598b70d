#include "grid/csvfields.h"

#include <QStringDecoder>
#include <string>

#include "grid/gridstrings.h"
#include "platform/codepage/codepage.h"

namespace grid {
namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kCR = u'\r';
constexpr QChar kLF = u'\n';

// A field that starts with a quote: the text up to the closing quote, and
// `rest` what follows the closing quote (empty when the field ran to the end
// of the line without one).
QString TakeQuoted(const QString& text, QString& rest) {
  const QString inner = text.mid(1);
  int close = 0;
  SingleCharPos(kQuote, inner, close);
  if (close == 0) {
    rest.clear();
    return CollapseCharRuns(kQuote, inner);
  }
  rest = inner.mid(close);
  return CollapseCharRuns(kQuote, inner.left(close - 1));
}

}  // namespace

QString DecodeCSVText(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (!utf8.hasError()) return text;
  const std::string decoded = platform::DecodeCentralEuropean(std::string_view(bytes.constData(), bytes.size()));
  return QString::fromUtf8(decoded.data(), static_cast<qsizetype>(decoded.size()));
}

QStringList SplitCSVLines(const QString& text) {
  QStringList lines;
  const bool crLines = text.contains(kCR);
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (crLines ? ch != kCR : ch != kLF) continue;
    lines.append(text.mid(start, i - start));
    if (crLines && i + 1 < text.size() && text[i + 1] == kLF) ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start));
  return lines;
}

QStringList SplitPastedLines(const QString& text) {
  if (text.contains(kCR)) return SplitCSVLines(text);
  QStringList lines;
  qsizetype start = 0;
  bool quoted = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (quoted) {
      if (ch != kQuote) continue;
      if (i + 1 < text.size() && text[i + 1] == kQuote) ++i;  // a doubled quote inside
      else quoted = false;
      continue;
    }
    const bool fieldStart = i == start || text[i - 1] == u'\t';
    if (ch == kQuote && fieldStart) {
      quoted = true;
      continue;
    }
    if (ch != kLF) continue;
    lines.append(text.mid(start, i - start));
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.mid(start));
  return lines;
}

QChar DetectCSVDelimiter(const QString& line1, const QString& line2) {
  QChar delimiter;
  int best = 0;
  // Pass 1: the same number of single (odd-length) runs in both lines.
  for (const char16_t c : kCSVDelimiters) {
    const int k1 = SingleCharCount(c, line1), k2 = SingleCharCount(c, line2);
    if (k1 == k2 && k1 > best) {
      delimiter = c;
      best = k1;
    }
  }
  // Pass 2: the same number of occurrences.
  if (best == 0) {
    for (const char16_t c : kCSVDelimiters) {
      const int k1 = CharCount(c, line1), k2 = CharCount(c, line2);
      if (k1 == k2 && k1 > best) {
        delimiter = c;
        best = k1;
      }
    }
  }
  // Pass 3: the most occurrences in either line.
  if (best == 0) {
    for (const char16_t c : kCSVDelimiters) {
      const int k1 = CharCount(c, line1), k2 = CharCount(c, line2);
      if (k1 > best || k2 > best) {
        delimiter = c;
        best = std::max(k1, k2);
      }
    }
  }
  return delimiter;
}

std::vector<QString> SplitCSVFields(const QString& line, QChar delimiter) {
  std::vector<QString> fields;
  QString rest = line;
  if (!delimiter.isNull()) {
    while (true) {
      if (rest.startsWith(kQuote)) {
        QString after;
        QString field = TakeQuoted(rest, after);
        const qsizetype at = after.indexOf(delimiter);
        if (at < 0) {
          // The quoted field is the line's last one.
          fields.push_back(std::move(field));
          return fields;
        }
        fields.push_back(std::move(field));
        rest = after.mid(at + 1);
      } else {
        const qsizetype at = rest.indexOf(delimiter);
        if (at < 0) break;
        fields.push_back(CollapseCharRuns(kQuote, rest.left(at)));
        rest = rest.mid(at + 1);
      }
    }
  }
  // The last field keeps to the same quoting rule as the others.
  if (rest.isEmpty()) return fields;
  if (rest.startsWith(kQuote)) {
    QString after;
    fields.push_back(TakeQuoted(rest, after));
  } else {
    fields.push_back(CollapseCharRuns(kQuote, rest));
  }
  return fields;
}

}  // namespace grid
