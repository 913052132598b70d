/*
 * Draws, measures and hit-tests mini-HTML text one visual line at a time. DrawHTMLText first
 * rewrites the text (entities decoded, the first "<#" kept as text, line breaks turned into BR
 * tags). For each line, a LineWalker measuring pass runs on a copy of the layout state to find
 * where the line ends, how wide and tall it is and how it aligns. A placing pass then walks the
 * same text up to that end with the real state, drawing and hit-testing. Both passes share one
 * Context, which collects anchor rectangles, FONT saves and whether the mouse hit anything.
 */
#include "grid/htmltext.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "grid/htmlinline.h"
#include "grid/htmlmarkup.h"
#include "platform/ui/drawtext.h"

namespace grid {
namespace {

using namespace platform::ui;

// Also the width kept for a bullet; ListItem moves the pen by one step per list level plus one
// step.
constexpr int kListStep = 12;          // list indent per level, and the bullet's room
constexpr int kMaxMarkupPixels = 32767;  // pixel sizes written in markup are held to this
// Runs are drawn on one line, bottom-aligned in their rectangle, so runs of different heights
// share a baseline at the line's bottom.
constexpr unsigned kRunFlags = DT_SINGLELINE | DT_EXPANDTABS | DT_BOTTOM;
// Colour for the zigzag under text inside an E tag.
constexpr TColor kErrorMarkColor = 0x0000FF;
constexpr int kZigzagStep = 2;
constexpr int kFullTurn = 360;  // degrees
const QString kControlHit = QStringLiteral("ctrl");

enum class TLineAlign { Left, Center, Right };

// What a FONT tag saved for its closing tag, and the save before it.
struct FontSave {
  QString name;
  int size;
  TColor color;
  TColor background;
  int below;
};

// Everything a tag can change; it runs on from line to line and is copied
// for every line, so it stays small.
struct LayoutState {
  TFont font;
  TColor background = clNone;  // behind the runs
  int fontSave = -1;           // the innermost FONT's save, or -1
  // HI keeps just one saved colour pair, so a nested HI overwrites what the outer one saved.
  TColor hiSavedColor = clNone;
  TColor hiSavedBackground = clNone;
  int anchor = -1;  // the anchor being laid out, or -1
  QString href;
  // Counts anchors opened so far, and gives each new anchor its index; because the measuring pass
  // works on a copy, the placing pass hands out the same indices.
  int anchors = 0;
  bool blink = false;
  bool shadow = false;
  bool errorMark = false;
  int script = 0;  // 1 superscript, -1 subscript
  int listLevel = 0;
  TLineAlign align = TLineAlign::Left;
  int indent = 0;
  TColor paraColor = clNone;
  int angle = 0;
};

// One visual line as the measuring pass found it.
struct LineBox {
  int width = 0;
  int height = 0;
  // Extra room above and below the text height, taken by superscripts, subscripts and TOP or
  // MIDDLE pictures.
  int above = 0;
  int below = 0;
  TLineAlign align = TLineAlign::Left;
  TColor paraColor = clNone;
  qsizetype end = 0;   // text position after the line
  // The placing pass reuses this so a too-long first run is drawn at the width it was measured to.
  int cutWidth = -1;   // width of the line's first run when it had to be cut
  // Vertical distance from this line's top to the next line's top.
  int Step(int spacing) const { return above + height + below + spacing; }
};

struct Context {
  TCanvas& canvas;
  const QString& text;
  const TRect& rect;
  const THTMLDrawSettings& settings;
  THTMLDrawResult& out;
  // The brush colour on entry; text that is blinked off is drawn in it, so it vanishes into that
  // background.
  TColor startBrush;
  // One union rectangle per anchor index, grown in the placing pass; it gives HoverRect at the
  // end.
  std::vector<TRect> anchorRects;
  // Saves are only ever added, so a line laid out twice finds the saves of
  // the state it started from.
  std::vector<FontSave> fontSaves;
  bool hit = false;
};

// Scales a markup pixel size by ResFactor and holds it to 0..32767, e.g. 10 at factor 1.5 gives
// 15, and -4 gives 0.
int Px(int value, double factor) {
  const double scaled = std::round(value * factor);
  return static_cast<int>(std::clamp(scaled, 0.0, static_cast<double>(kMaxMarkupPixels)));
}

// SIZE values 1 to 5 are HTML-style steps (3 gives 12 points); any other value is taken as points
// as written.
int FontPoints(int size) {
  static constexpr int kSizes[] = {8, 10, 12, 14, 16};
  return size >= 1 && size <= 5 ? kSizes[size - 1] : size;
}

// The text between the first two double quotes of a tag.
QString QuotedValue(const QString& body) {
  // A body without two quotes gives an empty value, e.g. HREF="x gives "".
  const qsizetype open = body.indexOf('"');
  if (open < 0) return QString();
  const qsizetype close = body.indexOf('"', open + 1);
  return close < 0 ? QString() : body.mid(open + 1, close - open - 1);
}

// A run as it shows with "&" prefixes resolved.
QString ShownText(const QString& run) {
  QString shown;
  for (qsizetype i = 0; i < run.size(); ++i) {
    // "&" shows the character after it, so "&&" shows "&" and "&File" shows "File"; a final lone
    // "&" stays.
    if (run[i] == '&' && i + 1 < run.size()) ++i;
    shown += run[i];
  }
  return shown;
}

// The first "<#" loses its "<" and the first ">" after it, so the number
// sign and what follows stay text.
QString KeepNumberSignText(QString text) {
  // Only the first occurrence changes, e.g. "a<#1>b" becomes "a#1b".
  const qsizetype at = text.indexOf(QLatin1String("<#"));
  if (at < 0) return text;
  const qsizetype close = text.indexOf('>', at + 2);
  if (close >= 0) text.remove(close, 1);
  text.remove(at, 1);
  return text;
}

TLineAlign AlignFrom(const QString& value) {
  // Case-insensitive; any other value, empty included, gives Left.
  const QString v = value.toUpper();
  if (v == "RIGHT") return TLineAlign::Right;
  if (v == "CENTER") return TLineAlign::Center;
  return TLineAlign::Left;
}

// Lays out (measuring) or places (drawing and hit-testing) one visual line.
class LineWalker {
 public:
  enum class Pass { Measure, Place };

