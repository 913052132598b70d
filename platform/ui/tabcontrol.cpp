/*
 * Lays out and paints a strip of tabs along one side of the control and reports the page area left
 * inside its frame. Relayout measures every tab and decides whether the strip scrolls. It places
 * the tab rectangles from firstTab_ on, positions the Scroller's two arrow buttons, and recomputes
 * the display rectangle, calling DisplayRectChanged when that changes. Setters that alter sizes
 * call Relayout, and readers call EnsureLayout first so a size change not yet heard is still
 * fitted. A user's choice goes through SelectByUser, which asks OnChanging first and calls
 * OnChange after; SetTabIndex calls neither.
 */
#include "platform/ui/tabcontrol.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <numeric>

#include "platform/ui/drawtext.h"
#include "platform/ui/eventexception.h"
#include "platform/ui/frames.h"
#include "platform/ui/rotatedtext.h"

namespace platform::ui {
namespace {

constexpr int kStripInset = 2;      // tabs start this far from the control's edges
constexpr int kTabPaddingX = 6;     // room at each end of a tab's text
constexpr int kTabPaddingY = 3;     // room above and below a tab's text
constexpr int kImageGap = 3;        // between a tab's image and its text
constexpr int kPageInset = 4;       // frame and its ring between the strip edge and the page area
constexpr int kScrollerLength = 32; // two arrow buttons
constexpr int kScrollerDepth = 16;
constexpr int kSelectedGrowth = 2;  // the selected tab stands out this much

}  // namespace

// The two arrow buttons that scroll a strip whose tabs do not fit.
class TCustomTabControl::Scroller : public QWidget {
 public:
  explicit Scroller(TCustomTabControl* owner) : QWidget(owner), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TCanvas canvas(painter);
    const bool vertical = owner_->Vertical();
    // The upper or left half scrolls back and the other half forward, the same split
    // mousePressEvent uses.
    TRect back = vertical ? Rect(0, 0, width(), height() / 2) : Rect(0, 0, width() / 2, height());
    TRect forward = vertical ? Rect(0, height() / 2, width(), height()) : Rect(width() / 2, 0, width(), height());
    DrawFrameControl(canvas, back, DFC_SCROLL, vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT);
    DrawFrameControl(canvas, forward, DFC_SCROLL, vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT);
  }

  // Each click shifts the first shown tab by one; Scroll keeps it at 0 or more, and Relayout caps
  // it at the last useful first tab.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    const bool back = owner_->Vertical() ? p.y() < height() / 2 : p.x() < width() / 2;
    owner_->Scroll(back ? -1 : 1);
  }

 private:
  TCustomTabControl* owner_;
};

// The buttons stay hidden until Relayout finds that the tabs do not fit. Relayout runs here so the
// tab rectangles and display rectangle exist from the start.
TCustomTabControl::TCustomTabControl(QWidget* parent) : QWidget(parent), scroller_(new Scroller(this)) {
  setFocusPolicy(Qt::StrongFocus);
  scroller_->hide();
  Relayout();
}

TCustomTabControl::~TCustomTabControl() = default;

QString TCustomTabControl::TabText(int index) const {
  return index >= 0 && index < TabCount() ? tabs_[static_cast<std::size_t>(index)].text : QString();
}

void TCustomTabControl::SetTabText(int index, const QString& text) {
  if (index < 0 || index >= TabCount()) return;
  tabs_[static_cast<std::size_t>(index)].text = text;
  Relayout();
}

QObject* TCustomTabControl::TabObject(int index) const {
  return index >= 0 && index < TabCount() ? tabs_[static_cast<std::size_t>(index)].object : nullptr;
}

// The index is clamped into 0..TabCount, so an out-of-range index prepends or appends. The first
// tab inserted becomes selected; otherwise a selection at or after the insert point shifts to stay
// on its tab.
void TCustomTabControl::InsertTab(int index, const QString& text, QObject* object) {
  index = std::clamp(index, 0, TabCount());
  tabs_.insert(tabs_.begin() + index, Tab{text, object, false});
  if (TabCount() == 1) tabIndex_ = 0;
  else if (tabIndex_ >= index) ++tabIndex_;
  Relayout();
}

void TCustomTabControl::DeleteTab(int index) {
  if (index < 0 || index >= TabCount()) return;
  tabs_.erase(tabs_.begin() + index);
  // Deleting the selected tab leaves no tab selected (-1), and OnChange is not called.
  if (tabIndex_ == index) tabIndex_ = -1;
  else if (tabIndex_ > index) --tabIndex_;
  Relayout();
}

