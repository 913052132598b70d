/*
 * Reads one worksheet of an .xls workbook into text cells through the FreeXL library.
 * ReadWorksheet first checks the compound-file signature itself. It then opens the workbook inside
 * an OpenWorkbook guard, whose destructor closes the handle on every return. Next it finds the
 * sheet by name, selects it, and queries each cell within the sheet's dimensions, turning each
 * into text with CellText. The status is CannotOpen or NotAWorkbook for the file checks, Damaged
 * once the workbook is open, and becomes Ok only after all cells have been walked.
 */
#include "platform/worksheet/worksheet.h"

#include <freexl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace platform {
namespace {

// Every .xls workbook is a compound file, which begins with these bytes.
constexpr std::array<unsigned char, 8> kCompoundFileSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Ok when the file begins as a compound file does.
WorksheetStatus CheckSignature(const std::string& path) {
  // A file that cannot be opened gives CannotOpen. A file shorter than the 8 signature bytes fails
  // the gcount test and gives NotAWorkbook.
  std::ifstream file(path, std::ios::binary);
  if (!file) return WorksheetStatus::CannotOpen;
  std::array<char, kCompoundFileSignature.size()> head{};
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  // The cast is needed because char may be signed, and then 0xD0 read as char would never equal
  // the unsigned table byte.
  const bool compound = file.gcount() == static_cast<std::streamsize>(head.size()) &&
                        std::equal(head.begin(), head.end(), kCompoundFileSignature.begin(),
                                   [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; });
  return compound ? WorksheetStatus::Ok : WorksheetStatus::NotAWorkbook;
}

// Closes the workbook however the read ends.
class OpenWorkbook {
 public:
  // A failed open may leave a handle behind that still has to be closed.
  explicit OpenWorkbook(const std::string& path) : result_(freexl_open(path.c_str(), &handle_)) {}
  // Closes even after a failed open, since handle_ may have been set regardless of result_.
  ~OpenWorkbook() {
    if (handle_) freexl_close(handle_);
  }
  OpenWorkbook(const OpenWorkbook&) = delete;
  OpenWorkbook& operator=(const OpenWorkbook&) = delete;

  // Null unless the workbook opened.
  const void* Handle() const { return result_ == FREEXL_OK ? handle_ : nullptr; }
  // Why the workbook did not open.
  WorksheetStatus Failure() const {
    // Every other FreeXL error, for a file that exists and carries the signature, counts as
    // Damaged.
    switch (result_) {
      case FREEXL_FILE_NOT_FOUND: return WorksheetStatus::CannotOpen;
      // A compound file of another program (a document, say) holds no workbook.
      case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return WorksheetStatus::NotAWorkbook;
      default: return WorksheetStatus::Damaged;
    }
  }

 private:
  // Must be declared before result_: members initialise in declaration order, so this default runs
  // first and freexl_open then writes the handle into it.
  const void* handle_ = nullptr;
  int result_;
};

std::string NumberText(double value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

// Dates and times arrive from FreeXL already as text, and a null text becomes empty. Any other
// type yields empty text, which ReadWorksheet does not store.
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
  result.status = CheckSignature(path);
  if (result.status != WorksheetStatus::Ok) return result;
  const OpenWorkbook book(path);
  if (!book.Handle()) {
    result.status = book.Failure();
    return result;
  }
  // From here on, every early return reports Damaged. A workbook with zero sheets counts as
  // damaged too.
  result.status = WorksheetStatus::Damaged;
  unsigned sheets = 0;
  if (freexl_get_info(book.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) return result;
  unsigned short index = 0;
  // An empty name keeps index 0, the first sheet. Names are compared exactly, and with duplicate
  // names the first match wins because the loop stops when one is found.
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
  // Rows form the outer loop, so values come row by row. A cell whose query fails is skipped
  // rather than failing the whole read.
  for (unsigned r = 0; r < rows; ++r)
    for (unsigned short c = 0; c < cols; ++c) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(book.Handle(), r, c, &cell) != FREEXL_OK) continue;
      std::string text = CellText(cell);
      // Empty cells and cells with empty text are not stored, so the two cannot be told apart from
      // a missing cell.
      if (!text.empty()) sheet.values.push_back({r, c, std::move(text)});
    }
  result.status = WorksheetStatus::Ok;
  return result;
}

}  // namespace platform
