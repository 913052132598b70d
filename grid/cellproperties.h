// The per-cell settings of the grid, kept in the cell's object slot so that
// they travel with the cell when rows and columns move: colours, font,
// alignment, border, editor kind, node level, footer calculation, the cell's
// graphic, and the three fields that tie the cell into a merged block.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/object.h"


namespace grid {

class TBaseGrid;

enum class TVAlignment { vtaTop, vtaCenter, vtaBottom };

enum class TEditorType {
  edNormal,
  edSpinEdit,
  edComboEdit,
  edComboList,
  edEditBtn,
  edCheckBox,
  edDateEdit,
  edDateEditUpDown,
  edTimeEdit,
  edButton,
  edDataCheckBox,
  edNumeric,
  edPositiveNumeric,
  edFloat,
  edCapital,
  edMixedCase,
  edPassword,
  edUnitEditBtn,
  edLowerCase,
  edUpperCase,
  edFloatSpinEdit,
  edTimeSpinEdit,
  edDateSpinEdit,
  edNumericEditBtn,
  edFloatEditBtn,
  edCustom,
  edRichEdit,
  edUniEdit,
  edUniComboEdit,
  edUniComboList,
};

// Merged blocks: the top-left cell is the block's base (IsBaseCell true,
// spans = columns - 1 and rows - 1); every other cell of the block has
// IsBaseCell false and spans = its offset from the base. A cell outside any
// block is its own base with both spans -1.
class TCellProperties final : public platform::ui::TObject {
 public:
  // Created for the cell (col, row) of `grid`, which it repaints on changes.
  TCellProperties(TBaseGrid* grid, int col, int row);

  int OwnerCol = 0;
  int OwnerRow = 0;
  platform::ui::TObject* CellObject = nullptr;  // the user's; never freed here
  platform::ui::TBrushStyle BrushStyle = platform::ui::TBrushStyle::bsSolid;
  int FontSize = 0;
  platform::ui::TColor FontColor = platform::ui::clNone;  // none: the grid's font colour
  platform::ui::TFontStyles FontStyle;
  int CellSpanY = -1;
  int CellSpanX = -1;
  int BorderWidth = 0;
  platform::ui::TColor BorderColor = 0;
  platform::ui::TAlignment Alignment = platform::ui::TAlignment::taLeftJustify;
  bool IsBaseCell = true;
  // Calculation of a footer cell in the low 7 bits: 0 none, 1 sum,
  // 2 average, 3 count, 4 minimum, 5 maximum.
  std::uint8_t FooterKind = 0;
  int NodeLevel = 0;  // nesting of a node row (column 0)
  TEditorType Editor = TEditorType::edNormal;
  QString FontName;
  bool ReadOnly = false;
  // Placed in the cell; owned by its Qt parent, and forgotten here when
  // that destroys it.
  QPointer<QWidget> Control;

  // Writing these repaints the cell's block.
  platform::ui::TColor BrushColor() const { return brushColor_; }  // none: no colour of its own
  void SetBrushColor(platform::ui::TColor value);
  TVAlignment VAlignment() const { return vAlignment_; }
  void SetVAlignment(TVAlignment value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

  // The cell's graphic; the properties own it and free it with themselves.
  platform::ui::TObject* GraphicObject() const { return graphicObject_.get(); }
  // Frees the previous graphic.
  void SetGraphicObject(std::unique_ptr<platform::ui::TObject> value) { graphicObject_ = std::move(value); }

  // Puts the cell's own colours and font settings, those it has, into
  // `brush` and `font`.
  void ApplyTo(platform::ui::TBrush& brush, platform::ui::TFont& font) const;

  // Copies every setting and the block fields, not CellObject, the graphic
  // or the paint stamp; WordWrap through its setter.
  void Assign(const TCellProperties& source);

 private:
  friend class TBaseGrid;

  void RepaintBlock();

  TBaseGrid* grid_;
  platform::ui::TColor brushColor_ = platform::ui::clNone;
  TVAlignment vAlignment_ = TVAlignment::vtaTop;
  bool wordWrap_ = false;
  std::unique_ptr<platform::ui::TObject> graphicObject_;
  std::uint32_t paintStamp_ = 0;  // the grid's paint counter when the block was last drawn
};

}  // namespace grid
