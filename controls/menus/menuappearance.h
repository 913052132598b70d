// The appearance objects of the styled menus: one per part of a menu
// (separator, background, icon column, menu-bar items, selected item, glyphs
// and the side bar), each holding the colours, sizes, fonts and pictures that
// part is drawn with. They belong to a styler, which they ask to refresh its
// menus when a setting that needs it changes.
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>

#include "controls/controldrawing.h"
#include "platform/exception/exception.h"
#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"

namespace controls::styledmenus {

using platform::ui::TAlignment;
using platform::ui::TColor;
using platform::ui::TFont;

enum class TGradientType { gtLeft, gtRight, gtBoth };
enum class TSideBarVisibleIn { viFirstVisible, viFirstLevel, viAnyLevel };
enum class TDirection { dDownToUp, dUpToDown };
enum class TBackgroundPosition {
  bpTopLeft, bpTopRight, bpBottomLeft, bpBottomRight, bpTopCenter, bpBottomCenter, bpTiled, bpStretched, bpCenter, bpXY
};

// An indexed colour pair read or written with an index other than 0 or 1.
class EInvalidPropertyIndex : public platform::Exception {
 public:
  explicit EInvalidPropertyIndex(int index);
};

// Where appearance objects send their refresh requests: the styler owning them.
class TAppearanceOwner {
 public:
  // Repaint every menu; with `rebuild`, measure their items again first.
  virtual void AppearanceChanged(bool rebuild) = 0;

 protected:
  ~TAppearanceOwner() = default;
};

// A colour pair with a gradient direction, the base of the colour-bearing objects.
class TGradientBar {
 public:
  explicit TGradientBar(TAppearanceOwner* owner = nullptr);
  virtual ~TGradientBar() = default;
  TGradientBar(const TGradientBar&) = delete;
  TGradientBar& operator=(const TGradientBar&) = delete;

  // Color is index 0, ColorTo index 1; any other index raises EInvalidPropertyIndex.
  TColor GetColor(int index) const;
  void SetColor(int index, TColor value);
  TColor Color() const { return color_; }
  TColor ColorTo() const { return colorTo_; }
  void SetColor(TColor value) { SetColor(0, value); }
  void SetColorTo(TColor value) { SetColor(1, value); }
  TGradientDirection GradientDirection() const { return direction_; }
  void SetGradientDirection(TGradientDirection value) { direction_ = value; }

  // Copies every setting `source` has in common with this object: Color,
  // ColorTo and GradientDirection from any bar, and the settings of the
  // derived kind as well when `source` is of this object's kind.
  virtual void Assign(const TGradientBar& source);

 protected:
  TGradientBar(TAppearanceOwner* owner, TColor color, TColor colorTo, TGradientDirection direction);
  void RequestRefresh(bool rebuild) const;

 private:
  TAppearanceOwner* owner_;
  TColor color_;
  TColor colorTo_;
  TGradientDirection direction_;
};

class TSeparator : public TGradientBar {
 public:
  explicit TSeparator(TAppearanceOwner* owner = nullptr);

  int Width() const { return width_; }  // line thickness
  void SetWidth(int value) { width_ = value; }
  TGradientType GradientType() const { return gradientType_; }
  void SetGradientType(TGradientType value) { gradientType_ = value; }
  int GradientWidth() const { return gradientWidth_; }
  void SetGradientWidth(int value) { gradientWidth_ = value; }
  int Margin() const { return margin_; }
  void SetMargin(int value) { margin_ = value; }

  void Assign(const TGradientBar& source) override;

 private:
  int width_ = 1;
  TGradientType gradientType_ = TGradientType::gtBoth;
  int gradientWidth_ = 0;
  int margin_ = 2;
};

// A gradient with an optional picture placed on it.
class TBackground : public TGradientBar {
 public:
  explicit TBackground(TAppearanceOwner* owner = nullptr);

  // The picture; a null image when there is none. It is drawn with the
  // colour of its bottom-left pixel left out.
  const QImage& Image() const { return image_; }
  void SetImage(const QImage& value) { image_ = value; }
  TBackgroundPosition Position() const { return position_; }
  void SetPosition(TBackgroundPosition value) { position_ = value; }
  int OffsetX() const { return offsetX_; }  // used by bpXY and the corner positions
  void SetOffsetX(int value) { offsetX_ = value; }
  int OffsetY() const { return offsetY_; }
  void SetOffsetY(int value) { offsetY_ = value; }
  int MarginX() const { return marginX_; }
  void SetMarginX(int value) { marginX_ = value; }
  int MarginY() const { return marginY_; }
  void SetMarginY(int value) { marginY_ = value; }

