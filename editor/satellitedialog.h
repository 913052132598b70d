// The satellite dialog: the DiSEqC input and the 12 V output of one
// satellite of the list, written through the list's field edit. No command
// of the main window opens it yet; the caller sets SateClickRow (1..60) and
// shows it.
#pragma once

#include <QDialog>
#include <QLabel>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/celleditors/comboboxeditor.h"
#include "controls/panels/gradientpanel.h"
#include "listcore/listmodel.h"

namespace grid {
class TProStringGrid;
}

namespace editor {

class Tesat : public QDialog {
 public:
  // Created once with the other windows; edits the satellites of `model`
  // and shows the one edited in the satellite grid `sate`. Both must
  // outlive the dialog. The dialog enables no Save command.
  Tesat(listcore::ListModel& model, grid::TProStringGrid& sate);

  void FormShow();
  void uokClick();
  void uclClick();

  // The satellite edited: row of grid sate, satellite number 1..60. Any
  // other row shows and changes nothing.
  int SateClickRow = 0;

  controls::TMMJPanel* background = nullptr;
  QLabel* Label1 = nullptr;
  controls::TComboBoxEditor* dise = nullptr;
  controls::TEwCheckBox* nap12 = nullptr;
  controls::TSwareCtl* uok = nullptr;
  controls::TSwareCtl* ucl = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The record of SateClickRow, or null when it names no satellite.
  const listcore::TSatelliteRec* Satellite() const;

  listcore::ListModel& model_;
  grid::TProStringGrid& sate_;
};

}  // namespace editor
