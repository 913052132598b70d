#include "grid/gridlines.h"

namespace grid {
namespace {

constexpr QChar kCR = QLatin1Char('\r');
constexpr QChar kLF = QLatin1Char('\n');
const QLatin1String kCRLF("\r\n");

}  // namespace

void SplitFirstLine(QString& text, bool keep, QString& line) {
  const qsizetype cr = text.indexOf(kCR);
  if (cr < 0) {
    line = text;
    if (!keep) text.clear();
    return;
  }
  line = text.left(cr);
  if (keep) return;
  const qsizetype rest = cr + 1 < text.size() && text[cr + 1] == kLF ? cr + 2 : cr + 1;
  text.remove(0, rest);
}

int LineCount(const QString& text, bool multiLine) {
  return multiLine ? 1 + static_cast<int>(text.count(kCR)) : 1;
}

QString EscapedLFToCR(const QString& text) {
  QString result = text;
  result.replace(QLatin1String("\\n"), QString(kCR));
  return result;
}

void LFToCRLF(QString& text) {
  if (!text.contains(kLF)) return;
  QString result;
  result.reserve(text.size() + text.count(kLF));
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == kLF && (i == 0 || text[i - 1] != kCR)) result += kCR;
    result += text[i];
  }
  text = result;
}

void TildeToCRLF(QString& text) { text.replace(QLatin1Char('~'), kCRLF); }

void CSVQuote(QString& text) {
  text.replace(kCRLF, QString(kLF));
  // An inner quote is doubled, or a reader would take it for the closing
  // one and split the cell at the next comma or line break.
  text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  text = QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace grid
