// The look the program's forms give their window controls. Every gradient
// button and every bitmap check box of the program looks the same, and the
// main window's menu styler and page control have colours and fonts of
// their own; the forms are built in code, so the look is applied here once
// every window exists.
#pragma once

class QWidget;

namespace controls {
class TEwCheckBox;
class TProPageControl;
class TSwareCtl;
namespace styledmenus {
class TCustomProMenuStyler;
}
}  // namespace controls

namespace editor {

// Light yellow to orange, top to bottom, a thin black frame and a navy caption.
void ApplyButtonLook(controls::TSwareCtl& button);
// Round box and mark, lowered bevel, see-through, no focus frame, Tahoma.
void ApplyCheckBoxLook(controls::TEwCheckBox& box);
// White items and icon column on a pale blue bar, blue selections.
void ApplyMenuStylerLook(controls::styledmenus::TCustomProMenuStyler& styler);
// Pale blue tabs and pages, orange active tab; the sheets the control holds
// now take their colours too.
void ApplyPageControlLook(controls::TProPageControl& pages);

// Applies the looks above to every such control inside `form`, and to the
// stylers of its menus.
void ApplyFormLook(QWidget& form);

}  // namespace editor
