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

// The closing quote of the quoted field that opens at `open`: the last
// quote of the first run after it that has odd length or ends the line, so
// that a doubled quote stays inside; -1 when the field runs to the line's end.
qsizetype ClosingQuote(const QString& line, qsizetype open) {
  qsizetype i = open + 1;
  while (i < line.size()) {
    if (line[i] != kQuote) {
      ++i;
      continue;
    }
    const qsizetype first = i;
    while (i < line.size() && line[i] == kQuote) ++i;
    if ((i - first) % 2 == 1 || i == line.size()) return i - 1;
  }
  return -1;
}

// The text of the quoted field that opens at `open` and closes at `close`
// (-1: at the line's end), runs of quotes made one.
QString QuotedField(const QString& line, qsizetype open, qsizetype close) {
  const qsizetype first = open + 1;
  return CollapseCharRuns(kQuote, close < 0 ? line.mid(first) : line.mid(first, close - first));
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
  // The line is walked once, each field copied out alone: copying what is
  // left of the line after every field makes a long line cost its square.
  std::vector<QString> fields;
  qsizetype start = 0;  // where the next field starts
  if (!delimiter.isNull()) {
    while (true) {
      if (start < line.size() && line[start] == kQuote) {
        // Text between the closing quote and the next delimiter is dropped.
        const qsizetype close = ClosingQuote(line, start);
        fields.push_back(QuotedField(line, start, close));
        const qsizetype at = close < 0 ? -1 : line.indexOf(delimiter, close + 1);
        if (at < 0) return fields;  // the quoted field is the line's last one
        start = at + 1;
      } else {
        const qsizetype at = line.indexOf(delimiter, start);
        if (at < 0) break;
        fields.push_back(CollapseCharRuns(kQuote, line.mid(start, at - start)));
        start = at + 1;
      }
    }
  }
  // The last field keeps to the same quoting rule as the others.
  if (start == line.size()) return fields;
  if (line[start] == kQuote) fields.push_back(QuotedField(line, start, ClosingQuote(line, start)));
  else fields.push_back(CollapseCharRuns(kQuote, line.mid(start)));
  return fields;
}

}  // namespace grid