  void Assign(const TGradientBar& source) override;

 private:
  QImage image_;
  TBackgroundPosition position_ = TBackgroundPosition::bpCenter;
  int offsetX_ = 0;
  int offsetY_ = 0;
  int marginX_ = 0;
  int marginY_ = 0;
};

// The colours of the check and radio marks drawn in the icon column.
struct TMarkColors {
  TColor CheckColor = 0;
  TColor CheckColorTo = platform::ui::clNone;
  TColor CheckBorder = 0x6F4B4B;
  TGradientDirection CheckGradientDirection = TGradientDirection::gdVertical;
  TColor RadioColor = 0;
  TColor RadioColorTo = platform::ui::clNone;
  TColor RadioBorder = 0x6F4B4B;
  TGradientDirection RadioGradientDirection = TGradientDirection::gdVertical;
};

// The column at the left of a popup where icons and check marks go.
class TIconBar : public TGradientBar {
 public:
  explicit TIconBar(TAppearanceOwner* owner = nullptr);

  // CheckColor is index 0, CheckColorTo index 1 (likewise the radio pair);
  // any other index raises EInvalidPropertyIndex. The writers refresh the menus.
  TColor GetCheckColor(int index) const;
  void SetCheckColor(int index, TColor value);
  TColor GetRadioColor(int index) const;
  void SetRadioColor(int index, TColor value);
  TColor CheckColor() const { return marks_.CheckColor; }
  TColor CheckColorTo() const { return marks_.CheckColorTo; }
  TColor RadioColor() const { return marks_.RadioColor; }
  TColor RadioColorTo() const { return marks_.RadioColorTo; }
  TColor CheckBorder() const { return marks_.CheckBorder; }
  void SetCheckBorder(TColor value) { marks_.CheckBorder = value; }
  TGradientDirection CheckGradientDirection() const { return marks_.CheckGradientDirection; }
  void SetCheckGradientDirection(TGradientDirection value) { marks_.CheckGradientDirection = value; }
  TColor RadioBorder() const { return marks_.RadioBorder; }
  void SetRadioBorder(TColor value) { marks_.RadioBorder = value; }
  TGradientDirection RadioGradientDirection() const { return marks_.RadioGradientDirection; }
  void SetRadioGradientDirection(TGradientDirection value) { marks_.RadioGradientDirection = value; }
  const TMarkColors& Marks() const { return marks_; }

  // Width of the column; the writer keeps it at 16 or more and has the items measured again.
  int Size() const { return size_; }
  void SetSize(int value);

  void Assign(const TGradientBar& source) override;

 private:
  TMarkColors marks_;
  int size_ = 24;
};

// The box drawn under the item the mouse or the keyboard is on.
class TSelectedItem : public TGradientBar {
 public:
  explicit TSelectedItem(TAppearanceOwner* owner = nullptr);

  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value) { borderColor_ = value; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_ = value; }
  bool UseSystemFont() const { return useSystemFont_; }
  void SetUseSystemFont(bool value) { useSystemFont_ = value; }
  TColor CheckColor() const { return marks_.CheckColor; }
  void SetCheckColor(TColor value) { marks_.CheckColor = value; }
  TColor CheckColorTo() const { return marks_.CheckColorTo; }
  void SetCheckColorTo(TColor value) { marks_.CheckColorTo = value; }
  TColor CheckBorder() const { return marks_.CheckBorder; }
  void SetCheckBorder(TColor value) { marks_.CheckBorder = value; }
  TGradientDirection CheckGradientDirection() const { return marks_.CheckGradientDirection; }
  void SetCheckGradientDirection(TGradientDirection value) { marks_.CheckGradientDirection = value; }
  TColor RadioColor() const { return marks_.RadioColor; }
  void SetRadioColor(TColor value) { marks_.RadioColor = value; }
  TColor RadioColorTo() const { return marks_.RadioColorTo; }
  void SetRadioColorTo(TColor value) { marks_.RadioColorTo = value; }
  TColor RadioBorder() const { return marks_.RadioBorder; }
  void SetRadioBorder(TColor value) { marks_.RadioBorder = value; }
  TGradientDirection RadioGradientDirection() const { return marks_.RadioGradientDirection; }
  void SetRadioGradientDirection(TGradientDirection value) { marks_.RadioGradientDirection = value; }
  const TMarkColors& Marks() const { return marks_; }

