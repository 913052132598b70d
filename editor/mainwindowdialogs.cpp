// The main window's handlers that open the channel and favourite-group
// dialogs.
#include "controls/menus/menuitem.h"
#include "editor/favouritedialog.h"
#include "editor/mainwindow.h"
#include "editor/radiochanneldialog.h"
#include "editor/tvchanneldialog.h"
#include "grid/prostringgrid.h"
#include "platform/ui/modalrun.h"

namespace editor {

SaveCommand TForm1::SaveForDialogs() {
  return SaveCommand([this] { return Zapisz1->Enabled(); }, [this](bool enabled) { Zapisz1->SetEnabled(enabled); });
}

void TForm1::kanDblClickCell(QObject*, int ARow, int ACol) {
  if (ARow <= 0 || kan->Cells(0, 1).isEmpty() || !fkanalyts) return;
  KanClickRow = ARow;
  KanClickCol = ACol;
  platform::ui::ShowModal(*fkanalyts);
}

void TForm1::radDblClickCell(QObject*, int ARow, int ACol) {
  if (ARow <= 0 || rad->Cells(0, 1).isEmpty() || !fkanalyrs) return;
  RadClickRow = ARow;
  RadClickCol = ACol;
  platform::ui::ShowModal(*fkanalyrs);
}

void TForm1::Edytujkana1Click() { kanDblClickCell(kan, kan->Row(), 1); }

void TForm1::Edytujkana2Click() { radDblClickCell(rad, rad->Row(), 1); }

// The header row names no group: renaming it would put the header's text
// into a group's name.
void TForm1::uluDblClickCell(QObject*, int ARow, int) {
  if (ARow <= 0 || ARow > static_cast<int>(listcore::TListImage::FavouriteGroupCount) || !Fulubione) return;
  UluClickRow = static_cast<std::uint8_t>(ARow);
  platform::ui::ShowModal(*Fulubione);
}

void TForm1::ulu1DblClickCell(QObject* Sender, int ARow, int ACol) { uluDblClickCell(Sender, ARow, ACol); }

void TForm1::sateDblClickCell(QObject*, int, int) {}

}  // namespace editor
