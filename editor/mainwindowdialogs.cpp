// The main window's side of its dialogs: what the program object hands
// each dialog to act on, the dialogs it hands the window back, and the
// handlers that open the channel and favourite-group dialogs.
#include "controls/menus/menuitem.h"
#include "controls/panels/gradientpanel.h"
#include "editor/favouritedialog.h"
#include "editor/mainwindow.h"
#include "editor/printdialog.h"
#include "editor/radiochanneldialog.h"
#include "editor/tvchanneldialog.h"
#include "grid/prostringgrid.h"
#include "platform/ui/modalrun.h"

namespace editor {

ChannelView& TForm1::TvChannelView() { return kanView; }

ChannelView& TForm1::RadioChannelView() { return radView; }

grid::TProStringGrid& TForm1::GroupNamesGrid() { return *ulu; }

FavouriteGroupViews TForm1::FavouriteGroups() {
  return {*ulu, *ulu1, UluClickRow, [this] { FavouriteNamesChanged(); }};
}

grid::TProStringGrid& TForm1::SatelliteGrid() { return *sate; }

SaveCommand TForm1::SaveForDialogs() {
  return SaveCommand([this] { return Zapisz1->Enabled(); }, [this](bool enabled) { Zapisz1->SetEnabled(enabled); });
}

TPrintSources TForm1::PrintSources() {
  return {kan,
          rad,
          sate,
          tp,
          [this] { return MMJPanel1->Caption(); },
          [this] { return MMJPanel7->Caption(); },
          [this] { return OpenDialog1.FileName; }};
}

QString TForm1::ReceiveCommandCaption() const { return OdbiornikPC1->Caption(); }

QString TForm1::SendCommandCaption() const { return PCOdbiornik1->Caption(); }

void TForm1::AttachDialogs(const MainWindowDialogs& dialogs) { static_cast<MainWindowDialogs&>(*this) = dialogs; }

void TForm1::kanDblClickCell(QObject*, int ARow, int ACol) {
  if (ARow <= 0 || kan->Cells(0, 1).isEmpty() || !fkanalyts) return;
  kanView.clickRow = ARow;
  kanView.clickCol = ACol;
  platform::ui::ShowModal(*fkanalyts);
}

void TForm1::radDblClickCell(QObject*, int ARow, int ACol) {
  if (ARow <= 0 || rad->Cells(0, 1).isEmpty() || !fkanalyrs) return;
  radView.clickRow = ARow;
  radView.clickCol = ACol;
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