  void Assign(const TGradientBar& source) override;

 private:
  TColor borderColor_ = 0x6F4B4B;
  TFont font_;
  bool useSystemFont_ = true;
  TMarkColors marks_;
};

// The items of a menu bar: plain, selected (menu open) and hot (under the mouse).
class TRootItem : public TGradientBar {
 public:
  explicit TRootItem(TAppearanceOwner* owner = nullptr);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_ = value; }
  bool UseSystemFont() const { return useSystemFont_; }
  void SetUseSystemFont(bool value) { useSystemFont_ = value; }
  TColor SelectedColor() const { return selectedColor_; }
  void SetSelectedColor(TColor value) { selectedColor_ = value; }
  TColor SelectedColorTo() const { return selectedColorTo_; }
  void SetSelectedColorTo(TColor value) { selectedColorTo_ = value; }
  TGradientDirection SelectedGradientDirection() const { return selectedDirection_; }
  void SetSelectedGradientDirection(TGradientDirection value) { selectedDirection_ = value; }
  TColor SelectedBorderColor() const { return selectedBorderColor_; }
  void SetSelectedBorderColor(TColor value) { selectedBorderColor_ = value; }
  TColor SelectedTextColor() const { return selectedTextColor_; }
  void SetSelectedTextColor(TColor value) { selectedTextColor_ = value; }
  TColor HoverColor() const { return hoverColor_; }
  void SetHoverColor(TColor value) { hoverColor_ = value; }
  TColor HoverColorTo() const { return hoverColorTo_; }
  void SetHoverColorTo(TColor value) { hoverColorTo_ = value; }
  TGradientDirection HoverGradientDirection() const { return hoverDirection_; }
  void SetHoverGradientDirection(TGradientDirection value) { hoverDirection_ = value; }
  TColor HoverBorderColor() const { return hoverBorderColor_; }
  void SetHoverBorderColor(TColor value) { hoverBorderColor_ = value; }
  TColor HoverTextColor() const { return hoverTextColor_; }
  void SetHoverTextColor(TColor value) { hoverTextColor_ = value; }

  void Assign(const TGradientBar& source) override;

 private:
  TFont font_;
  bool useSystemFont_ = true;
  TColor selectedColor_ = 0xF2E8E8;
  TColor selectedColorTo_ = 0xCDB8B9;
  TGradientDirection selectedDirection_ = TGradientDirection::gdVertical;
  TColor selectedBorderColor_ = 0x947C7C;
  TColor selectedTextColor_ = platform::ui::clWindowText;
  TColor hoverColor_ = 0xCFF6FF;
  TColor hoverColorTo_ = 0x9DD8FF;
  TGradientDirection hoverDirection_ = TGradientDirection::gdVertical;
  TColor hoverBorderColor_ = 0x6F4B4B;
  TColor hoverTextColor_ = platform::ui::clWindowText;
};

// The submenu arrow and the check and radio marks: monochrome pictures whose
// bottom-left colour is left out and whose other pixels take the colour
// they are drawn with.
class TMenuGlyphs {
 public:
  // The program's own glyphs, each read when first asked for: a menu
  // needs them only once it opens.
  TMenuGlyphs() = default;

  const QImage& SubMenu() const { return Glyph(subMenu_, "PROSUBMENUITEM"); }
  void SetSubMenu(const QImage& value) { subMenu_ = value; }
  const QImage& Check() const { return Glyph(check_, "PROCHECKITEM"); }
  void SetCheck(const QImage& value) { check_ = value; }
  const QImage& Radio() const { return Glyph(radio_, "PRORADIOITEM"); }
  void SetRadio(const QImage& value) { radio_ = value; }

  void Assign(const TMenuGlyphs& source);

 private:
  static const QImage& Glyph(std::optional<QImage>& glyph, const char* resource);

