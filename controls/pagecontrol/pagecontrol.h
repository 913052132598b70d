// The tabbed page control: a list of sheets of which one, the active page,
// fills the page area, and a tab strip it paints itself with gradients,
// outlines, tab pictures, close buttons and hover colours. Tabs can be
// hidden, disabled and closed; Ctrl+Tab and Ctrl+Shift+Tab step through the
// pages; windows can be docked in as pages of their own.
#pragma once

#include <QImage>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "controls/pagecontrol/tabdrawing.h"
#include "controls/pagecontrol/tabmargin.h"
#include "controls/pagecontrol/tabsheet.h"
#include "platform/ui/imagelist.h"
#include "platform/ui/tabcontrol.h"

namespace controls {

enum class TTabStyle { tsClassic, tsDotNet };

class TProPageControl : public platform::ui::TCustomTabControl {
 public:
  explicit TProPageControl(QWidget* parent = nullptr);
  ~TProPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The sheet at `index` in page order; null outside the list.
  TProTabSheet* Pages(int index) const;

  TProTabSheet* ActivePage() const { return activePage_; }
  // Makes `page` the visible page; a sheet of another control is ignored,
  // null leaves no page active.
  void SetActivePage(TProTabSheet* page);
  int ActivePageIndex() const;
  // An index outside the list leaves no page active.
  void SetActivePageIndex(int index);

  // The page after (or before) `current` with wrap-around, only pages whose
  // tab is wanted when `checkTabVisible`; after a full round `current`
  // itself if it qualifies, null when nothing does.
  TProTabSheet* FindNextPage(TProTabSheet* current, bool goForward, bool checkTabVisible) const;
  // Moves to the next or previous page with a tab when the change is allowed.
  void SelectNextPage(bool goForward);

  TTabMargin& TabMargin() { return tabMargin_; }
  const TTabMargin& TabMargin() const { return tabMargin_; }
  void SetTabMargin(const TTabMargin& margin);
  // The images of the tabs (not owned).
  platform::ui::TImageList* Images() const { return images_; }
  void SetImages(platform::ui::TImageList* images);
  void SetTabPosition(platform::ui::TTabPosition position) override;

  platform::ui::TColor DefaultTextColor() const { return defaultTextColor_; }
  void SetDefaultTextColor(platform::ui::TColor color);
  platform::ui::TColor DefaultTabColor() const { return defaultTabColor_; }
  void SetDefaultTabColor(platform::ui::TColor color);
  platform::ui::TColor DefaultTabColorTo() const { return defaultTabColorTo_; }
  void SetDefaultTabColorTo(platform::ui::TColor color);
  platform::ui::TColor ActiveColor() const { return activeColor_; }
  void SetActiveColor(platform::ui::TColor color) { SetAndRepaint(activeColor_, color); }
  platform::ui::TColor ActiveColorTo() const { return activeColorTo_; }
  void SetActiveColorTo(platform::ui::TColor color) { SetAndRepaint(activeColorTo_, color); }
  // True leaves the whole strip to the classic look of the base.
  bool TabBorder3D() const { return tabBorder3D_; }
  void SetTabBorder3D(bool value);
  platform::ui::TColor TabBorderColor() const { return tabBorderColor_; }
  void SetTabBorderColor(platform::ui::TColor color) { SetAndRepaint(tabBorderColor_, color); }
  platform::ui::TColor TabHoverColor() const { return tabHoverColor_; }
  void SetTabHoverColor(platform::ui::TColor color) { SetAndRepaint(tabHoverColor_, color); }
  platform::ui::TColor TabHoverColorTo() const { return tabHoverColorTo_; }
  void SetTabHoverColorTo(platform::ui::TColor color) { SetAndRepaint(tabHoverColorTo_, color); }
  platform::ui::TColor TabHoverBorder() const { return tabHoverBorder_; }
  void SetTabHoverBorder(platform::ui::TColor color) { SetAndRepaint(tabHoverBorder_, color); }
  bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool value) { SetAndRepaint(showFocus_, value); }
  // 0..15: extra length of the split line, tab pictures and focus frame of the active tab.
  int TabOverlap() const { return tabOverlap_; }
  void SetTabOverlap(int value);
  bool TabSheet3D() const { return tabSheet3D_; }
  void SetTabSheet3D(bool value) { SetAndRepaint(tabSheet3D_, value); }
  platform::ui::TColor TabSheetBorderColor() const { return tabSheetBorderColor_; }
  void SetTabSheetBorderColor(platform::ui::TColor color) { SetAndRepaint(tabSheetBorderColor_, color); }
  platform::ui::TColor TabBackGroundColor() const { return tabBackGroundColor_; }
  void SetTabBackGroundColor(platform::ui::TColor color) { SetAndRepaint(tabBackGroundColor_, color); }
  // True raises platform::Exception while TabStyle is tsDotNet.
  bool TabSplitLine() const { return tabSplitLine_; }
  void SetTabSplitLine(bool value);
  bool RoundEdges() const { return roundEdges_; }
  void SetRoundEdges(bool value) { SetAndRepaint(roundEdges_, value); }
  const QImage& TabBackGround() const { return tabBackGround_; }
  void SetTabBackGround(const QImage& picture);
  const QImage& TabBackGroundActive() const { return tabBackGroundActive_; }
  void SetTabBackGroundActive(const QImage& picture);
  TTabStyle TabStyle() const { return tabStyle_; }
  void SetTabStyle(TTabStyle style) { SetAndRepaint(tabStyle_, style); }
  int LowerActive() const { return lowerActive_; }
  void SetLowerActive(int value) { SetAndRepaint(lowerActive_, value); }
  // True destroys a closed sheet; False keeps it, detached, in ClosedSheets.
  bool FreeOnClose() const { return freeOnClose_; }
  void SetFreeOnClose(bool value) { freeOnClose_ = value; }
  const platform::ui::TFont& ActiveFont() const { return activeFont_; }
  void SetActiveFont(const platform::ui::TFont& font);
  const QImage& CloseGlyph() const { return closeGlyph_; }
  void SetCloseGlyph(const QImage& glyph);
  static QString Version();