// Example: tabs A B C D with C (2) selected; moving 0 to 3 gives B C D A, and the second branch
// makes the selection 1, still C.
void TCustomTabControl::MoveTab(int from, int to) {
  if (from < 0 || from >= TabCount() || to < 0 || to >= TabCount() || from == to) return;
  // Held by value, because the erase below would invalidate a reference into tabs_.
  const Tab moved = tabs_[static_cast<std::size_t>(from)];
  tabs_.erase(tabs_.begin() + from);
  tabs_.insert(tabs_.begin() + to, moved);
  if (tabIndex_ == from) tabIndex_ = to;
  else if (from < tabIndex_ && to >= tabIndex_) --tabIndex_;
  else if (from > tabIndex_ && to <= tabIndex_) ++tabIndex_;
  Relayout();
}

bool TCustomTabControl::TabHighlighted(int index) const {
  return index >= 0 && index < TabCount() && tabs_[static_cast<std::size_t>(index)].highlighted;
}

void TCustomTabControl::SetTabHighlighted(int index, bool highlighted) {
  if (index < 0 || index >= TabCount()) return;
  tabs_[static_cast<std::size_t>(index)].highlighted = highlighted;
  update();
}

// -1 clears the selection. Neither OnChanging nor OnChange is called here.
void TCustomTabControl::SetTabIndex(int index) {
  if (index < -1 || index >= TabCount() || index == tabIndex_) return;
  tabIndex_ = index;
  if (index >= 0) ScrollIntoView(index);
  update();
}

// Rectangles are in control coordinates after scrolling, so tabs before firstTab_ lie before the
// strip start, and later ones may run past the control's end.
TRect TCustomTabControl::TabRect(int index) const {
  EnsureLayout();
  return index >= 0 && index < static_cast<int>(rects_.size()) ? rects_[static_cast<std::size_t>(index)] : TRect{};
}

TRect TCustomTabControl::DisplayRect() const {
  EnsureLayout();
  return displayRect_;
}

int TCustomTabControl::IndexOfTabAt(int x, int y) const {
  EnsureLayout();
  // The arrow buttons lie over the strip, so a click on them hits no tab even where a tab
  // rectangle runs beneath.
  if (scrolls_ && scroller_->geometry().contains(x, y)) return -1;
  for (int i = 0; i < static_cast<int>(rects_.size()); ++i)
    if (rects_[static_cast<std::size_t>(i)].Contains({x, y})) return i;
  return -1;
}

void TCustomTabControl::SetTabPosition(TTabPosition position) {
  if (position == tabPosition_) return;
  tabPosition_ = position;
  Relayout();
}

void TCustomTabControl::SetTabHeight(int height) {
  height = std::max(0, height);
  if (height == tabHeight_) return;
  tabHeight_ = height;
  Relayout();
}

void TCustomTabControl::SetTabWidth(int width) {
  width = std::max(0, width);
  if (width == tabWidth_) return;
  tabWidth_ = width;
  Relayout();
}

void TCustomTabControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  Relayout();
}

void TCustomTabControl::SetImages(TImageList* images) {
  images_ = images;
  Relayout();
}

void TCustomTabControl::SetOwnerDraw(bool ownerDraw) {
  if (ownerDraw == ownerDraw_) return;
  ownerDraw_ = ownerDraw;
  update();
}

// Background and tabs take the parent's window colour, so the control matches what holds it;
// clBtnFace without a parent.
TColor TCustomTabControl::Color() const {
  const QWidget* parent = parentWidget();
  if (!parent) return clBtnFace;
  return FromQColor(parent->palette().color(QPalette::Window));
}

// A handler vetoes the change by setting allow to false; with no handler every change is allowed.
bool TCustomTabControl::CanChange(int) {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  if (OnChange) OnChange(this);
}

// The default image is the tab's own index; OnGetImageIndex may replace it, and a negative value
// means no image.
int TCustomTabControl::GetImageIndex(int tabIndex) {
  int image = tabIndex;
  if (OnGetImageIndex) OnGetImageIndex(this, tabIndex, image);
  return image;
}

// Thickness of the strip across the tabs: TabHeight when set, else the font's line height or the
// image extent across the strip, whichever is larger, plus padding. Example: a 16-pixel line and
// 16x16 images give 16 + 6 = 22.
int TCustomTabControl::TabDepth() const {
  if (tabHeight_ > 0) return tabHeight_;
  int depth = QFontMetrics(font_.ToQFont()).height();
  if (images_) depth = std::max(depth, Vertical() ? images_->Width() : images_->Height());
  return depth + 2 * kTabPaddingY;
}

