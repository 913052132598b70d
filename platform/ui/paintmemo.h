// What a control draws again on every paint, kept from one paint to the
// next: single-line texts shaped into placed glyphs (per font), their
// shortened forms and widths, and pictures with their see-through colour
// taken out. Shaping a text is the dearest part of drawing it, and a grid
// draws the same texts in the same fonts paint after paint. A canvas given
// a memo draws through it; what it draws is pixel for pixel what it draws
// without one.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <memory>
#include <vector>

#include "platform/ui/color.h"

namespace platform::ui {

class TPaintMemo {
 public:
  // A line of text in a font: once met again, shaped as the painter shapes
  // it in that font, its glyphs placed from the start of its base line.
  struct TTextLine {
    QList<QGlyphRun> Runs;
    bool Shaped = false;
    int Advance = -1;  // QFontMetrics::horizontalAdvance, once asked for
  };

  TPaintMemo();
  ~TPaintMemo();
  TPaintMemo(const TPaintMemo&) = delete;
  TPaintMemo& operator=(const TPaintMemo&) = delete;

  // The memo's line for `text` in the painter's font, or nullptr where
  // drawing its glyphs could differ from the painter drawing the text
  // itself: a painter that is not a plain raster one, or turns or scales; a
  // font with lines through or under the text; control characters in the
  // text. A text is shaped the second time it is asked for: one drawn once
  // only, as after a step that shows other rows, costs no more than before.
  TTextLine* Line(QPainter& painter, const QString& text);
  // Draws the shaped `line` with the start of its base line at (x, y), as
  // painter.drawText(x, y, text) draws its text.
  static void Draw(QPainter& painter, int x, int y, const TTextLine& line);

  // metrics.elidedText(text, mode, width) for the painter's font, where
  // `metrics` are the metrics of that font.
  const QString& Elided(const QPainter& painter, const QFontMetrics& metrics, const QString& text,
                        Qt::TextElideMode mode, int width);

  // `picture` in 32-bit colour with alpha, every pixel of `transparent`
  // left out, as TCanvas::DrawTransparent draws it.
  const QImage& SeeThrough(const QImage& picture, TColor transparent);

 private:
  struct FontTexts;
  struct Picture {
    qint64 key;
    QRgb transparent;
    QImage masked;
  };
  FontTexts* TextsFor(const QPainter& painter);

  std::vector<std::unique_ptr<FontTexts>> fonts_;  // the most recently used first
  std::vector<Picture> pictures_;                  // the most recently made last
};

// `picture` in 32-bit colour with alpha, every pixel of `transparent`
// (a system colour resolved first) left out.
QImage SeeThroughCopy(const QImage& picture, TColor transparent);

}  // namespace platform::ui