  // `base` is the line's left x (already shifted for alignment in the placing pass), `top` its top
  // y; `paint` is false when measuring or hit-testing.
  LineWalker(Context& ctx, LayoutState& state, LineBox& box, Pass pass, int base, int top, bool paint)
      : ctx_(ctx), st_(state), box_(box), pass_(pass), base_(base), top_(top), paint_(paint) {}

  // Walks from `pos`; in the measuring pass fills the line box.
  void Walk(qsizetype pos) {
    const QString& text = ctx_.text;
    if (Measuring()) {
      ctx_.canvas.Font = st_.font;
      // An empty line still gets the height of one line in the current font.
      box_.height = ctx_.canvas.TextHeight("");
      box_.align = st_.align;
      box_.paraColor = st_.paraColor;
    }
    x_ = base_ + st_.indent;
    // The placing pass stops at the end the measuring pass found, so it draws exactly the items
    // that were measured for this line.
    while (pos < text.size() && (Measuring() || pos < box_.end)) {
      if (text[pos] != '<') {
        const qsizetype runEnd = RunEnd(pos);
        if (!Run(text.mid(pos, runEnd - pos))) break;
        pos = runEnd;
        continue;
      }
      THTMLTag tag;
      qsizetype end = 0;
      if (!ReadHTMLTag(text, pos, tag, end)) {
        // Moving to the text's end also ends the outer line loop in DrawHTMLText.
        pos = text.size();  // an unterminated tag ends what is drawn
        break;
      }
      const Outcome outcome = Tag(tag, end);
      // The tag is left unread, so it starts the next line.
      if (outcome == Outcome::BreakBefore) break;
      pos = end;
      // BR, HR and </P> are consumed here and end the line after themselves.
      if (outcome == Outcome::EndLine) break;
    }
    if (Measuring()) {
      box_.end = pos;
      box_.width = std::max(0, x_ - base_);
    }
  }