// Length along the strip: TabWidth when set, else the text advance plus 12, plus the image and its
// gap when the tab has one. Example: text 40 wide with an image 16 wide gives 40 + 12 + 16 + 3 =
// 71.
int TCustomTabControl::TabLength(int index) {
  if (tabWidth_ > 0) return tabWidth_;
  int length = QFontMetrics(font_.ToQFont()).horizontalAdvance(TabText(index)) + 2 * kTabPaddingX;
  if (images_ && GetImageIndex(index) >= 0) {
    const int extent = Vertical() ? images_->Height() : images_->Width();
    if (extent > 0) length += extent + kImageGap;
  }
  return length;
}

void TCustomTabControl::Relayout() {
  const int w = width(), h = height();
  const int count = TabCount();
  const int depth = TabDepth();

  lengths_.clear();
  for (int i = 0; i < count; ++i) lengths_.push_back(TabLength(i));
  const int total = std::accumulate(lengths_.begin(), lengths_.end(), 0);
  int room = (Vertical() ? h : w) - 2 * kStripInset;
  // A single tab never scrolls, even when it is longer than the strip.
  const bool scrolls = count > 1 && total > room;
  if (scrolls) {
    room -= kScrollerLength;
    // Scrolling stops once the last tab is in full view.
    int lastFirst = count - 1;
    int rest = lengths_.back();
    while (lastFirst > 0 && rest + lengths_[static_cast<std::size_t>(lastFirst - 1)] <= room)
      rest += lengths_[static_cast<std::size_t>(--lastFirst)];
    firstTab_ = std::clamp(firstTab_, 0, lastFirst);
  } else {
    firstTab_ = 0;
  }
  // Kept for ScrollIntoView, which needs the room left beside the buttons.
  stripRoom_ = room;

  int pos = kStripInset;
  // Tabs before firstTab_ are laid out before the strip start, so the first shown tab begins at
  // kStripInset.
  for (int i = 0; i < firstTab_; ++i) pos -= lengths_[static_cast<std::size_t>(i)];
  rects_.clear();
  for (int i = 0; i < count; ++i) {
    const int end = pos + lengths_[static_cast<std::size_t>(i)];
    switch (tabPosition_) {
      case TTabPosition::tpTop: rects_.push_back(Rect(pos, kStripInset, end, kStripInset + depth)); break;
      case TTabPosition::tpBottom: rects_.push_back(Rect(pos, h - kStripInset - depth, end, h - kStripInset)); break;
      case TTabPosition::tpLeft: rects_.push_back(Rect(kStripInset, pos, kStripInset + depth, end)); break;
      case TTabPosition::tpRight: rects_.push_back(Rect(w - kStripInset - depth, pos, w - kStripInset, end)); break;
    }
    pos = end;
  }

  // With no tabs only the inset is kept for the strip, and the page area grows into the rest.
  const int strip = count > 0 ? kStripInset + depth : kStripInset;
  TRect display;
  switch (tabPosition_) {
    case TTabPosition::tpTop: display = Rect(kPageInset, strip + kPageInset, w - kPageInset, h - kPageInset); break;
    case TTabPosition::tpBottom: display = Rect(kPageInset, kPageInset, w - kPageInset, h - strip - kPageInset); break;
    case TTabPosition::tpLeft: display = Rect(strip + kPageInset, kPageInset, w - kPageInset, h - kPageInset); break;
    case TTabPosition::tpRight: display = Rect(kPageInset, kPageInset, w - strip - kPageInset, h - kPageInset); break;
  }
  // A control smaller than its frame and strip gets an empty display rectangle, never an inverted
  // one.
  display.Right = std::max(display.Right, display.Left);
  display.Bottom = std::max(display.Bottom, display.Top);

  // Records the size this layout fits, which EnsureLayout compares against.
  layoutSize_ = size();
  scrolls_ = scrolls;
  scroller_->setVisible(scrolls);
  if (scrolls) {
    // The buttons are at most 16 thick and centred across the strip: with depth 22, a thickness of
    // 16 sits 3 pixels in.
    const int thickness = std::min(kScrollerDepth, depth);
    const int across = (depth - thickness) / 2;
    switch (tabPosition_) {
      case TTabPosition::tpTop:
        scroller_->setGeometry(w - kStripInset - kScrollerLength, kStripInset + across, kScrollerLength, thickness);
        break;
      case TTabPosition::tpBottom:
        scroller_->setGeometry(w - kStripInset - kScrollerLength, h - kStripInset - depth + across, kScrollerLength,
                               thickness);
        break;
      case TTabPosition::tpLeft:
        scroller_->setGeometry(kStripInset + across, h - kStripInset - kScrollerLength, thickness, kScrollerLength);
        break;
      case TTabPosition::tpRight:
        scroller_->setGeometry(w - kStripInset - depth + across, h - kStripInset - kScrollerLength, thickness,
                               kScrollerLength);
        break;
    }
    // Keeps the buttons above any other child widget of the control.
    scroller_->raise();
    scroller_->update();
  }

  // DisplayRectChanged is called only when the page area really moves or resizes, not on every
  // layout.
  if (display != displayRect_) {
    displayRect_ = display;
    DisplayRectChanged();
  }
  update();
}

