// The print dialog: the user picks which of the TV, radio, satellite and
// transponder lists to print; each chosen list is copied from its grid in
// the main window into a hidden grid laid out four entries a row, which
// then prints itself as a job of its own.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "grid/prostringgrid.h"
#include "listcore/listmodel.h"
#include "platform/print/printer.h"
#include "platform/print/printsetupdialog.h"

namespace editor {

// What the dialog reads of the main window: the four source grids and
// three texts, asked for when needed.
struct TPrintSources {
  grid::TProStringGrid* kan = nullptr;          // TV channels of the satellite list
  grid::TProStringGrid* rad = nullptr;          // radio channels of the satellite list
  grid::TProStringGrid* sate = nullptr;         // satellites
  grid::TProStringGrid* tp = nullptr;           // satellite transponders
  std::function<QString()> SatelliteCaption;    // text of the satellite caption panel
  std::function<QString()> TransponderCaption;  // text of the transponder caption panel
  std::function<QString()> OpenFileName;        // the file the open dialog last chose
};

class TDrukowanie : public QDialog {
 public:
  TDrukowanie(listcore::ListModel& model, TPrintSources sources, QWidget* parent = nullptr);

  controls::TEwCheckBox* ztv;
  controls::TEwCheckBox* zrad;
  controls::TEwCheckBox* zsat;
  controls::TEwCheckBox* ztra;
  controls::TSwareCtl* uok;
  controls::TSwareCtl* SwareCtl1;
  platform::print::TPrinterSetupDialog PrinterSetupDialog1;
  grid::TProStringGrid* sdd;  // never shown

  void FormShow();
  void SwareCtl1Click();
  // Asks for the printer, then prints each checked list. A cancelled
  // printer dialog prints nothing and leaves this dialog open, as does a
  // job that fails (after a message).
  void uokClick();
  // Lays `sdd` out for the section "stv", "srad", "ssat" or "stra"; false
  // (and nothing changed) for any other key.
  bool PreparePrintGrid(const QString& key);

  platform::print::TPrinter& Printer() { return printer_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Copies the channel or transponder grid into the four groups of `sdd`.
  void CopyGrouped(grid::TProStringGrid& source, int groupWidth);
  void CopySatellites();
  // One print job of `sdd`; with `pageRows` a page ends after every
  // 63 rows, so each of the layout's pages is a printed page of its own.
  void PrintSdd(bool pageRows);
  void StartRowCount();

  listcore::ListModel& model_;
  TPrintSources sources_;
  platform::print::TPrinter printer_;
  int rowsSinceBreak_ = 0;  // data rows laid out since the job's first page began
};

}  // namespace editor
