#include "platform/ui/drawtext.h"

#include <QFontMetrics>
#include <QStringList>

#include "platform/ui/paintmemo.h"

namespace platform::ui {
namespace {

// The text as shown with prefixes resolved, and the position of the
// underlined character (-1 when none).
QString ResolvePrefixes(const QString& text, bool noPrefix, int& underlined) {
  underlined = -1;
  if (noPrefix) return text;
  QString shown;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) {
      ++i;
      if (text[i] != '&' && underlined < 0) underlined = static_cast<int>(shown.size());
    }
    shown.append(text[i]);
  }
  return shown;
}

// Lines of `text` broken at line feeds and, with word wrap, at blanks so that
// each fits `width`.
QStringList BreakLines(const QString& text, const QFontMetrics& metrics, int width, bool wordBreak) {
  QStringList lines;
  QString normalised = text;
  normalised.replace("\r\n", "\n");
  normalised.replace('\r', '\n');
  for (const QString& paragraph : normalised.split('\n')) {
    if (!wordBreak) {
      lines << paragraph;
      continue;
    }
    QString line;
    for (const QString& word : paragraph.split(' ')) {
      const QString candidate = line.isEmpty() ? word : line + ' ' + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
        lines << line;
        line = word;
      } else {
        line = candidate;
      }
    }
    lines << line;
  }
  return lines;
}

// The painter's clip, pen, mode and direction while a text is drawn,
// given back as they were afterwards. A painter without a clip of its own
// (a control painting its cells mostly is one) is put back by hand, which
// costs far less than saving and restoring all of its state.
class TextState {
 public:
  TextState(QPainter& painter, const TRect* clip, bool rightToLeft)
      : painter_(painter), whole_(painter.hasClipping() || rightToLeft), clipped_(clip != nullptr) {
    if (whole_) {
      painter_.save();
      if (clip) painter_.setClipRect(clip->ToQRect(), Qt::IntersectClip);
      if (rightToLeft) painter_.setLayoutDirection(Qt::RightToLeft);
    } else {
      pen_ = painter_.pen();
      mode_ = painter_.compositionMode();
      if (clip) painter_.setClipRect(clip->ToQRect(), Qt::ReplaceClip);
    }
  }
  ~TextState() {
    if (whole_) {
      painter_.restore();
      return;
    }
    if (clipped_) painter_.setClipping(false);
    painter_.setPen(pen_);
    painter_.setCompositionMode(mode_);
  }
  TextState(const TextState&) = delete;
  TextState& operator=(const TextState&) = delete;

 private:
  QPainter& painter_;
  const bool whole_;
  const bool clipped_;
  QPen pen_;
  QPainter::CompositionMode mode_ = QPainter::CompositionMode_SourceOver;
};

int DrawTextClipped(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags, const TRect* clip) {
  const QFont& font = canvas.QtFont();
  const QFontMetrics metrics(font);
  int underlined = -1;
  QString shown = ResolvePrefixes(text, flags & DT_NOPREFIX, underlined);
  if (flags & DT_HIDEPREFIX) underlined = -1;
  if (flags & DT_EXPANDTABS) shown.replace('\t', QString(8, ' '));

  QStringList lines;
  if (flags & DT_SINGLELINE) {
    QString single = shown;
    single.replace('\r', ' ');
    single.replace('\n', ' ');
    lines << single;
  } else {
    lines = BreakLines(shown, metrics, rect.Width(), flags & DT_WORDBREAK);
  }

  const int lineHeight = metrics.height() + ((flags & DT_EXTERNALLEADING) ? metrics.leading() : 0);
  const int textHeight = lineHeight * static_cast<int>(lines.size());
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    rect.Right = rect.Left + widest;
    rect.Bottom = rect.Top + textHeight;
    return textHeight;
  }

  const bool ellipsis = flags & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS);
  int y = rect.Top;
  if (flags & DT_SINGLELINE) {
    if (flags & DT_VCENTER) y = rect.Top + (rect.Height() - lineHeight) / 2;
    else if (flags & DT_BOTTOM) y = rect.Bottom - lineHeight;
  }

  QPainter& painter = canvas.Painter();
  // The painter keeps the font past this text: the next text in the same
  // font, as a grid's cells mostly are, finds it set and looked up.
  if (painter.font() != font) painter.setFont(font);
  const TextState state(painter, clip, flags & DT_RTLREADING);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setPen(ToQColor(canvas.Font.Color));
  // A canvas with a memo draws the lines it drew before from their glyphs
  // instead of shaping them again.
  TPaintMemo* memo = canvas.Memo();
  const auto advance = [&](const QString& line, TPaintMemo::TTextLine* kept) {
    if (!kept) return metrics.horizontalAdvance(line);
    if (kept->Advance < 0) kept->Advance = metrics.horizontalAdvance(line);
    return kept->Advance;
  };
  int firstIndex = 0;
  for (QString line : lines) {
    if ((flags & DT_EDITCONTROL) && y + lineHeight > rect.Bottom && y > rect.Top) break;  // no partial last line
    if (ellipsis) {
      const Qt::TextElideMode mode = (flags & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight;
      line = memo ? memo->Elided(painter, metrics, line, mode, rect.Width()) : metrics.elidedText(line, mode, rect.Width());
    }
    TPaintMemo::TTextLine* kept = memo ? memo->Line(painter, line) : nullptr;
    // Measuring a line lays it out as drawing does: only a line placed by its width is measured.
    int x = rect.Left;
    if (flags & DT_CENTER) x = rect.Left + (rect.Width() - advance(line, kept)) / 2;
    else if (flags & DT_RIGHT) x = rect.Right - advance(line, kept);
    if (kept && kept->Shaped) TPaintMemo::Draw(painter, x, y + metrics.ascent(), *kept);
    else painter.drawText(x, y + metrics.ascent(), line);
    const int local = underlined - firstIndex;
    if (local >= 0 && local < line.size()) {
      const int ux = x + metrics.horizontalAdvance(line.left(local));
      const int uw = metrics.horizontalAdvance(line.at(local));
      painter.fillRect(QRect(ux, y + metrics.ascent() + 1, uw, 1), ToQColor(canvas.Font.Color));
    }
    firstIndex += static_cast<int>(line.size()) + 1;
    y += lineHeight;
  }
  return textHeight;
}

}  // namespace

int DrawText(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags) {
  return DrawTextClipped(canvas, text, rect, flags, flags & DT_NOCLIP ? nullptr : &rect);
}

int DrawText(TCanvas& canvas, const QString& text, TRect& rect, unsigned flags, const TRect& clip) {
  return DrawTextClipped(canvas, text, rect, flags, &clip);
}

QString WithPrefixesResolved(const QString& text) {
  int underlined = -1;
  return ResolvePrefixes(text, false, underlined);
}

}  // namespace platform::ui
