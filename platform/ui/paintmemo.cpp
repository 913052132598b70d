#include "platform/ui/paintmemo.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace platform::ui {
namespace {

// Enough for every text a few screens of a grid show; a memo that grows past
// it starts again rather than keep what scrolled away long ago.
constexpr qsizetype kMostTextsPerFont = 4096;
constexpr std::size_t kMostFonts = 8;
constexpr std::size_t kMostPictures = 32;

struct ElideKey {
  QString text;
  int mode;
  int width;
  bool operator==(const ElideKey&) const = default;
};

size_t qHash(const ElideKey& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.mode, key.width); }

// Characters a painter draws otherwise than as glyphs in a row: controls,
// line and paragraph breaks, objects, and the hyphen that shows only at a
// break.
bool OnlyPrintable(const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD || u == 0x2028 || u == 0x2029 || u == 0xFFFC) return false;
  }
  return true;
}

// The painter places glyphs by the same arithmetic both ways only when it
// moves them whole pixels; a font sized in pixels shapes alike on every
// device.
bool PlainRasterPainter(QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  return engine && engine->type() == QPaintEngine::Raster && painter.font().pixelSize() > 0 &&
         painter.deviceTransform().type() <= QTransform::TxTranslate && painter.pen().style() != Qt::NoPen;
}

// The glyphs of `text` on one line in `font` on `device` in the paragraph
// `direction`, placed from the start of the base line. The painter lays a
// text out from its start to the right without wrapping, as this layout
// does, and shapes it the same way.
QList<QGlyphRun> ShapeLine(const QFont& font, QPaintDevice* device, Qt::LayoutDirection direction,
                           const QString& text) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setTextDirection(direction);
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);  // keeps the glyphs of laying out for the runs, instead of shaping again
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = line.glyphRuns();
  const QPointF start(line.x(), line.y() + line.ascent());
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& p : positions) p -= start;
    run.setPositions(positions);
  }
  return runs;
}

}  // namespace

struct TPaintMemo::FontTexts {
  QFont font;
  Qt::LayoutDirection direction;
  QHash<QString, TTextLine> lines;
  QHash<ElideKey, QString> elided;
};

TPaintMemo::TPaintMemo() = default;
TPaintMemo::~TPaintMemo() = default;

TPaintMemo::FontTexts* TPaintMemo::TextsFor(const QPainter& painter) {
  const QFont& font = painter.font();
  const Qt::LayoutDirection direction = painter.layoutDirection();
  const auto same = [&](const std::unique_ptr<FontTexts>& texts) {
    return texts->direction == direction && texts->font == font;
  };
  auto found = std::find_if(fonts_.begin(), fonts_.end(), same);
  if (found == fonts_.end()) {
    if (fonts_.size() == kMostFonts) fonts_.pop_back();
    fonts_.insert(fonts_.begin(), std::make_unique<FontTexts>(FontTexts{font, direction, {}, {}}));
  } else if (found != fonts_.begin()) {
    std::rotate(fonts_.begin(), found, found + 1);
  }
  return fonts_.front().get();
}

TPaintMemo::TTextLine* TPaintMemo::Line(QPainter& painter, const QString& text) {
  const QFont& font = painter.font();
  if (text.isEmpty() || font.underline() || font.overline() || font.strikeOut() || !PlainRasterPainter(painter))
    return nullptr;
  FontTexts& texts = *TextsFor(painter);
  auto found = texts.lines.find(text);
  if (found == texts.lines.end()) {
    if (!OnlyPrintable(text)) return nullptr;
    if (texts.lines.size() >= kMostTextsPerFont) texts.lines.clear();
    return &texts.lines.emplace(text).value();
  }
  TTextLine& line = found.value();
  if (!line.Shaped) {
    line.Runs = ShapeLine(font, painter.device(), texts.direction, text);
    line.Shaped = true;
  }
  return &line;
}

void TPaintMemo::Draw(QPainter& painter, int x, int y, const TTextLine& line) {
  for (const QGlyphRun& run : line.Runs) painter.drawGlyphRun(QPointF(x, y), run);
}

const QString& TPaintMemo::Elided(const QPainter& painter, const QFontMetrics& metrics, const QString& text,
                                  Qt::TextElideMode mode, int width) {
  FontTexts& texts = *TextsFor(painter);
  ElideKey key{text, static_cast<int>(mode), width};
  auto found = texts.elided.find(key);
  if (found != texts.elided.end()) return found.value();
  if (texts.elided.size() >= kMostTextsPerFont) texts.elided.clear();
  QString elided = metrics.elidedText(text, mode, width);
  return texts.elided.insert(std::move(key), std::move(elided)).value();
}

QImage SeeThroughCopy(const QImage& picture, TColor transparent) {
  QImage masked = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = ToQColor(ColorToRGB(transparent)).rgb() & 0x00FFFFFF;
  for (int row = 0; row < masked.height(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(row));
    for (int col = 0; col < masked.width(); ++col)
      if ((line[col] & 0x00FFFFFF) == key) line[col] = 0;
  }
  return masked;
}

const QImage& TPaintMemo::SeeThrough(const QImage& picture, TColor transparent) {
  const qint64 key = picture.cacheKey();
  const QRgb rgb = ToQColor(ColorToRGB(transparent)).rgb();
  const auto found = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) {
    return p.key == key && p.transparent == rgb;
  });
  if (found != pictures_.end()) return found->masked;
  if (pictures_.size() == kMostPictures) pictures_.erase(pictures_.begin());
  // Premultiplied, the form the painter blends from without converting.
  pictures_.push_back(
      {key, rgb, SeeThroughCopy(picture, transparent).convertToFormat(QImage::Format_ARGB32_Premultiplied)});
  return pictures_.back().masked;
}

}  // namespace platform::ui
