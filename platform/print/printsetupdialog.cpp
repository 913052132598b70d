/*
 * Shows the system print dialog on a printer's device or, once a hook is set, lets the hook answer
 * in its place.
 */
#include "platform/print/printsetupdialog.h"

#include <QPrintDialog>

namespace platform::print {
namespace {

PrinterSetupHook& Hook() {
  // Function-local static, built on first use and empty until a hook is set.
  static PrinterSetupHook hook;
  return hook;
}

}  // namespace

void SetPrinterSetupHook(PrinterSetupHook hook) { Hook() = std::move(hook); }

bool TPrinterSetupDialog::Execute(TPrinter& printer, QWidget* parent) {
  if (Hook()) return Hook()(printer);
  QPrintDialog dialog(&printer.Device(), parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform::print