 private:
  enum class Outcome { Continue, EndLine, BreakBefore };

  bool Measuring() const { return pass_ == Pass::Measure; }
  int LineTop() const { return top_ + box_.above; }
  int LineBottom() const { return LineTop() + box_.height; }

  // The end of the run at `pos`: the next tag, or with word wrap just past
  // the next blank when that comes first.
  qsizetype RunEnd(qsizetype pos) const {
    // With word wrap the blank stays at the end of its run, so "ab cd" becomes the runs "ab " and
    // "cd" and the line may break between them.
    const QString& text = ctx_.text;
    const bool wrap = ctx_.settings.WordWrap;
    for (qsizetype i = pos; i < text.size(); ++i) {
      if (text[i] == '<') return i;
      if (wrap && text[i] == ' ') return i + 1;
    }
    return text.size();
  }

  // The font a run is drawn in: the state's, with the anchor and blink looks.
  TFont RunFont() const {
    const THTMLDrawSettings& s = ctx_.settings;
    TFont font = st_.font;
    // Font orientation is in tenths of a degree.
    font.Orientation = st_.angle * 10;
    if (st_.anchor >= 0) {
      if (s.AnchorLook) {
        font.Style.Include(TFontStyle::fsUnderline);
        // In a selected cell, anchors keep the selection colour and only get the underline.
        if (!s.Selected) font.Color = s.URLColor;
      }
      // The hover colour wins over URLColor for the anchor under the mouse.
      if (st_.anchor == s.HoverLink && s.HoverFontColor != clNone) font.Color = s.HoverFontColor;
    }
    if (st_.blink && !s.BlinkOn) font.Color = ctx_.startBrush;
    return font;
  }

  TColor RunBackground() const {
    const THTMLDrawSettings& s = ctx_.settings;
    if (st_.anchor >= 0 && st_.anchor == s.HoverLink && s.HoverColor != clNone) return s.HoverColor;
    return st_.background;
  }

  // Whether an item `width` wide may go on this line; the measuring pass
  // ends the line before an item that does not fit behind others.
  bool Fits(int width) const { return !Measuring() || !placed_ || x_ + width <= ctx_.rect.Right; }

  void Placed(int height) {
    placed_ = true;
    if (!Measuring()) return;
    box_.height = std::max(box_.height, height);
    // The line takes the alignment and paragraph colour in effect at its last placed item.
    box_.align = st_.align;
    box_.paraColor = st_.paraColor;
  }

  // The anchor being laid out takes in `r`; a mouse inside it is a hit.
  void AnchorArea(const TRect& r) {
    if (st_.anchor < 0 || Measuring()) return;
    auto& rects = ctx_.anchorRects;
    // Anchor indices can arrive in any order, so the vector grows to the index on demand.
    if (rects.size() <= static_cast<std::size_t>(st_.anchor)) rects.resize(static_cast<std::size_t>(st_.anchor) + 1);
    rects[static_cast<std::size_t>(st_.anchor)] = UnionRect(rects[static_cast<std::size_t>(st_.anchor)], r);
    const auto& mouse = ctx_.settings.Mouse;
    // When several items contain the mouse, the last one placed sets the result.
    if (!mouse || !r.Contains(*mouse)) return;
    ctx_.hit = true;
    ctx_.out.AnchorVal = st_.href;
    ctx_.out.MouseLink = st_.anchor;
  }

  // An item's area spans the full line step, from the line top through its extra room above and
  // below.
  TRect ItemArea(int width) const { return {x_, top_, x_ + width, top_ + box_.Step(0)}; }

