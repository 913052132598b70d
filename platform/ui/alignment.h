// Horizontal alignment of text and pictures as the class library names it.
#pragma once

namespace platform::ui {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

}  // namespace platform::ui
