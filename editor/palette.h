// The colours the editor's windows share (as 0x00BBGGRR): the channel grids
// and their printed copies, the cells the fills write, the grids' selection,
// and the pale blue that the menus, the tabs and the printed headers take too.
#pragma once

#include "platform/ui/color.h"

namespace editor {

// The channel grids' background, the printed number cells and header rows,
// and the face of the menus and the inactive tabs.
inline constexpr platform::ui::TColor kPaleBlue = 0xFFF4EA;
// Background of the data cells of the channel, transponder and satellite grids.
inline constexpr platform::ui::TColor kDataCellColor = 0xF4FFFF;
// Background of a channel's icon cell, in the grids and in print.
inline constexpr platform::ui::TColor kFreeToAirColor = 0xEAFFEF;
inline constexpr platform::ui::TColor kScrambledColor = 0xFFEAF8;
// The grids' selected rows, which the active tab's lower colour matches.
inline constexpr platform::ui::TColor kGridSelectionColor = 0xAAD5FF;
inline constexpr platform::ui::TColor kGridSelectionTextColor = 0xFD5955;

}  // namespace editor