  bool Run(const QString& raw) {
    TCanvas& canvas = ctx_.canvas;
    const QString run = DecodeRunEntities(raw);
    canvas.Font = RunFont();
    TRect extent{0, 0, 0, 0};
    // DT_CALCRECT only measures into `extent`; nothing is drawn.
    DrawText(canvas, run, extent, kRunFlags | DT_CALCRECT);
    int width = extent.Width();
    const int textHeight = canvas.TextHeight("");
    if (!Fits(width)) return false;
    if (Measuring()) {
      // Only a first run can be wider than the room left; it is cut to that room, e.g. Right 100
      // and x 10 with a 150-wide run gives width 90.
      if (!placed_ && x_ + width > ctx_.rect.Right) {
        width = std::max(0, ctx_.rect.Right - x_);
        box_.cutWidth = width;
      }
      // A superscript needs a quarter of the text height above the line; a subscript the same
      // below.
      if (st_.script > 0) box_.above = std::max(box_.above, textHeight / 4);
      if (st_.script < 0) box_.below = std::max(box_.below, textHeight / 4);
      // Collected only while measuring, so each run adds its shown text once.
      ctx_.out.StripVal += ShownText(run);
    } else {
      if (!placed_ && box_.cutWidth >= 0) width = box_.cutWidth;
      if (paint_) PaintRun(run, width, textHeight);
      AnchorArea(ItemArea(width));
    }
    Placed(textHeight);
    x_ += width;
    return true;
  }

  void PaintRun(const QString& run, int width, int textHeight) {
    TCanvas& canvas = ctx_.canvas;
    const THTMLDrawSettings& s = ctx_.settings;
    // Superscripts are drawn a quarter of the text height higher, subscripts the same lower.
    const int shift = st_.script > 0 ? -textHeight / 4 : st_.script < 0 ? textHeight / 4 : 0;
    const int bottom = LineBottom() + shift;
    const TColor background = RunBackground();
    if (background != clNone) {
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.Brush.Color = background;
      canvas.FillRect({x_, bottom - textHeight, x_ + width, bottom});
    }
    // Without word wrap, a run that was cut to fit shows an ellipsis.
    const unsigned flags = kRunFlags | (s.WordWrap ? 0u : unsigned{DT_END_ELLIPSIS});
    auto draw = [&](int dx, int dy) {
      // Rotated text is written with TextOut at the run's top-left, with its "&" prefixes resolved
      // by hand.
      if (canvas.Font.Orientation != 0) {
        canvas.Brush.Style = TBrushStyle::bsClear;
        canvas.TextOut(x_ + dx, bottom - textHeight + dy, ShownText(run));
        return;
      }
      TRect r{x_ + dx, LineTop() + shift + dy, x_ + width + dx, bottom + dy};
      DrawText(canvas, run, r, flags);
    };
    // The shadow is drawn first, offset, so the text itself covers it.
    if (st_.shadow) {
      const TColor color = canvas.Font.Color;
      canvas.Font.Color = s.ShadowColor;
      draw(s.ShadowOffset, s.ShadowOffset);
      canvas.Font.Color = color;
    }
    draw(0, 0);
    if (st_.errorMark) PaintZigzag(width, bottom);
  }

  void PaintZigzag(int width, int bottom) {
    TCanvas& canvas = ctx_.canvas;
    std::vector<TPoint> points;
    bool low = true;
    // Starts at an even x so the marks of neighbouring runs line up; points alternate between 1
    // and 3 pixels above the bottom every 2 pixels, e.g. x 7 and width 5 give x 6, 8, 10 and 12.
    for (int x = x_ - (x_ & 1); x <= x_ + width; x += kZigzagStep, low = !low)
      points.push_back({x, low ? bottom - 1 : bottom - 1 - kZigzagStep});
    // The caller's pen is restored after drawing.
    const TPen pen = canvas.Pen;
    canvas.Pen = TPen{};
    canvas.Pen.Color = kErrorMarkColor;
    canvas.Polyline(points);
    canvas.Pen = pen;
  }

