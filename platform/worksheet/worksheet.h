// Worksheets of .xls workbooks, read without the spreadsheet program: the
// stand-in for the spreadsheet's automation object. A workbook is open only
// inside ReadWorksheet, which closes it on every path.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct Worksheet {
  // The used range from the first cell (A1) to the last used cell.
  unsigned rows = 0;
  unsigned cols = 0;
  // The cells that hold a value, row by row, each as text: numbers in their
  // shortest form, dates as YYYY-MM-DD, texts as UTF-8.
  struct Value {
    unsigned row;
    unsigned col;
    std::string text;
  };
  std::vector<Value> values;
};

// Why a read failed: the file cannot be opened at all, it is some other
// kind of file (a newer workbook format among them), or it is an .xls
// workbook the reader cannot make sense of.
enum class WorksheetStatus { Ok, CannotOpen, NotAWorkbook, Damaged, SheetNotFound };

struct WorksheetResult {
  WorksheetStatus status = WorksheetStatus::CannotOpen;
  Worksheet sheet;
};

// Reads the sheet named `sheetName` (the first sheet for an empty name) of
// the workbook at `path`.
WorksheetResult ReadWorksheet(const std::string& path, const std::string& sheetName);

}  // namespace platform
