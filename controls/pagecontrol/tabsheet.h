// A page of the tabbed page control: a child window that fills the control's
// page area while it is the active page, with the colours, close button and
// state of its tab.
#pragma once

#include <QString>
#include <functional>

#include "controls/pagecontrol/tabdrawing.h"
#include "platform/ui/color.h"
#include "platform/ui/customcontrol.h"

namespace controls {

class TProPageControl;

class TProTabSheet : public platform::ui::TCustomControl {
 public:
  // The sheet starts hidden and belongs to no control; `parent` owns it.
  explicit TProTabSheet(QWidget* parent = nullptr);
  ~TProTabSheet() override;

  TProPageControl* PageControl() const { return pageControl_; }
  // Leaves the old control and joins `control`, whose child it becomes; a
  // sheet that leaves for no control stays a hidden child of the old one.
  void SetPageControl(TProPageControl* control);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  // The text the tab is sized for: the caption, plus one blank with a close button.
  QString TabText() const { return tabText_; }

  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor color);
  // End colour of the page's vertical gradient; clNone for a plain page.
  platform::ui::TColor ColorTo() const { return colorTo_; }
  void SetColorTo(platform::ui::TColor color);
  platform::ui::TColor TextColor() const { return textColor_; }
  void SetTextColor(platform::ui::TColor color);
  platform::ui::TColor TabColor() const { return tabColor_; }
  void SetTabColor(platform::ui::TColor color);
  platform::ui::TColor TabColorTo() const { return tabColorTo_; }
  void SetTabColorTo(platform::ui::TColor color);
  TGradientDirection TabGradientDirection() const { return tabGradientDirection_; }
  void SetTabGradientDirection(TGradientDirection direction);
  TGradientDirection HoverGradientDirection() const { return hoverGradientDirection_; }
  void SetHoverGradientDirection(TGradientDirection direction) { hoverGradientDirection_ = direction; }

  bool ShowClose() const { return showClose_; }
  void SetShowClose(bool showClose);
  // The tab's image in the control's Images; a negative value is kept as -1.
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);

  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  // A tab that is not enabled cannot become active; the active page's tab
  // cannot be disabled (raises platform::Exception).
  bool TabEnable() const { return tabEnable_; }
  void SetTabEnable(bool enable);
  bool Highlighted() const { return highlighted_; }
  void SetHighlighted(bool highlighted);

  // The position in the control's page list, -1 without a control. Writing
  // moves the sheet and its tab; an index outside the list raises
  // platform::EListError.
  int PageIndex() const;
  void SetPageIndex(int index);
  // The position among the tabs shown, -1 while the tab is not shown.
  int TabIndex() const;

  platform::ui::TNotifyEvent OnShow;
  platform::ui::TNotifyEvent OnHide;
  platform::ui::TNotifyEvent OnClose;
  std::function<void(QObject* sender, bool& canClose)> OnCanClose;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  friend class TProPageControl;

  void UpdateTabShowing();
  void SetTabShowing(bool showing);
  void Repaint(bool sheetToo);
  void FireShowing(bool showing);

  QString caption_;
  QString tabText_;
  platform::ui::TColor color_ = platform::ui::clBtnFace;
  platform::ui::TColor textColor_ = 0;
  platform::ui::TColor tabColor_ = platform::ui::clNone;
  platform::ui::TColor tabColorTo_ = platform::ui::clNone;
  bool showClose_ = false;
  TGradientDirection tabGradientDirection_ = TGradientDirection::gdVertical;
  TGradientDirection hoverGradientDirection_ = TGradientDirection::gdVertical;
  int imageIndex_ = 0;
  TProPageControl* pageControl_ = nullptr;  // not owned; clears itself when either side goes
  bool tabVisible_ = true;
  bool tabShowing_ = false;
  bool highlighted_ = false;
  bool tabEnable_ = true;
  platform::ui::TColor colorTo_ = platform::ui::clNone;
  QObject* dockClient_ = nullptr;  // compared only: the docked window the sheet hosts
};

}  // namespace controls