  Outcome Tag(const THTMLTag& tag, qsizetype& end) {
    using K = THTMLTagKind;
    const bool open = !tag.Closing;
    TFont& font = st_.font;
    switch (tag.Kind) {
      case K::A: Anchor(tag); break;
      // A closing B, I, U or S clears its style outright, so nested same tags do not count.
      case K::B: font.Style = font.Style.With(TFontStyle::fsBold, open); break;
      case K::I: font.Style = font.Style.With(TFontStyle::fsItalic, open); break;
      case K::U: font.Style = font.Style.With(TFontStyle::fsUnderline, open); break;
      case K::S: font.Style = font.Style.With(TFontStyle::fsStrikeOut, open); break;
      // A closing </BR> is ignored.
      case K::BR: return open ? Outcome::EndLine : Outcome::Continue;
      case K::BLINK: st_.blink = open; break;
      case K::BODY:
        if (open && paint_) Body(tag.Body);
        break;
      case K::CONTROL: return open ? Control(tag.Body) : Outcome::Continue;
      case K::E: st_.errorMark = open; break;
      case K::FONT: Font(tag); break;
      case K::HI: Highlight(open); break;
      case K::HR:
        if (!open) break;
        if (paint_) Rule();
        return Outcome::EndLine;
      case K::IND:
        // IND moves the pen right to base-1 plus the scaled X, never left; e.g. X 50 at factor 1
        // with base 11 puts the pen at 60 at least.
        if (open) x_ = std::max(x_, base_ - 1 + Px(TagNumber(tag.Body, "X"), ctx_.settings.ResFactor));
        break;
      case K::IMG: return open ? Image(tag.Body) : Outcome::Continue;
      case K::LI:
        if (open) ListItem();
        break;
      case K::P: return Paragraph(tag);
      // Angles wrap at a full turn, e.g. 450 gives 90; a negative angle stays negative.
      case K::R: st_.angle = open ? TagNumber(tag.Body, "A") % kFullTurn : 0; break;
      case K::SHAD: st_.shadow = open; break;
      // SUB and SUP do not nest: either closing tag returns to normal script.
      case K::SUB: st_.script = open ? -1 : 0; break;
      case K::SUP: st_.script = open ? 1 : 0; break;
      case K::UL: st_.listLevel = open ? st_.listLevel + 1 : std::max(0, st_.listLevel - 1); break;
      case K::Z:
        // Moving `end` skips the hidden text without laying it out.
        if (open) end = SkipHidden(end);
        break;
      case K::Unknown: break;
    }
    return Outcome::Continue;
  }

  void Anchor(const THTMLTag& tag) {
    if (tag.Closing) {
      st_.anchor = -1;
      st_.href.clear();
      return;
    }
    st_.anchor = st_.anchors++;
    st_.href = QuotedValue(tag.Body);
    // Only the measuring pass records the focused anchor, so it is set once.
    if (Measuring() && st_.anchor == ctx_.settings.FocusLink) ctx_.out.FocusAnchor = st_.href;
  }

  void Font(const THTMLTag& tag) {
    TFont& font = st_.font;
    if (tag.Closing) {
      // A closing FONT with no open FONT is ignored.
      if (st_.fontSave < 0) return;
      const FontSave& saved = ctx_.fontSaves[static_cast<std::size_t>(st_.fontSave)];
      font.Name = saved.name;
      font.Size = saved.size;
      font.Color = saved.color;
      st_.background = saved.background;
      // Style is not saved, so bold or italic set inside a FONT stays after it closes.
      st_.fontSave = saved.below;
      return;
    }
    ctx_.fontSaves.push_back({font.Name, font.Size, font.Color, st_.background, st_.fontSave});
    // Saves are only appended, so an index stays valid for a line's second walk.
    st_.fontSave = static_cast<int>(ctx_.fontSaves.size()) - 1;
    if (const QString face = TagAttribute(tag.Body, "FACE"); !face.isEmpty()) font.Name = face;
    if (const QString color = TagAttribute(tag.Body, "COLOR"); !color.isEmpty()) font.Color = ColorFromValue(color);
    if (const QString back = TagAttribute(tag.Body, "BGCOLOR"); !back.isEmpty()) st_.background = ColorFromValue(back);
    // E.g. SIZE="3" gives 12 points, SIZE="20" 20 points.
    if (const QString size = TagAttribute(tag.Body, "SIZE"); !size.isEmpty()) font.Size = FontPoints(size.toInt());
  }

  void Highlight(bool open) {
    if (open) {
      st_.hiSavedColor = st_.font.Color;
      st_.hiSavedBackground = st_.background;
      st_.background = clHighlight;
      st_.font.Color = clHighlightText;
    } else {
      st_.font.Color = st_.hiSavedColor;
      st_.background = st_.hiSavedBackground;
    }
  }

