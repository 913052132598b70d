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
namespace controls::promenus {
class TMenuItem;
class TProMainMenu;
class TProMenuStyler;
class TProPopupMenu;
}  // namespace controls::promenus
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
  std::unique_ptr<controls::promenus::TProMenuStyler> ProMenuStyler1;
  controls::promenus::TProMainMenu* menug = nullptr;
  controls::promenus::TMenuItem* plik1 = nullptr;
  controls::promenus::TMenuItem* Otwrz2 = nullptr;
  controls::promenus::TMenuItem* Zapisz1 = nullptr;
  controls::promenus::TMenuItem* Import1 = nullptr;
  controls::promenus::TMenuItem* Drukuj1 = nullptr;
  controls::promenus::TMenuItem* ransmisja1 = nullptr;
  controls::promenus::TMenuItem* OdbiornikPC1 = nullptr;
  controls::promenus::TMenuItem* PCOdbiornik1 = nullptr;
  controls::promenus::TMenuItem* Koniec1 = nullptr;
  controls::promenus::TMenuItem* Edycja1 = nullptr;
  controls::promenus::TMenuItem* Szukaj1 = nullptr;
  controls::promenus::TMenuItem* pozw = nullptr;
  controls::promenus::TMenuItem* sor = nullptr;
  controls::promenus::TMenuItem* Opcje1 = nullptr;
  controls::promenus::TMenuItem* Jzyk1 = nullptr;
  controls::promenus::TMenuItem* Polski1 = nullptr;
  controls::promenus::TMenuItem* Angielski1 = nullptr;
  controls::promenus::TMenuItem* Grecki1 = nullptr;
  controls::promenus::TMenuItem* Niemiecki1 = nullptr;
  controls::promenus::TMenuItem* Oprogramie1 = nullptr;
  controls::promenus::TProPopupMenu* popkan = nullptr;
  controls::promenus::TMenuItem* Usukana1 = nullptr;
  controls::promenus::TMenuItem* Edytujkana1 = nullptr;
  controls::promenus::TProPopupMenu* poprad = nullptr;
  controls::promenus::TMenuItem* Usukana2 = nullptr;
  controls::promenus::TMenuItem* Edytujkana2 = nullptr;
  controls::promenus::TProPopupMenu* popkantt = nullptr;
  controls::promenus::TMenuItem* usunkantt = nullptr;
  controls::promenus::TProPopupMenu* popradtt = nullptr;
  controls::promenus::TMenuItem* MenuItem1 = nullptr;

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
