/*
 * Provides a popup window that grabs the mouse while it is open and a list popup built on it.
 * Popup places the window on the screen and grabs the mouse. MouseUp ignores the first release
 * after opening, takes an item on a later release inside the client area, and closes on a release
 * outside. The list keeps a highlighted row (hotIndex_) and a chosen item (itemIndex_), and
 * scrolls by whole items through the vertical bar, whose position is the index of the top row.
 * Painting and hit tests both turn a client y into an item as y / itemHeight_ + position.
 */
#include "controls/popupview.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>

#include "controls/controldrawing.h"
#include "platform/ui/eventexception.h"

namespace controls {

using namespace platform::ui;

namespace {

// Two pixels wide: PaintFrame draws exactly two one-pixel rings.
constexpr int kPopupBorder = 2;
constexpr int kPopupPageStep = 10;
constexpr int kListWidth = 80;
constexpr int kListHeight = 50;
// Space left of a row's picture, and between the picture and the text.
constexpr int kItemIndent = 2;
constexpr int kTextAfterImage = 5;

// `start` moved back just far enough that `length` from it ends inside
// `limit`, and never below 0.
int KeepOnScreen(int start, int length, int limit) {
  // The window is pulled back one pixel more than the overflow. For start 1900, length 100 and
  // limit 1920, the overflow is 80, so start becomes 1819 and the window ends at 1919.
  if (start + length > limit) start = std::max(0, start - (start + length - limit) - 1);
  return start;
}

}  // namespace

// ------------------------------------------------------------------ popup view

TPopupView::TPopupView(QWidget* owner) : TScrollView(owner) {
  MakeFlyoutWindow(*this);
  setMouseTracking(true);
  SetBorderWidth(kPopupBorder);
  // Page up and page down move the list by 10 items.
  VertScrollBar().SetPageStep(kPopupPageStep);
  // The border width has just changed, so the bars are laid out again around the new client area.
  ScrollBarsChanged();
}

void TPopupView::Popup(int x, int y) {
  // Only the primary screen's width and height limit the placement.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  move(KeepOnScreen(x, width(), screen.width()), KeepOnScreen(y, height(), screen.height()));
  show();
  closed_ = false;
  // Resetting firstRelease_ makes the release of the click that opened the popup do nothing;
  // OpenedByKey can set it afterwards.
  firstRelease_ = false;
  grabMouse();
}

void TPopupView::Close() {
  // closed_ is set before OnClose fires, so a handler already sees Closed() as true.
  closed_ = true;
  releaseMouse();
  hide();
  if (OnClose) OnClose(this);
}

void TPopupView::ChooseHot() { Close(); }

void TPopupView::ItemAtPoint(int, int) {}

void TPopupView::PaintFrame(TCanvas& canvas) {
  canvas.Brush.Style = TBrushStyle::bsSolid;
  TRect frame = Rect(0, 0, width(), height());
  canvas.Brush.Color = cl3DDkShadow;
  canvas.FrameRect(frame);
  // The inner ring is white, one pixel inside the dark outer ring.
  InflateRect(frame, -1, -1);
  canvas.Brush.Color = clWhite;
  canvas.FrameRect(frame);
}

bool TPopupView::ShowsScrollBar(const TControlScrollBar& bar) const {
  // Nothing in a popup runs sideways; the vertical bar comes when there is
  // something to scroll.
  return bar.Kind() == TScrollBarKind::sbVertical && bar.Visible() && bar.Max() > bar.Min();
}

void TPopupView::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
  TScrollView::MouseUp(button, shift, x, y);
  // The base MouseUp has already let go of the mouse; the grab below takes it back unless this
  // release closed the popup. Here x and y are client coordinates.
  if (!firstRelease_) firstRelease_ = true;
  else if (ClientRect().Contains({x, y})) ItemAtPoint(x, y);
  else Close();
  // Rolling let the mouse go; an open popup keeps it.
  if (!closed_) grabMouse();
}

// ------------------------------------------------------------------ popup list

TPopupList::TPopupList(QWidget* owner) : TPopupView(owner) { resize(kListWidth, kListHeight); }

void TPopupList::SetItems(const QStringList& value) {
  items_ = value;
  update();
}

void TPopupList::SetImages(TImageList* value) {
  images_ = value;
  update();
}

void TPopupList::SetShowImages(bool value) {
  showImages_ = value;
  update();
}

void TPopupList::SetItemHeight(int value) {
  itemHeight_ = std::max(1, value);
  update();
}

// For example, 20 items in a 46-pixel client area with 16-pixel rows show 2 whole rows, giving 18.
// A negative result becomes 0 in SetMax.
int TPopupList::ScrollRange() const { return ItemCount() - ClientRect().Height() / itemHeight_; }

void TPopupList::SizeToRows(int width, int rows) {
  // The frame takes its share of the height, or the last row would be cut
  // and a list that fits would scroll.
  const QMargins frame = NonClientMargins();
  // For example, 5 rows of 16 pixels with a 2-pixel border give a height of 80 + 2 + 2 = 84.
  resize(width, rows * itemHeight_ + frame.top() + frame.bottom());
}