  mutable std::optional<QImage> subMenu_;
  mutable std::optional<QImage> check_;
  mutable std::optional<QImage> radio_;
};

// A caption written across a bar, turned a quarter round.
class TBarCaption {
 public:
  explicit TBarCaption(TAppearanceOwner* owner = nullptr);
  virtual ~TBarCaption() = default;
  TBarCaption(const TBarCaption&) = delete;
  TBarCaption& operator=(const TBarCaption&) = delete;

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& value) { caption_ = value; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_ = value; }
  TDirection Direction() const { return direction_; }
  void SetDirection(TDirection value) { direction_ = value; }
  TColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(TColor value) { shadowColor_ = value; }
  TColor HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(TColor value) { highlightColor_ = value; }
  int Depth() const { return depth_; }  // offset of the shadow and highlight copies
  void SetDepth(int value) { depth_ = value; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value) { alignment_ = value; }
  // Distance of the caption from the end of the bar it starts at.
  int EndMargin() const { return kEndMargin; }

  // Copies the caption settings, and the side-bar settings too when both are side bars.
  virtual void Assign(const TBarCaption& source);

 protected:
  TAppearanceOwner* Owner() const { return owner_; }

 private:
  static constexpr int kEndMargin = 6;
  TAppearanceOwner* owner_;
  QString caption_;
  TFont font_;
  TDirection direction_ = TDirection::dDownToUp;
  TColor shadowColor_ = platform::ui::clNone;
  TColor highlightColor_ = platform::ui::clNone;
  int depth_ = 1;
  TAlignment alignment_ = TAlignment::taLeftJustify;
};

// The bar along the left edge of a popup, with its caption, picture and splitter.
class TSideBar : public TBarCaption {
 public:
  explicit TSideBar(TAppearanceOwner* owner = nullptr);

  // The writers of Visible, Image and Background have the items measured again.
  bool Visible() const { return visible_; }
  void SetVisible(bool value);
  TSideBarVisibleIn VisibleIn() const { return visibleIn_; }
  void SetVisibleIn(TSideBarVisibleIn value) { visibleIn_ = value; }
  const TBackground& Image() const { return *image_; }
  TBackground& Image() { return *image_; }
  void SetImage(const TBackground& value);
  const TBackground& Background() const { return *background_; }
  TBackground& Background() { return *background_; }
  void SetBackground(const TBackground& value);
  int Size() const { return size_; }  // width of the bar
  void SetSize(int value) { size_ = value; }
  TColor SplitterColor() const { return splitterColor_; }
  void SetSplitterColor(TColor value) { splitterColor_ = value; }
  TColor SplitterColorTo() const { return splitterColorTo_; }
  void SetSplitterColorTo(TColor value) { splitterColorTo_ = value; }
  int SplitterWidth() const { return splitterWidth_; }
  void SetSplitterWidth(int value) { splitterWidth_ = value; }
  int SplitterMargin() const { return splitterMargin_; }
  void SetSplitterMargin(int value) { splitterMargin_ = value; }
  int SplitterGradientWidth() const { return splitterGradientWidth_; }
  void SetSplitterGradientWidth(int value) { splitterGradientWidth_ = value; }
  TGradientType SplitterGradientType() const { return splitterGradientType_; }
  void SetSplitterGradientType(TGradientType value) { splitterGradientType_ = value; }
  TColor BorderColor() const { return borderColor_; }
  void SetBorderColor(TColor value) { borderColor_ = value; }

  void Assign(const TBarCaption& source) override;

 private:
  void RequestRefresh(bool rebuild) const;

  bool visible_ = false;
  TSideBarVisibleIn visibleIn_ = TSideBarVisibleIn::viFirstVisible;
  std::unique_ptr<TBackground> image_;
  std::unique_ptr<TBackground> background_;
  int size_ = 24;
  TColor splitterColor_ = 0x808080;
  TColor splitterColorTo_ = platform::ui::clBlack;
  int splitterWidth_ = 1;
  int splitterMargin_ = 0;
  int splitterGradientWidth_ = 0;
  TGradientType splitterGradientType_ = TGradientType::gtBoth;
  TColor borderColor_ = 0xA19D9D;
};

}  // namespace controls::styledmenus