  Outcome Paragraph(const THTMLTag& tag) {
    // A closing P resets alignment, indent and paragraph colour and ends the line.
    if (tag.Closing) {
      st_.align = TLineAlign::Left;
      st_.indent = 0;
      st_.paraColor = clNone;
      return Outcome::EndLine;
    }
    st_.align = AlignFrom(TagAttribute(tag.Body, "ALIGN"));
    st_.indent = Px(TagNumber(tag.Body, "INDENT"), ctx_.settings.ResFactor);
    const QString color = TagAttribute(tag.Body, "BGCOLOR");
    st_.paraColor = color.isEmpty() ? clNone : ColorFromValue(color);
    // An opening P after items on the line changes only later lines and runs, not where this line
    // starts.
    if (!placed_) {  // a paragraph opened at the start of a line takes that line
      x_ = base_ + st_.indent;
      if (Measuring()) {
        box_.align = st_.align;
        box_.paraColor = st_.paraColor;
      }
    }
    return Outcome::Continue;
  }

  void ListItem() {
    TCanvas& canvas = ctx_.canvas;
    const int level = st_.listLevel;
    // Level 2 puts the bullet 12 pixels in and the text 36 pixels in; an LI outside any UL (level
    // 0) puts the bullet 12 pixels left of the pen.
    const int bulletX = x_ + (level - 1) * kListStep;
    canvas.Font = RunFont();
    canvas.Font.Orientation = 0;
    const int textHeight = canvas.TextHeight("");
    if (paint_) {
      // Odd levels use a solid bullet, even levels a letter o.
      const QString bullet = level % 2 == 1 ? QStringLiteral("\u2022") : QStringLiteral("o");
      TRect r{bulletX, LineTop(), bulletX + kListStep, LineBottom()};
      DrawText(canvas, bullet, r, kRunFlags | DT_NOPREFIX | DT_NOCLIP);
    }
    Placed(textHeight);
    x_ += level * kListStep + kListStep;
  }

  Outcome Image(const QString& body) {
    const THTMLDrawSettings& s = ctx_.settings;
    TCanvas& canvas = ctx_.canvas;
    const TInlinePicture picture =
        FindInlinePicture(canvas, TagAttribute(body, "SRC"), s.Images, s.PictureContainer, s.PictureCache);
    if (!picture.Found()) return Outcome::Continue;  // a missing picture takes no room
    int width = picture.Width;
    int height = picture.Height;
    const int wantWidth = TagNumber(body, "WIDTH");
    const int wantHeight = TagNumber(body, "HEIGHT");
    // WIDTH and HEIGHT apply only when both are positive; otherwise the picture keeps its own
    // size.
    if (wantWidth > 0 && wantHeight > 0) {
      width = Px(wantWidth, s.ResFactor);
      height = Px(wantHeight, s.ResFactor);
    }
    if (!Fits(width)) return Outcome::BreakBefore;
    canvas.Font = RunFont();
    const int textHeight = canvas.TextHeight("");
    const QString align = TagAttribute(body, "ALIGN").toUpper();
    int lineHeight = height;
    // TOP and MIDDLE pictures count as text height for the line and push their overflow into the
    // room below, or split it above and below; e.g. text 16 and picture 30 with MIDDLE give 7
    // above and 7 below.
    if (align == "TOP" || align == "MIDDLE") {
      lineHeight = textHeight;
      const int overflow = std::max(0, height - textHeight);
      if (Measuring() && align == "TOP") box_.below = std::max(box_.below, overflow);
      if (Measuring() && align == "MIDDLE") {
        box_.above = std::max(box_.above, overflow / 2);
        box_.below = std::max(box_.below, overflow - overflow / 2);
      }
    }
    if (!Measuring()) {
      int y = LineBottom() - height;
      if (align == "TOP") y = LineBottom() - textHeight;
      if (align == "MIDDLE") y = LineBottom() - textHeight / 2 - height / 2;
      const TRect r = Bounds(x_, y, width, height);
      if (paint_) {
        canvas.StretchDraw(r, picture.Image);
        if (picture.Framed) {
          canvas.Brush.Color = clBlack;
          canvas.FrameRect(r);
        }
      }
      // The anchor area includes the picture even where it sticks out of the line.
      AnchorArea(UnionRect(ItemArea(width), r));
    }
    Placed(lineHeight);
    x_ += width;
    return Outcome::Continue;
  }

