// The printer setup dialog: the system's print dialog on the printer object,
// where the user picks a printer or a PDF file and the pages' setup.
#pragma once

#include <functional>

#include "platform/print/printer.h"

class QWidget;

namespace platform::print {

class TPrinterSetupDialog {
 public:
  // Shows the dialog modally; true when the user confirmed it.
  bool Execute(TPrinter& printer, QWidget* parent = nullptr);
};

// Replaces the dialog, for tests that must not block; an empty hook
// restores it. The hook answers for the user and may set the printer up.
using PrinterSetupHook = std::function<bool(TPrinter& printer)>;
void SetPrinterSetupHook(PrinterSetupHook hook);

}  // namespace platform::print
