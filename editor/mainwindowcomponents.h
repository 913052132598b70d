// The main window's components and the state of its views, under the names
// its handlers know them by. TForm1 inherits them privately: no dialog and
// no other window reaches them; the program object hands the dialogs what
// each acts on through TForm1's own functions. Tests and benchmarks reach
// them through TForm1::ComponentsForTests.
//
// Glossary of the components, which have short Polish names:
//   kan, rad         satellite TV and radio channels (kanały, radio)
//   kantt, radtt     terrestrial TV and radio channels
//   tp, tpt          satellite and terrestrial transponders
//   sate             satellites
//   ulu, ulu1        favourite groups (ulubione), on each page
//   pkants, pkanrs, pkantstt, pkanrstt
//                    caption panels over kan, rad, kantt, radtt
//   MMJPanel1, MMJPanel7, MMJPanel3
//                    caption panels over sate, tp, ulu
//   popkan, poprad, popkantt, popradtt
//                    the channel grids' popup menus
//   Usukana1, Usukana2, usunkantt, MenuItem1
//                    their delete items (usuń kanał: delete channel)
//   Edytujkana1, Edytujkana2
//                    edit-channel items of kan's and rad's popups
//   TabSheet1, TabSheet2
//                    the satellite and the terrestrial page of pagecontrol1
//   plik1, Otwrz2, Zapisz1, Import1, Drukuj1, Koniec1
//                    File menu: Open, Save, Import, Print, Exit
//   ransmisja1, OdbiornikPC1, PCOdbiornik1
//                    Transfer: receiver to PC, PC to receiver
//   Edycja1, Szukaj1 Edit menu; Search shows the search panel
//   pozw             option: select and delete a range of channels
//   sor              option: renumber column 0 after a move
//   Opcje1, Jzyk1, Polski1, Angielski1, Grecki1, Niemiecki1, Oprogramie1
//                    Options: Language (Polish, English, Greek, German), About
//   wersja, Edit1    version panel and the list's version text
//   psz, Edit2, sctv, scrad, SwareCtl1
//                    search panel: text, TV and radio boxes, search button
//   inf              information memo of the channel selected in kan or rad
//   Fulubione, fkanalyts, fkanalyrs, esat, polacz, polaczdt, Drukowanie
//                    dialogs: group name, TV and radio channel, satellite,
//                    receive, send, print
//   kanView, radView, kanttView, radttView
//                    what goes beside each channel grid (ChannelView)
// Two handlers keep the names of the components they were first written for,
// which have been renamed since: Otwrz2 (Open) runs Otworz1Click, and the
// search button SwareCtl1 runs GlowButton1Click.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "editor/channelview.h"
#include "editor/mainwindowtexts.h"
#include "editor/viewmaps.h"
#include "platform/ui/filedialogs.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace controls {
class TEwCheckBox;
class TMMJPanel;
class TProPageControl;
class TProTabSheet;
class TSwareCtl;
class TViewSplit;
}  // namespace controls
namespace controls::styledmenus {
class TMenuItem;
class TProMainMenu;
class TProMenuStyler;
class TProPopupMenu;
}  // namespace controls::styledmenus
namespace grid {
class TProStringGrid;
}

