/*
 * Writes text at an angle by moving the canvas painter to (x, y) and turning it, all between save
 * and restore, so the canvas's painter is left as it was.
 */
#include "platform/ui/rotatedtext.h"

#include <QFontMetrics>

namespace platform::ui {

void TextOutRotated(TCanvas& canvas, int x, int y, const QString& text, int escapement) {
  const QFont font = canvas.Font.ToQFont();
  const QFontMetrics metrics(font);
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.translate(x, y);
  // Escapement turns counter-clockwise on the screen; the painter turns clockwise.
  painter.rotate(-escapement / 10.0);
  if (canvas.Brush.Style == TBrushStyle::bsSolid)
    painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()), ToQColor(canvas.Brush.Color));
  painter.setFont(font);
  painter.setPen(ToQColor(canvas.Font.Color));
  // drawText places the baseline, so the ascent puts the text's top at the turned origin.
  painter.drawText(0, metrics.ascent(), text);
  painter.restore();
}

}  // namespace platform::ui