// Readers such as TabRect are const, while the layout is a cache they may refresh, hence the
// const_cast.
void TCustomTabControl::EnsureLayout() const {
  // A hidden widget hears of its new size only when shown; its tabs must fit it before that.
  if (layoutSize_ != size()) const_cast<TCustomTabControl*>(this)->Relayout();
}

// Only the lower bound is checked here; Relayout caps the upper one and resets it to 0 when the
// tabs fit.
void TCustomTabControl::Scroll(int delta) {
  firstTab_ = std::max(0, firstTab_ + delta);
  Relayout();
}

// A tab before the first shown becomes the first; otherwise leading tabs are dropped until
// firstTab_ through index fit stripRoom_, or index itself is first. Example: room 100, lengths 50
// 40 30, firstTab_ 0, index 2: end 120, dropping tab 0 leaves 70, and firstTab_ becomes 1.
void TCustomTabControl::ScrollIntoView(int index) {
  EnsureLayout();
  if (!scrolls_ || index >= static_cast<int>(lengths_.size())) return;
  if (index < firstTab_) {
    firstTab_ = index;
  } else {
    int end = 0;
    for (int i = firstTab_; i <= index; ++i) end += lengths_[static_cast<std::size_t>(i)];
    while (end > stripRoom_ && firstTab_ < index) end -= lengths_[static_cast<std::size_t>(firstTab_++)];
  }
  Relayout();
}

// The user's path to another tab: a missing tab, the current tab or a veto from OnChanging ends
// it, and OnChange follows a change.
void TCustomTabControl::SelectByUser(int index) {
  if (index < 0 || index >= TabCount() || index == tabIndex_ || !CanChange(index)) return;
  SetTabIndex(index);
  Change();
  update();
}

// The frame's strip-side edge lies on the strip's inner edge, so the tabs meet it.
void TCustomTabControl::PaintControl(TCanvas& canvas) {
  const int w = width(), h = height();
  canvas.Brush.Color = Color();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(Rect(0, 0, w, h));

  const int strip = TabCount() > 0 ? kStripInset + TabDepth() : kStripInset;
  TRect frame;
  switch (tabPosition_) {
    case TTabPosition::tpTop: frame = Rect(0, strip, w, h); break;
    case TTabPosition::tpBottom: frame = Rect(0, 0, w, h - strip); break;
    case TTabPosition::tpLeft: frame = Rect(strip, 0, w, h); break;
    case TTabPosition::tpRight: frame = Rect(0, 0, w - strip, h); break;
  }
  DrawEdge(canvas, frame, EDGE_RAISED, BF_RECT);

  for (int i = 0; i < TabCount(); ++i)
    if (i != tabIndex_) PaintTab(canvas, i);
  // The selected tab is painted last so its enlarged box covers its neighbours' edges.
  if (tabIndex_ >= 0) PaintTab(canvas, tabIndex_);
}