namespace editor {

class TFulubione;
class Tfkanalyts;
class Tfkanalyrs;
class Tesat;
class Tpolacz;
class Tpolaczdt;
class TDrukowanie;

// The edit, transfer and print dialogs, made by the program object after
// the window and handed over by TForm1::AttachDialogs. The edit and print
// commands do nothing while their dialog is missing. No command of the
// window opens esat yet.
struct MainWindowDialogs {
  TFulubione* Fulubione = nullptr;
  Tfkanalyts* fkanalyts = nullptr;
  Tfkanalyrs* fkanalyrs = nullptr;
  Tesat* esat = nullptr;
  Tpolacz* polacz = nullptr;
  Tpolaczdt* polaczdt = nullptr;
  TDrukowanie* Drukowanie = nullptr;
};

struct MainWindowComponents : MainWindowDialogs {
  // --- menus ---
  std::unique_ptr<controls::styledmenus::TProMenuStyler> ProMenuStyler1;
  controls::styledmenus::TProMainMenu* menug = nullptr;
  controls::styledmenus::TMenuItem* plik1 = nullptr;
  controls::styledmenus::TMenuItem* Otwrz2 = nullptr;
  controls::styledmenus::TMenuItem* Zapisz1 = nullptr;
  controls::styledmenus::TMenuItem* Import1 = nullptr;
  controls::styledmenus::TMenuItem* Drukuj1 = nullptr;
  controls::styledmenus::TMenuItem* ransmisja1 = nullptr;
  controls::styledmenus::TMenuItem* OdbiornikPC1 = nullptr;
  controls::styledmenus::TMenuItem* PCOdbiornik1 = nullptr;
  controls::styledmenus::TMenuItem* Koniec1 = nullptr;
  controls::styledmenus::TMenuItem* Edycja1 = nullptr;
  controls::styledmenus::TMenuItem* Szukaj1 = nullptr;
  controls::styledmenus::TMenuItem* pozw = nullptr;
  controls::styledmenus::TMenuItem* sor = nullptr;
  controls::styledmenus::TMenuItem* Opcje1 = nullptr;
  controls::styledmenus::TMenuItem* Jzyk1 = nullptr;
  controls::styledmenus::TMenuItem* Polski1 = nullptr;
  controls::styledmenus::TMenuItem* Angielski1 = nullptr;
  controls::styledmenus::TMenuItem* Grecki1 = nullptr;
  controls::styledmenus::TMenuItem* Niemiecki1 = nullptr;
  controls::styledmenus::TMenuItem* Oprogramie1 = nullptr;
  controls::styledmenus::TProPopupMenu* popkan = nullptr;
  controls::styledmenus::TMenuItem* Usukana1 = nullptr;
  controls::styledmenus::TMenuItem* Edytujkana1 = nullptr;
  controls::styledmenus::TProPopupMenu* poprad = nullptr;
  controls::styledmenus::TMenuItem* Usukana2 = nullptr;
  controls::styledmenus::TMenuItem* Edytujkana2 = nullptr;
  controls::styledmenus::TProPopupMenu* popkantt = nullptr;
  controls::styledmenus::TMenuItem* usunkantt = nullptr;
  controls::styledmenus::TProPopupMenu* popradtt = nullptr;
  controls::styledmenus::TMenuItem* MenuItem1 = nullptr;

  // --- pages and grids ---
  controls::TProPageControl* pagecontrol1 = nullptr;
  controls::TProTabSheet* TabSheet1 = nullptr;
  controls::TProTabSheet* TabSheet2 = nullptr;
  grid::TProStringGrid* kan = nullptr;
  grid::TProStringGrid* rad = nullptr;
  grid::TProStringGrid* tp = nullptr;
  grid::TProStringGrid* sate = nullptr;
  grid::TProStringGrid* ulu = nullptr;
  grid::TProStringGrid* kantt = nullptr;
  grid::TProStringGrid* radtt = nullptr;
  grid::TProStringGrid* tpt = nullptr;
  grid::TProStringGrid* ulu1 = nullptr;

  // --- panels ---
  controls::TMMJPanel* pkants = nullptr;
  controls::TMMJPanel* pkanrs = nullptr;
  controls::TMMJPanel* pkantstt = nullptr;
  controls::TMMJPanel* pkanrstt = nullptr;
  controls::TMMJPanel* MMJPanel1 = nullptr;  // satellites
  controls::TMMJPanel* MMJPanel7 = nullptr;  // transponders
  controls::TMMJPanel* MMJPanel3 = nullptr;  // favourite groups
  controls::TMMJPanel* wersja = nullptr;     // list version
  QLineEdit* Edit1 = nullptr;                // the list version text
  QLabel* RangeDeletionMark = nullptr;       // beside it, shown while `pozw` is on
  controls::TMMJPanel* psz = nullptr;        // search panel: at top 0 when shown, -35 when put away
  QLineEdit* Edit2 = nullptr;
  controls::TEwCheckBox* sctv = nullptr;
  controls::TEwCheckBox* scrad = nullptr;
  controls::TSwareCtl* SwareCtl1 = nullptr;
  QPlainTextEdit* inf = nullptr;  // information memo
  std::array<controls::TViewSplit*, 8> ViewSplits{};

  static constexpr int kSearchPanelHeight = 35;

  // --- dialogs: the base's ---
  // The row last double-clicked in the favourites grids.
  std::uint8_t UluClickRow = 0;
  // The open dialog's file name is the name of the list shown.
  platform::ui::TFileDialog OpenDialog1{platform::ui::TFileDialog::Kind::Open};
  platform::ui::TFileDialog SaveDialog1{platform::ui::TFileDialog::Kind::Save};

  // --- the four channel grids with what goes beside each ---
  ChannelView kanView{MainText::TvChannelsLabel, true};
  ChannelView radView{MainText::RadioChannelsLabel, true};
  ChannelView kanttView{MainText::TerrTvChannelsLabel, false};
  ChannelView radttView{MainText::TerrRadioChannelsLabel, false};

  // --- lookup tables of the transponder and satellite views ---
  TTransponderMap TransponderMap{};
  TChannelSatelliteMap ChannelSatelliteMap{};

  // --- state of the channel views ---
  bool RenumberAfterMove = false;   // the `sor` option: column 0 counts 1, 2 ... after a move
  std::uint32_t FilterNextRow = 0;  // next row of the favourite filter
  bool SearchStarted = false;       // the next search click continues the last search
};

}  // namespace editor
