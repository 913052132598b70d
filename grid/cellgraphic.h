// The graphic of one grid cell: what kind of picture or control the cell
// shows besides (or instead of) its text, where it sits in the cell, and the
// state it carries (check state, radio choice, progress value, comment, a
// marked character range). It lives in the cell's TCellProperties, which
// owns it.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "grid/filepicture.h"
#include "grid/htmlpicture.h"
#include "grid/intlist.h"
#include "platform/ui/geometry.h"
#include "platform/ui/object.h"

namespace grid {

enum class TCellType {
  ctBitmap,
  ctIcon,
  ctNone,
  ctImageList,
  ctCheckBox,
  ctDataCheckBox,
  ctRotated,
  ctDataImage,
  ctNode,
  ctRadio,
  ctEmpty,
  ctImages,
  ctPicture,
  ctFilePicture,
  ctValue,
  ctProgress,
  ctComment,
  ctButton,
  ctBitButton,
  ctVirtCheckBox,
  ctProgressPie,
};

enum class TCellHAlign { haLeft, haRight, haCenter, haBeforeText, haAfterText, haFull };
enum class TCellVAlign { vaTop, vaBottom, vaCenter, vaUnderText, vaAboveText, vaFull };

// The side of a progress pie's square.
inline constexpr int kProgressPieSize = 20;

// Kinds that show a check box.
constexpr bool IsCheckBoxKind(TCellType t) {
  return t == TCellType::ctCheckBox || t == TCellType::ctDataCheckBox || t == TCellType::ctVirtCheckBox;
}
// Kinds whose state is the cell text rather than the graphic.
constexpr bool IsDataBoundKind(TCellType t) {
  return t == TCellType::ctDataCheckBox || t == TCellType::ctDataImage || t == TCellType::ctVirtCheckBox;
}
// Kinds a click or the space bar changes.
constexpr bool IsClickableKind(TCellType t) { return IsCheckBoxKind(t) || t == TCellType::ctRadio; }
constexpr bool IsButtonKind(TCellType t) { return t == TCellType::ctButton || t == TCellType::ctBitButton; }

class TCellGraphic final : public platform::ui::TObject {
 public:
  TCellType CellType = TCellType::ctNone;
  TCellVAlign CellVAlign = TCellVAlign::vaTop;
  TCellHAlign CellHAlign = TCellHAlign::haLeft;
  int CellIndex = 0;
  bool CellTransparent = false;
  // Set when the grid made the graphic's picture or list itself (a loaded
  // cell stream); the cell then carries it with its copies of cells.
  bool CellCreated = false;
  bool CellBoolean = false;  // check state; contracted state of a node
  int CellAngle = 0;         // rotation of rotated text; fit mode of a picture
  double CellValue = 0;
  std::int16_t CellErrFrom = 0;  // a marked character range (1-based start)
  std::int16_t CellErrLen = 0;
  QString CellText;  // the comment of a comment cell

  // How the kinds read the fields above besides their names:
  //   ctImages, ctRadio: CellBoolean set stacks the images downwards (lays
  //     the options out side by side); CellIndex is a radio cell's option
  //     (below 0: the option whose text the cell holds);
  //   ctDataImage: CellIndex is added to the cell's number for the image;
  //   ctNode: CellBoolean set means contracted, CellIndex the node's rows;
  //   ctProgress: the cell's number (0..100) is shown, the filled part in
  //     colour CellIndex, the rest in colour CellAngle;
  //   ctProgressPie: CellValue percent of the pie in colour CellIndex;
  //   ctButton, ctBitButton: CellIndex holds the button's width in its low
  //     and its height in its high 16 bits, CellText the caption,
  //     CellBoolean the pressed look; a bit button's glyph is Bitmap.

  // Where the last paint put the graphic, relative to the cell's top-left
  // corner; empty until it was painted.
  platform::ui::TRect PlacedRect;

  // What the graphic shows, by kind. Pictures are shared, so a caller that
  // hands one over keeps its own copy intact.
  QImage Bitmap;                          // ctBitmap, ctBitButton
  QImage Icon;                            // ctIcon
  QStringList RadioItems;                 // ctRadio: the options
  TIntList Images;                        // ctImages: image indexes in order
  std::shared_ptr<THTMLPicture> Picture;  // ctPicture
  TFilePicture FilePicture;               // ctFilePicture

  // Copies the published fields, not what the graphic shows.
  void Assign(const TCellGraphic& source);

  // The size a ctPicture or ctFilePicture graphic takes in a cell of the
  // given size: the cell less the margin CellIndex on each axis, then by
  // CellAngle 0 the picture's size, 1 the whole cell, 2 scaled into the cell
  // keeping its aspect, 3 its size cut to the cell, 4 shrunk into the cell
  // keeping its aspect only when larger. (0, 0) for other kinds.
  platform::ui::TPoint PictureFit(int cellWidth, int cellHeight) const;
};

}  // namespace grid
