// The favourite-group name dialog: renames the group of the clicked row of
// the favourites grids. The new name goes into both grids and into the
// list's group names.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "controls/buttons/swarectl.h"
#include "controls/panels/mmjpanel.h"
#include "listcore/listmodel.h"

namespace editor {

class TForm1;

class TFulubione : public QDialog {
 public:
  // Created once with the other windows; works on `model` and on the
  // favourites grids and Save command of `form`, both of which must
  // outlive it.
  TFulubione(listcore::ListModel& model, TForm1& form);

  void FormShow();
  // Refuses a name the list's code page cannot hold: the dialog stays open
  // and nothing is written.
  void uokClick();
  void uclClick();

  controls::TMMJPanel* background = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* uEdit = nullptr;
  controls::TSwareCtl* uok = nullptr;
  controls::TSwareCtl* ucl = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  listcore::ListModel& model_;
  TForm1& form_;
};

}  // namespace editor