  Outcome Control(const QString& body) {
    TCanvas& canvas = ctx_.canvas;
    QString type, id, value;
    int width = 0;
    // The width comes from the tag and is scaled like any markup pixel size.
    ParseControlTag(body, type, id, width, value);
    width = Px(width, ctx_.settings.ResFactor);
    if (!Fits(width)) return Outcome::BreakBefore;
    canvas.Font = RunFont();
    canvas.Font.Orientation = 0;
    const int height = InlineControlHeight(canvas, type);
    if (!Measuring()) {
      const TRect r{x_, LineBottom() - height, x_ + width, LineBottom()};
      // An empty PressedControl never matches, so a control without ID is not drawn pressed by
      // default.
      const bool pressed = !ctx_.settings.PressedControl.isEmpty() && id == ctx_.settings.PressedControl;
      if (paint_) DrawInlineControl(canvas, r, type, value, ctx_.settings.Mouse, pressed);
      if (ctx_.settings.Mouse && r.Contains(*ctx_.settings.Mouse)) {
        ctx_.hit = true;
        // A control hit reports "ctrl" in AnchorVal so callers tell it from an anchor.
        ctx_.out.AnchorVal = kControlHit;
        ctx_.out.ControlType = type;
        ctx_.out.ControlID = id;
        ctx_.out.ControlValue = value;
        ctx_.out.ControlRect = r;
      }
    }
    Placed(height);
    x_ += width;
    return Outcome::Continue;
  }

  void Body(const QString& body) {
    TCanvas& canvas = ctx_.canvas;
    const THTMLDrawSettings& s = ctx_.settings;
    if (const QString color = TagAttribute(body, "BGCOLOR"); !color.isEmpty()) {
      canvas.Brush.Style = TBrushStyle::bsSolid;
      canvas.Brush.Color = ColorFromValue(color);
      // BGCOLOR fills the whole drawing rectangle, not only the lines.
      canvas.FillRect(ctx_.rect);
    }
    const QString source = TagAttribute(body, "BACKGROUND");
    if (source.isEmpty()) return;
    const TInlinePicture picture = FindInlinePicture(canvas, source, s.Images, s.PictureContainer, s.PictureCache);
    // A zero-size picture would never advance the tiling loops, so it is skipped.
    if (!picture.Found() || picture.Width <= 0 || picture.Height <= 0) return;
    QPainter& painter = canvas.Painter();
    // save and restore undo the clip set for the tiles, leaving the clip as before.
    painter.save();
    canvas.IntersectClipRect(ctx_.rect);
    for (int y = ctx_.rect.Top; y < ctx_.rect.Bottom; y += picture.Height)
      for (int x = ctx_.rect.Left; x < ctx_.rect.Right; x += picture.Width)
        canvas.StretchDraw(Bounds(x, y, picture.Width, picture.Height), picture.Image);
    painter.restore();
  }

  void Rule() {
    TCanvas& canvas = ctx_.canvas;
    const TPen pen = canvas.Pen;
    canvas.Pen = TPen{};
    canvas.Pen.Color = clBlack;
    // The rule lies one pixel below the line's top and runs from the line's left to the
    // rectangle's right.
    canvas.MoveTo(base_, top_ + 1);
    canvas.LineTo(ctx_.rect.Right, top_ + 1);
    canvas.Pen = pen;
  }

  // The position after the "</Z>" that ends hidden text, or the text's end.
  qsizetype SkipHidden(qsizetype from) const {
    // Case-insensitive; without a closing tag the rest of the text is hidden.
    const qsizetype close = ctx_.text.indexOf(QLatin1String("</Z"), from, Qt::CaseInsensitive);
    if (close < 0) return ctx_.text.size();
    const qsizetype gt = ctx_.text.indexOf('>', close);
    return gt < 0 ? ctx_.text.size() : gt + 1;
  }

