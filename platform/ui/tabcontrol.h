// The class library's tab-control base: a strip of tabs along one side of the
// control and a framed page area beside it. It keeps the tabs (a text and an
// object each), lays them out, answers tab rectangles and hit tests, selects
// tabs by mouse and arrow keys after asking whether the change is allowed, and
// paints the classic raised look. A derived control may paint over it.
//
// Layout rules: tabs run from 2 pixels after the start of their side, 2 pixels
// in from the control's edge, each as long as its text plus 6 pixels on both
// ends (plus the image list's extent and 3 pixels when the tab has an image),
// and as deep as the font plus 3 pixels on both sides unless TabHeight says
// otherwise. The page area lies 4 pixels inside the frame that borders the
// strip. Tabs that do not fit scroll, with two arrow buttons at the strip's
// far end.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/customcontrol.h"
#include "platform/ui/imagelist.h"

namespace platform::ui {

enum class TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

class TCustomTabControl : public QWidget {
 public:
  explicit TCustomTabControl(QWidget* parent = nullptr);
  ~TCustomTabControl() override;

  int TabCount() const { return static_cast<int>(tabs_.size()); }
  QString TabText(int index) const;
  void SetTabText(int index, const QString& text);
  // The object given with the tab (not owned); null for an index out of range.
  QObject* TabObject(int index) const;
  // Inserts a tab before `index` (clamped to the ends). The first tab of an
  // empty strip becomes the selected one; inserting before the selected tab
  // keeps the selection on that tab.
  void InsertTab(int index, const QString& text, QObject* object);
  // Deletes tab `index`; deleting the selected tab leaves no tab selected.
  void DeleteTab(int index);
  // Moves tab `from` to position `to`; the selection stays on its tab.
  void MoveTab(int from, int to);
  bool TabHighlighted(int index) const;
  void SetTabHighlighted(int index, bool highlighted);

  int TabIndex() const { return tabIndex_; }
  // Selects tab `index` (-1 for none) without asking or announcing; an index
  // outside the strip is ignored. A scrolled strip brings the tab into view.
  void SetTabIndex(int index);

  // The tab's rectangle, Right and Bottom exclusive; empty when out of range.
  TRect TabRect(int index) const;
  // The tab under (x, y), or -1.
  int IndexOfTabAt(int x, int y) const;
  // The page area inside the frame.
  TRect DisplayRect() const;

  TTabPosition TabPosition() const { return tabPosition_; }
  virtual void SetTabPosition(TTabPosition position);
  // 0 sizes the tabs' depth from the font.
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int height);
  // 0 sizes each tab's length from its text.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int width);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  // The images the tabs reserve room for and, unless owner-drawn, show (not
  // owned; a list that goes away counts as none).
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  // Owner-drawn tabs get their frame only; the owner paints their content.
  bool OwnerDraw() const { return ownerDraw_; }
  void SetOwnerDraw(bool ownerDraw);

  // The colour the control is painted in: its parent's background colour,
  // the button face without a parent.
  TColor Color() const;

  TNotifyEvent OnChange;
  std::function<void(QObject* sender, bool& allowChange)> OnChanging;
  std::function<void(QObject* sender, int tabIndex, int& imageIndex)> OnGetImageIndex;

 protected:
  // Asked before the user's selection moves to `newTabIndex`; OnChanging may veto.
  virtual bool CanChange(int newTabIndex);
  // Announces a selection the user made; fires OnChange.
  virtual void Change();
  // The image of tab `tabIndex`: its own index unless OnGetImageIndex answers.
  virtual int GetImageIndex(int tabIndex);
  // Called when the page area moved or changed its size.
  virtual void DisplayRectChanged() {}
  // Paints the control; a derived control paints over what this draws.
  virtual void PaintControl(TCanvas& canvas);
  // Recomputes the tab rectangles and the page area, then repaints.
  void Relayout();

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Scroller;
  struct Tab {
    QString text;
    QObject* object = nullptr;
    bool highlighted = false;
  };

  bool Vertical() const { return tabPosition_ == TTabPosition::tpLeft || tabPosition_ == TTabPosition::tpRight; }
  int TabDepth() const;
  int TabLength(int index);
  void EnsureLayout() const;
  void Scroll(int delta);
  void ScrollIntoView(int index);
  void SelectByUser(int index);
  void PaintTab(TCanvas& canvas, int index);

  std::vector<Tab> tabs_;
  int tabIndex_ = -1;
  TTabPosition tabPosition_ = TTabPosition::tpTop;
  int tabHeight_ = 0;
  int tabWidth_ = 0;
  TFont font_;
  QPointer<TImageList> images_;
  bool ownerDraw_ = false;

  std::vector<TRect> rects_;
  std::vector<int> lengths_;
  TRect displayRect_;
  QSize layoutSize_;
  bool scrolls_ = false;
  int firstTab_ = 0;
  int stripRoom_ = 0;
  Scroller* scroller_ = nullptr;  // Qt child
};

}  // namespace platform::ui
