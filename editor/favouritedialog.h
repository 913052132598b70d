// The favourite-group name dialog: renames the group of the clicked row of
// the favourites grids. The new name goes into both grids and, through the
// list's field edit, into its group names.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <functional>

#include "controls/buttons/gradientbutton.h"
#include "controls/panels/gradientpanel.h"
#include "editor/savecommand.h"
#include "listcore/listmodel.h"

namespace grid {
class TProStringGrid;
}

namespace editor {

// The grids the dialog renames a group in: the favourites grid of the
// satellite page, its twin on the terrestrial page, and the row last
// double-clicked in either; and who is told after a rename, for the other
// views that show a group's name.
struct FavouriteGroupViews {
  grid::TProStringGrid& ulu;
  grid::TProStringGrid& ulu1;
  const std::uint8_t& clickRow;
  std::function<void()> renamed;
};

class TFulubione : public QDialog {
 public:
  // Created once with the other windows; renames groups in `model` and
  // `views` and enables `save` after an OK. The model and the grids must
  // outlive the dialog.
  TFulubione(listcore::ListModel& model, FavouriteGroupViews views, SaveCommand save);

  void FormShow();
  // Writes the name when the user edited it; refuses an edited name the
  // list cannot take (a character its code page cannot hold, a control
  // character): the dialog stays open and nothing is written.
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
  const FavouriteGroupViews views_;
  const SaveCommand save_;
};

}  // namespace editor
