#include "platform/worksheet/worksheet.h"

#include <freexl.h>

#include <charconv>

namespace platform {
namespace {

// Closes the workbook however the read ends.
class OpenWorkbook {
 public:
  // A failed open may leave a handle behind that still has to be closed.
  explicit OpenWorkbook(const std::string& path) { opened_ = freexl_open(path.c_str(), &handle_) == FREEXL_OK; }
  ~OpenWorkbook() {
    if (handle_) freexl_close(handle_);
  }
  OpenWorkbook(const OpenWorkbook&) = delete;
  OpenWorkbook& operator=(const OpenWorkbook&) = delete;

  // Null unless the workbook opened.
  const void* Handle() const { return opened_ ? handle_ : nullptr; }

 private:
  const void* handle_ = nullptr;
  bool opened_ = false;
};

std::string NumberText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string CellText(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return NumberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return cell.value.text_value ? cell.value.text_value : "";
    default: return {};
  }
}

}  // namespace

WorksheetResult ReadWorksheet(const std::string& path, const std::string& sheetName) {
  WorksheetResult result;
  const OpenWorkbook book(path);
  if (!book.Handle()) return result;
  unsigned sheets = 0;
  if (freexl_get_info(book.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) return result;
  unsigned short index = 0;
  if (!sheetName.empty()) {
    bool found = false;
    for (unsigned short i = 0; i < sheets && !found; ++i) {
      const char* name = nullptr;
      if (freexl_get_worksheet_name(book.Handle(), i, &name) == FREEXL_OK && name && sheetName == name) {
        index = i;
        found = true;
      }
    }
    if (!found) {
      result.status = WorksheetStatus::SheetNotFound;
      return result;
    }
  }
  unsigned rows = 0;
  unsigned short cols = 0;
  if (freexl_select_active_worksheet(book.Handle(), index) != FREEXL_OK ||
      freexl_worksheet_dimensions(book.Handle(), &rows, &cols) != FREEXL_OK)
    return result;
  Worksheet& sheet = result.sheet;
  sheet.rows = rows;
  sheet.cols = cols;
  for (unsigned r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(book.Handle(), r, c, &cell) != FREEXL_OK) continue;
      std::string text = CellText(cell);
      if (!text.empty()) sheet.values.push_back({r, c, std::move(text)});
    }
  result.status = WorksheetStatus::Ok;
  return result;
}

}  // namespace platform
