/*
 * Copies a cell graphic's settings from another graphic and works out the size a picture graphic
 * takes in a cell, reading the fit mode from CellAngle and the margin from CellIndex.
 */
#include "grid/cellgraphic.h"

#include <algorithm>

namespace grid {

using platform::ui::TPoint;

void TCellGraphic::Assign(const TCellGraphic& source) {
  CellType = source.CellType;
  CellVAlign = source.CellVAlign;
  CellHAlign = source.CellHAlign;
  CellIndex = source.CellIndex;
  CellTransparent = source.CellTransparent;
  CellCreated = source.CellCreated;
  CellBoolean = source.CellBoolean;
  CellAngle = source.CellAngle;
  CellValue = source.CellValue;
  CellErrFrom = source.CellErrFrom;
  CellErrLen = source.CellErrLen;
  CellText = source.CellText;
}

TPoint TCellGraphic::PictureFit(int cellWidth, int cellHeight) const {
  int w = 0, h = 0;
  if (CellType == TCellType::ctPicture && Picture) {
    w = Picture->Width();
    h = Picture->Height();
  } else if (CellType == TCellType::ctFilePicture) {
    w = FilePicture.Width();
    h = FilePicture.Height();
  } else {
    return {0, 0};
  }
  // With a 100 by 50 cell and CellIndex 4 the room is 96 by 46.
  const int cw = cellWidth - CellIndex, ch = cellHeight - CellIndex;
  // Scales the picture into the cell, the tighter axis deciding.
  auto keepAspect = [&]() -> TPoint {
    if (w <= 0 || h <= 0) return {0, 0};
    // Compares cw/w with ch/h by cross-multiplying in 64 bits: a 200 by 100 picture in a 96 by 46
    // room gives 9600 > 9200, so the height decides and the result is 92 by 46.
    if (static_cast<long long>(cw) * h <= static_cast<long long>(ch) * w) return {cw, static_cast<int>(static_cast<long long>(h) * cw / w)};
    return {static_cast<int>(static_cast<long long>(w) * ch / h), ch};
  };
  switch (CellAngle) {
    case 1: return {cw, ch};
    case 2: return keepAspect();
    case 3: return {std::min(w, cw), std::min(h, ch)};
    case 4: return (w > cw || h > ch) ? keepAspect() : TPoint{w, h};
    default: return {w, h};
  }
}

}  // namespace grid