void TCustomTabControl::PaintTab(TCanvas& canvas, int index) {
  TRect r = TabRect(index);
  const bool selected = index == tabIndex_;
  // Grown by 2 on every side, the selected tab overlaps the frame line it leaves unbordered and
  // reads as part of the page.
  if (selected) InflateRect(r, kSelectedGrowth, kSelectedGrowth);
  unsigned sides = 0;  // every side but the one toward the page
  switch (tabPosition_) {
    case TTabPosition::tpTop: sides = BF_LEFT | BF_TOP | BF_RIGHT; break;
    case TTabPosition::tpBottom: sides = BF_LEFT | BF_BOTTOM | BF_RIGHT; break;
    case TTabPosition::tpLeft: sides = BF_LEFT | BF_TOP | BF_BOTTOM; break;
    case TTabPosition::tpRight: sides = BF_RIGHT | BF_TOP | BF_BOTTOM; break;
  }
  // A highlighted tab fills with the highlight colour, the others with the control's colour.
  canvas.Brush.Color = TabHighlighted(index) ? clHighlight : Color();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(r);
  TRect edge = r;
  DrawEdge(canvas, edge, EDGE_RAISED, sides);
  // An owner-drawn tab gets only its background and edge here: no image, text or focus frame.
  if (ownerDraw_) return;

  // Image and text are placed by the unenlarged rectangle, so they stay put when the tab is
  // selected.
  const TRect tab = TabRect(index);
  // On a top or bottom strip textStart runs right from the left edge; on a left strip, where the
  // text reads upward, it runs up from the bottom. A right strip places its image and text from
  // the top instead.
  int textStart = Vertical() ? tab.Bottom - kTabPaddingX : tab.Left + kTabPaddingX;
  const int image = images_ ? GetImageIndex(index) : -1;
  if (images_ && image >= 0 && image < images_->Count()) {
    switch (tabPosition_) {
      case TTabPosition::tpTop:
      case TTabPosition::tpBottom:
        images_->Draw(canvas, textStart, tab.Top + (tab.Height() - images_->Height()) / 2, image);
        textStart += images_->Width() + kImageGap;
        break;
      case TTabPosition::tpLeft:
        images_->Draw(canvas, tab.Left + (tab.Width() - images_->Width()) / 2, textStart - images_->Height(), image);
        textStart -= images_->Height() + kImageGap;
        break;
      case TTabPosition::tpRight:
        images_->Draw(canvas, tab.Left + (tab.Width() - images_->Width()) / 2, tab.Top + kTabPaddingX, image);
        break;
    }
  }
  canvas.Font = font_;
  canvas.Brush.Style = TBrushStyle::bsClear;
  const QString text = TabText(index);
  const int textDepth = QFontMetrics(font_.ToQFont()).height();
  switch (tabPosition_) {
    case TTabPosition::tpTop:
    case TTabPosition::tpBottom: {
      TRect box = Rect(textStart, tab.Top, tab.Right, tab.Bottom);
      DrawText(canvas, text, box, DT_SINGLELINE | DT_VCENTER);
      break;
    }
    case TTabPosition::tpLeft:
      // Turned upward, the text's height extends to the right of its origin, so this x centres it
      // across the tab.
      TextOutRotated(canvas, tab.Left + (tab.Width() - textDepth) / 2, textStart, text, 900);
      break;
    case TTabPosition::tpRight: {
      int top = tab.Top + kTabPaddingX;
      if (images_ && image >= 0 && image < images_->Count()) top += images_->Height() + kImageGap;
      // Turned downward, the text's height extends to the left of its origin, so x is measured
      // from the right edge to centre it.
      TextOutRotated(canvas, tab.Right - (tab.Width() - textDepth) / 2, top, text, -900);
      break;
    }
  }
  canvas.Brush.Style = TBrushStyle::bsSolid;
  // The focus frame sits 2 pixels inside the unenlarged tab, and only on the selected tab while
  // the control has focus.
  if (selected && hasFocus()) canvas.DrawFocusRect(Rect(tab.Left + 2, tab.Top + 2, tab.Right - 2, tab.Bottom - 2));
}

void TCustomTabControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  TCanvas canvas(painter);
  GuardEventHandler([&] {
    PaintControl(canvas);
  });
}

void TCustomTabControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  GuardEventHandler([&] {
    // A press off every tab gives -1, which SelectByUser ignores.
    SelectByUser(IndexOfTabAt(p.x(), p.y()));
  });
}

// Left and Up step back, Right and Down forward, whatever the strip's side. SelectByUser ignores a
// step past either end, so there is no wrap, and with no tab selected the arrows do nothing.
void TCustomTabControl::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: step = -1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: step = 1; break;
    default: event->ignore(); return;
  }
  // Arrows with Shift, Ctrl or Alt are left for the parent; the keypad flag alone still counts.
  if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
    event->ignore();
    return;
  }
  GuardEventHandler([&] {
    if (tabIndex_ >= 0) SelectByUser(tabIndex_ + step);
  });
}

// Every resize lays the tabs out again, which also keeps layoutSize_ current for EnsureLayout.
void TCustomTabControl::resizeEvent(QResizeEvent*) { Relayout(); }

}  // namespace platform::ui
