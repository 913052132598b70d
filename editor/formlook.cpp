/*
 * Gives the program's gradient buttons, bitmap check boxes, page controls and menu stylers their
 * colours and fonts. ApplyFormLook walks every child widget of a form and sends each to the Apply
 * function for its type. Fonts given as pixel heights are turned into point sizes by FontOfHeight.
 * The palette's pale blue and grid selection colour tie these looks to the grids.
 */
#include "editor/formlook.h"

#include <QWidget>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menustyler.h"
#include "controls/menus/styledmenus.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "editor/palette.h"

namespace editor {
namespace {

using platform::ui::TColor;
using platform::ui::TFont;
using platform::ui::TFontStyle;
using platform::ui::TFontStyles;

// Colours as 0x00BBGGRR.
constexpr TColor kButtonTopColor = 0xCFF6FF;
constexpr TColor kButtonBottomColor = 0x9DD8FF;
constexpr int kButtonFrameSize = 1;
constexpr TColor kLightBlue = 0xFFDFBF;
constexpr TColor kMenuSelectionBottom = 0xFFBF80;
constexpr TColor kActiveTabTop = 0xD5EAFF;
constexpr TColor kHoverTabTop = 0xCCF4FF;
constexpr TColor kHoverTabBottom = 0x9AD6FF;

// A font given, as the forms give it, by its character height in pixels.
TFont FontOfHeight(const char* name, int pixels, TColor color, TFontStyles style = {}) {
  TFont font;
  font.Name = QLatin1String(name);
  // Points are pixels × 72 / kPixelsPerInch. Were kPixelsPerInch 96, 12 pixels would give 9
  // points.
  font.Size = platform::ui::MulDiv(pixels, 72, platform::ui::kPixelsPerInch);
  font.Color = color;
  font.Style = style;
  return font;
}

}  // namespace

void ApplyButtonLook(controls::TSwareCtl& button) {
  button.SetGradientStyle(controls::TGradientStyle::gsVertical);
  button.SetBeginColor(kButtonTopColor);
  button.SetEndColor(kButtonBottomColor);
  button.SetFrameSize(kButtonFrameSize);
  button.SetBtnHiliteClr(platform::ui::clBlack);
  button.SetBtnShadowClr(platform::ui::clBlack);
  button.SetBorderColor(platform::ui::clBlack);
  // Only the caption colour changes; the button keeps its font's name, size and style.
  TFont font = button.Font();
  font.Color = platform::ui::clNavy;
  button.SetFont(font);
}

void ApplyCheckBoxLook(controls::TEwCheckBox& box) {
  box.SetRound(true);
  box.SetGlyph(controls::picturecheckbox::TImageType::igRound);
  box.SetStyle(controls::TMargine::bmLowered);
  box.SetTransparent(true);
  box.SetShowFocused(false);
  box.SetHotColor(platform::ui::clSilver);
  // Only the face changes; size, colour and style stay as the box had them.
  TFont font = box.Font();
  font.Name = QStringLiteral("Tahoma");
  box.SetFont(font);
}

void ApplyMenuStylerLook(controls::styledmenus::TCustomProMenuStyler& styler) {
  using namespace controls::styledmenus;
  // With the same colour at both ends, the horizontal gradient shows as a plain white background.
  auto& background = styler.Background();
  background.SetColor(platform::ui::clWhite);
  background.SetColorTo(platform::ui::clWhite);
  background.SetGradientDirection(controls::TGradientDirection::gdHorizontal);
  background.SetPosition(TBackgroundPosition::bpStretched);
  styler.IconBar().SetColor(platform::ui::clWhite);
  styler.IconBar().SetColorTo(platform::ui::clWhite);

  auto& root = styler.RootItem();
  root.SetColor(kPaleBlue);
  root.SetColorTo(kPaleBlue);
  root.SetSelectedColor(kLightBlue);
  root.SetSelectedColorTo(kMenuSelectionBottom);
  root.SetSelectedBorderColor(platform::ui::clBlack);
  root.SetFont(FontOfHeight("Segoe UI", 12, platform::ui::clMenuText));
  // A selected item's text takes the window text colour, while other items and the styler itself
  // take the menu text colour.
  styler.SelectedItem().SetFont(FontOfHeight("Segoe UI", 12, platform::ui::clWindowText));
  styler.SetFont(FontOfHeight("Segoe UI", 12, platform::ui::clMenuText));

  // The side bar is set up but stays hidden.
  auto& sideBar = styler.SideBar();
  // The side bar gets bold italic 19-pixel white text over a white-to-black splitter, though it
  // stays hidden.
  const TFontStyles boldItalic{TFontStyle::fsBold, TFontStyle::fsItalic};
  sideBar.SetFont(FontOfHeight("Tahoma", 19, platform::ui::clWhite, boldItalic));
  sideBar.Image().SetPosition(TBackgroundPosition::bpCenter);
  sideBar.Background().SetPosition(TBackgroundPosition::bpCenter);
  sideBar.SetSplitterColor(platform::ui::clWhite);
  sideBar.SetSplitterColorTo(platform::ui::clBlack);

  styler.Separator().SetColor(platform::ui::clWhite);
  styler.Separator().SetGradientType(TGradientType::gtBoth);
  styler.SetMenuBorderColor(kPaleBlue);
}

void ApplyPageControlLook(controls::TProPageControl& pages) {
  pages.SetDefaultTabColor(kPaleBlue);
  pages.SetDefaultTabColorTo(platform::ui::clWhite);
  pages.SetActiveColor(kActiveTabTop);
  // The active tab fades into the palette's grid selection colour, the same one the grids use for
  // their selection.
  pages.SetActiveColorTo(kGridSelectionColor);
  pages.SetTabBorderColor(kLightBlue);
  pages.SetTabSheetBorderColor(kLightBlue);
  pages.SetTabHoverBorder(kLightBlue);
  pages.SetTabBackGroundColor(kLightBlue);
  pages.SetTabHoverColor(kHoverTabTop);
  pages.SetTabHoverColorTo(kHoverTabBottom);
  // The active and normal fonts keep their current colours; only the face, size and, for the
  // active tab, bold change.
  pages.SetActiveFont(FontOfHeight("Tahoma", 13, pages.ActiveFont().Color, TFontStyles{TFontStyle::fsBold}));
  pages.SetFont(FontOfHeight("Tahoma", 11, pages.Font().Color));
  // Only the sheets present at this call are coloured; a sheet added later keeps its own colours.
  for (int i = 0; i < pages.PageCount(); ++i) {
    controls::TProTabSheet& sheet = *pages.Pages(i);
    sheet.SetColor(kLightBlue);
    sheet.SetColorTo(kPaleBlue);
    sheet.SetTabColor(kPaleBlue);
    sheet.SetTabColorTo(platform::ui::clWhite);
  }
}

void ApplyFormLook(QWidget& form) {
  // The controls carry no meta-object of their own, so they are told apart
  // by their C++ type.
  for (QWidget* child : form.findChildren<QWidget*>()) {
    // The first matching type wins, so a widget is given at most one look. A menu without a styler
    // is skipped.
    if (auto* button = dynamic_cast<controls::TSwareCtl*>(child)) ApplyButtonLook(*button);
    else if (auto* box = dynamic_cast<controls::TEwCheckBox*>(child)) ApplyCheckBoxLook(*box);
    else if (auto* pages = dynamic_cast<controls::TProPageControl*>(child)) ApplyPageControlLook(*pages);
    else if (auto* menu = dynamic_cast<controls::styledmenus::TCustomProMenu*>(child); menu && menu->MenuStyler())
      ApplyMenuStylerLook(*menu->MenuStyler());
  }
}

}  // namespace editor