  // Sheets closed while FreeOnClose was False: name and sheet (null once it is gone).
  const std::vector<std::pair<QString, QPointer<TProTabSheet>>>& ClosedSheets() const { return closedSheets_; }

  // Page index of the tab under the mouse, -1 when none.
  int HoverIndex() const { return hoverIndex_; }
  // How the active tab's close button is to be drawn.
  CloseButtonState CloseButtonDrawState() const;
  // Where a click reaches the active tab's close button; empty without one.
  platform::ui::TRect CloseButtonRect() const;

  // Docks `client` as the only child of a new sheet owned by this control,
  // captioned with its window title when it is a window; a visible client's
  // sheet becomes active. The sheet goes when the client leaves it.
  TProTabSheet* DockClient(QWidget* client);
  // Moves a docked client to `newParent` (null floats it as a window).
  void UndockClient(QWidget* client, QWidget* newParent);

  std::function<void(QObject* sender, int fromPage, int toPage, bool& allowChange)> OnCanChange;

 protected:
  bool CanChange(int newTabIndex) override;
  void Change() override;
  int GetImageIndex(int tabIndex) override;
  void DisplayRectChanged() override;
  void PaintControl(platform::ui::TCanvas& canvas) override;
  // Makes the page of the selected tab the active page (none without one).
  virtual void UpdateActivePage();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  friend class TProTabSheet;

  template <class T>
  void SetAndRepaint(T& field, T value) {
    if (field == value) return;
    field = value;
    update();
  }

  // Sheets that still have the old default colour take the new one.
  void ReplaceDefault(platform::ui::TColor& defaultColor, platform::ui::TColor color,
                      platform::ui::TColor (TProTabSheet::*get)() const,
                      void (TProTabSheet::*set)(platform::ui::TColor));
  void InsertPage(TProTabSheet* page);
  void RemovePage(TProTabSheet* page);
  void ChangeActivePage(TProTabSheet* page);
  void UpdateTab(TProTabSheet* page);
  QString SystemTabText(const TProTabSheet* page) const;
  void MarginChanged(int newValue, int oldValue, int index);
  void SizeMarginImages();
  void ResizeMarginImages(int left, int top, int right);
  int PageIndexOfTab(int tabIndex) const;
  void InvalidateTab(int pageIndex);
  void CloseActivePage();
  void HandleCtrlTab(bool goForward);
  void DockClientLeft(TProTabSheet* sheet);
  TProTabSheet* SheetOfClient(const QObject* client) const;

  std::vector<TProTabSheet*> pages_;  // not owned: sheets belong to their parent
  TProTabSheet* activePage_ = nullptr;
  TTabMargin tabMargin_;
  std::vector<std::pair<QString, QPointer<TProTabSheet>>> closedSheets_;
  QPointer<platform::ui::TImageList> images_;
  platform::ui::TImageList marginImages_{1, 1};
  platform::ui::TColor defaultTextColor_ = 0;
  platform::ui::TColor defaultTabColor_ = platform::ui::clBtnFace;
  platform::ui::TColor defaultTabColorTo_ = platform::ui::clNone;
  platform::ui::TColor activeColor_ = platform::ui::clBtnFace;
  platform::ui::TColor activeColorTo_ = platform::ui::clNone;
  bool tabBorder3D_ = false;
  platform::ui::TColor tabBorderColor_ = 0x808080;
  platform::ui::TColor tabHoverColor_ = platform::ui::clNone;
  platform::ui::TColor tabHoverColorTo_ = platform::ui::clNone;
  platform::ui::TColor tabHoverBorder_ = platform::ui::clNone;
  bool showFocus_ = false;
  bool closeButtonHot_ = false;
  bool closeButtonPressed_ = false;
  int tabOverlap_ = 0;
  bool tabSheet3D_ = false;
  platform::ui::TColor tabSheetBorderColor_ = 0x808080;
  platform::ui::TColor tabBackGroundColor_ = platform::ui::clBtnFace;
  bool tabSplitLine_ = false;
  bool roundEdges_ = false;
  int hoverIndex_ = -1;
  QImage tabBackGround_;
  QImage tabBackGroundActive_;
  TTabStyle tabStyle_ = TTabStyle::tsClassic;
  int lowerActive_ = 2;
  bool freeOnClose_ = false;
  platform::ui::TFont activeFont_;
  QImage closeGlyph_;
};

}  // namespace controls