void TPopupList::Popup(int x, int y) {
  TControlScrollBar& bar = VertScrollBar();
  // The position is reset before the maximum, so the list always opens at its top and then scrolls
  // only as far as the highlight needs.
  bar.SetPosition(0);
  bar.SetMax(ScrollRange());
  // Items may read alike; the text alone does not tell which one was chosen.
  const bool chosenReadsSo = itemIndex_ >= 0 && itemIndex_ < ItemCount() && items_[itemIndex_] == Text();
  // For items "a", "b", "a" with ItemIndex 2 and Text "a", row 2 is highlighted; with ItemIndex
  // -1, indexOf picks row 0.
  hotIndex_ = chosenReadsSo ? itemIndex_ : static_cast<int>(items_.indexOf(Text()));
  if (hotIndex_ >= 0) ScrollIntoView(hotIndex_);
  TPopupView::Popup(x, y);
}

// With no highlight the step is ignored and row 0 is taken, whatever its sign.
void TPopupList::StepHot(int step) { SetHotIndex(hotIndex_ < 0 ? 0 : hotIndex_ + step); }

void TPopupList::SetHotIndex(int index) {
  if (items_.isEmpty()) return;
  index = std::clamp(index, 0, ItemCount() - 1);
  // The view scrolls before hotIndex_ changes, and the whole client area is repainted, because the
  // rows may have moved.
  ScrollIntoView(index);
  hotIndex_ = index;
  update(ClientArea());
}

void TPopupList::ScrollIntoView(int index) {
  TControlScrollBar& bar = VertScrollBar();
  // Counting at least one row keeps a client area shorter than a row scrolling. For example, with
  // 2 whole rows at position 0, index 5 moves the position to 4.
  const int wholeRows = std::max(1, ClientRect().Height() / itemHeight_);
  if (index < bar.Position()) bar.SetPosition(index);
  else if (index >= bar.Position() + wholeRows) bar.SetPosition(index - wholeRows + 1);
}

void TPopupList::ChooseHot() {
  if (hotIndex_ >= 0 && hotIndex_ < ItemCount()) Choose(hotIndex_);
  else Close();
}

void TPopupList::ScrollBy(int, int) { update(ClientArea()); }

TRect TPopupList::RowRect(int index) const {
  // The rect is in client coordinates. For example, at position 3 with 16-pixel rows, index 5 has
  // its top at 32.
  const int top = (index - VertScrollBar().Position()) * itemHeight_;
  return Rect(0, top, ClientRect().Right, top + itemHeight_);
}

void TPopupList::MouseMove(Qt::KeyboardModifiers shift, int x, int y) {
  TPopupView::MouseMove(shift, x, y);
  if (!ClientRect().Contains({x, y})) return;
  // For example, y = 40 with 16-pixel rows at position 3 gives 2 + 3 = 5.
  const int index = y / itemHeight_ + VertScrollBar().Position();
  if (index == hotIndex_) return;
  const QPoint origin = ClientArea().topLeft();
  // update takes widget coordinates, so each row is shifted by the client origin; only the old and
  // new highlighted rows are repainted.
  update(RowRect(hotIndex_).ToQRect().translated(origin));
  hotIndex_ = index;
  update(RowRect(hotIndex_).ToQRect().translated(origin));
}

void TPopupList::wheelEvent(QWheelEvent* event) {
  GuardEventHandler([&] {
    const int turn = event->angleDelta().y();
    // Turning the wheel away from the user gives a positive delta and moves the highlight up. The
    // size of the turn is ignored: each event moves one row.
    if (turn != 0) StepHot(turn > 0 ? -1 : 1);
    event->accept();
  });
}

void TPopupList::ItemAtPoint(int, int y) {
  const int index = y / itemHeight_ + VertScrollBar().Position();
  // Below the last item there is nothing to take.
  if (index >= ItemCount()) return;
  Choose(index);
}

void TPopupList::Choose(int index) {
  // itemIndex_ is set before OnAccept, so the handler reads the new ItemIndex.
  itemIndex_ = index;
  if (OnAccept) OnAccept(this, items_[index]);
}

void TPopupList::Paint(TCanvas& canvas) {
  const TRect client = ClientRect();
  canvas.Font = Font();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  int top = 0;
  // Painting starts at the item at the scroll position and stops at the last item or once the
  // client bottom is reached.
  for (int index = VertScrollBar().Position(); index < ItemCount() && top < client.Bottom; ++index) {
    const TRect row = Rect(0, top, client.Right, top + itemHeight_);
    const bool hot = index == hotIndex_;
    canvas.Brush.Color = hot ? clHighlight : clWindow;
    canvas.Font.Color = hot ? clHighlightText : clWindowText;
    canvas.FillRect(row);
    DrawItem(canvas, index, row);
    // The style is set again after each item, so the next row's fill is solid whatever the drawing
    // left behind.
    canvas.Brush.Style = TBrushStyle::bsSolid;
    top = row.Bottom;
  }
  canvas.Brush.Color = clWindow;
  // The space below the last item is filled with the window colour.
  canvas.FillRect(Rect(0, top, client.Right, client.Bottom));
}

void TPopupList::DrawItem(TCanvas& canvas, int index, const TRect& row) {
  int textLeft = row.Left + kItemIndent;
  if (showImages_ && images_) {
    if (index < images_->Count())
      images_->Draw(canvas, row.Left + kItemIndent, row.Top + itemHeight_ / 2 - images_->Height() / 2, index);
    // Text moves past the picture width even for an item without a picture, so all texts line up.
    textLeft = row.Left + images_->Width() + kTextAfterImage;
  }
  TGraphicsProvider::DrawText(canvas, Rect(textLeft, row.Top, row.Right, row.Bottom), false, items_[index],
                              TAlignment::taLeftJustify);
}

}  // namespace controls
