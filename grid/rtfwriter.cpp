/*
 * Turns a QTextDocument into one RTF string. A header names the document's default font and gives
 * its size in half-points. Then each block's fragments follow in order, each one led by control
 * words for only the formatting that changed since the previous fragment, with its text escaped.
 * The running format is not reset at block ends, so a block that starts in the format the previous
 * block ended in emits no control words.
 */
#include "grid/rtfwriter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grid {
namespace {

// The control words that switch the formatting of `to` on where `from` differs.
QString FormatChange(const QTextCharFormat& from, const QTextCharFormat& to, int defaultHalfPoints) {
  QString words;
  // Any weight from QFont::Bold up counts as bold, so a change between two bold weights emits
  // nothing.
  const bool bold = to.fontWeight() >= QFont::Bold, wasBold = from.fontWeight() >= QFont::Bold;
  if (bold != wasBold) words += bold ? QLatin1String("\\b") : QLatin1String("\\b0");
  if (to.fontItalic() != from.fontItalic()) words += to.fontItalic() ? QLatin1String("\\i") : QLatin1String("\\i0");
  if (to.fontUnderline() != from.fontUnderline())
    words += to.fontUnderline() ? QLatin1String("\\ul") : QLatin1String("\\ulnone");
  const auto halfPoints = [&](const QTextCharFormat& f) {
    // A format with no point size set falls back to the document default, and a set size is
    // rounded: 10.5 pt gives 21 half-points.
    return f.fontPointSize() > 0 ? static_cast<int>(std::lround(f.fontPointSize() * 2)) : defaultHalfPoints;
  };
  if (halfPoints(to) != halfPoints(from)) words += QStringLiteral("\\fs%1").arg(halfPoints(to));
  // The space ends the last control word, so text that follows is not read as part of it: without
  // it, \b followed by Hello would read as one word.
  if (!words.isEmpty()) words += QLatin1Char(' ');
  return words;
}

void AppendEscaped(QString& rtf, const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '\\' || u == '{' || u == '}') {
      rtf += QLatin1Char('\\');
      rtf += c;
    } else if (u == '\t') {
      rtf += QLatin1String("\\tab ");
    } else if (u == 0x2028) {
      rtf += QLatin1String("\\line ");
    } else if (u >= 0x20 && u < 0x80) {
      rtf += c;
    } else if (u >= 0x80) {
      // Signed 16-bit, as readers expect; "?" is the fallback for readers without Unicode.
      rtf += QStringLiteral("\\u%1?").arg(static_cast<int>(static_cast<std::int16_t>(u)));
    }
  }
}

}  // namespace

QString WriteRtf(const QTextDocument& document) {
  const QFont font = document.defaultFont();
  // A font sized in pixels is converted at 96 pixels per inch: 16 px gives 12 pt, then 24
  // half-points below, and max keeps the size at least 1.
  const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
  const int defaultHalfPoints = std::max(1, static_cast<int>(std::lround(points * 2)));
  QString family = font.family();
  // These characters would end or break the font table entry the family name is written into.
  family.remove(QLatin1Char(';')).remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('\\'));

  QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil %1;}}\r\n").arg(family);
  rtf += QStringLiteral("\\uc1\\pard\\f0\\fs%1 ").arg(defaultHalfPoints);
  // Starts as an empty format, whose unset size reads as the default, so the first fragment emits
  // only what differs from the header.
  QTextCharFormat current;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      rtf += FormatChange(current, format, defaultHalfPoints);
      current = format;
      AppendEscaped(rtf, fragment.text());
    }
    // Every block, the last one included, ends with \par.
    rtf += QLatin1String("\\par\r\n");
  }
  rtf += QLatin1Char('}');
  return rtf;
}

}  // namespace grid