  Context& ctx_;
  LayoutState& st_;
  LineBox& box_;
  Pass pass_;
  int base_;
  int top_;
  bool paint_;
  int x_ = 0;
  bool placed_ = false;
};

}  // namespace

bool DrawHTMLText(TCanvas& canvas, const QString& text, const TRect& rect, const THTMLDrawSettings& settings,
                  THTMLDrawResult& result) {
  // The result is reset, so no field carries over from the caller's earlier call.
  result = THTMLDrawResult{};
  const QString prepared = LineBreaksToBR(KeepNumberSignText(DecodeEntities(text)), true);
  const TFont savedFont = canvas.Font;
  const TBrush savedBrush = canvas.Brush;
  const TPen savedPen = canvas.Pen;
  // The Context references `prepared`, `rect` and `settings`, which all outlive the loop.
  Context ctx{canvas, prepared, rect, settings, result, canvas.Brush.Color, {}, {}, false};
  LayoutState state;
  state.font = canvas.Font;
  const bool place = !settings.MeasureOnly;
  const bool paint = place && !settings.HitTestOnly;
  // One pixel of margin on the left.
  const int left = rect.Left + 1;
  int y = rect.Top;
  bool anyLine = false;
  for (qsizetype pos = 0; pos < prepared.size();) {
    // Measuring on a copy lets the placing pass start from the same state and replay the same tag
    // changes.
    LayoutState measured = state;
    LineBox box;
    LineWalker(ctx, measured, box, LineWalker::Pass::Measure, left, y, false).Walk(pos);
    anyLine = true;
    const int step = box.Step(settings.LineSpacing);
    // Only placing stops at the rectangle's bottom; measuring lays out every line, so YSize can
    // exceed the rectangle.
    if (place && y + step > rect.Bottom) break;
    result.XSize = std::max(result.XSize, box.width);
    if (place) {
      int x = left;
      const int room = rect.Right - left;
      // Right alignment never starts left of the margin; centring happens only when the line is
      // narrower than the room.
      if (box.align == TLineAlign::Right) x = std::max(left, rect.Right - box.width);
      if (box.align == TLineAlign::Center && room > box.width) x = left + (room - box.width) / 2;
      if (paint && box.paraColor != clNone) {
        canvas.Brush.Style = TBrushStyle::bsSolid;
        canvas.Brush.Color = box.paraColor;
        // The paragraph colour fills the full rectangle width for the whole line step.
        canvas.FillRect({rect.Left, y, rect.Right, y + step});
      }
      LineWalker(ctx, state, box, LineWalker::Pass::Place, x, y, paint).Walk(pos);
    } else {
      // Without a placing pass the measured state is the one to carry on.
      state = std::move(measured);
    }
    // box.end is past pos, because each line takes at least one item.
    pos = box.end;
    y += step;
    result.YSize += step;
  }
  // Restored before TextHeight so empty text reports one line of the caller's font.
  canvas.Font = savedFont;
  if (!anyLine) result.YSize = canvas.TextHeight("");
  // Counts only anchors on lines laid out; when placing, lines below the rectangle are not
  // reached.
  result.HyperLinks = state.anchors;
  if (result.MouseLink >= 0 && static_cast<std::size_t>(result.MouseLink) < ctx.anchorRects.size())
    result.HoverRect = ctx.anchorRects[static_cast<std::size_t>(result.MouseLink)];
  canvas.Brush = savedBrush;
  canvas.Pen = savedPen;
  return ctx.hit;
}

void SelectRotatedFont(TCanvas& canvas, int angle, TFont& saved) {
  saved = canvas.Font;
  // Wraps at a full turn and converts to tenths of a degree, e.g. 370 gives 100.
  canvas.Font.Orientation = angle % kFullTurn * 10;
}

void RestoreRotatedFont(TCanvas& canvas, const TFont& saved) { canvas.Font = saved; }

}  // namespace grid
