// The editor's main window: the menus, the two pages of grids that show the
// list, the caption, version and search panels and the information memo.
// Its source is split by concern: creation and the start state
// (mainwindow.cpp), the components, their layout and the binding of every
// handler (mainwindowlayout.cpp), the interface language
// (mainwindowlanguage.cpp), the grid views and their maps
// (mainwindowfills.cpp), the small commands (mainwindowcommands.cpp), open,
// save and import with the question before unsaved edits would be lost
// (mainwindowfiles.cpp), channel row moves (mainwindowrowmoves.cpp), deletes
// (mainwindowdeletes.cpp), filters (mainwindowfilters.cpp), search and the
// information memo (mainwindowsearch.cpp), the grid options and focus
// handlers (mainwindowoptions.cpp), the dialogs' seams and the handlers that
// open the edit dialogs (mainwindowdialogs.cpp), the keys on the grids that
// do what the mouse does there (mainwindowgridkeys.cpp) and the transfers
// with the receiver (mainwindowtransfer.cpp). Calls between these files run
// one way: creation and layout call the concerns, and no concern calls back
// into creation, layout or a concern that calls it. The list's edits
// themselves (moves, deletes, field writes) are listcore's; the handlers
// call them and refresh the views.
//
// The components, with a glossary of their short Polish names, and the
// views' state are MainWindowComponents (mainwindowcomponents.h), which the
// window inherits privately: dialogs get what they act on through the
// window's functions for the program object, never its fields.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "editor/channelview.h"
#include "editor/keptcopytexts.h"
#include "editor/mainwindowcomponents.h"
#include "editor/mainwindowtexts.h"
#include "editor/mainwindowunsavedtexts.h"
#include "editor/mainwindowviewtexts.h"
#include "editor/savecommand.h"
#include "editor/systemtexts.h"
#include "listcore/listload.h"
#include "listcore/listmodel.h"
#include "listcore/listsave.h"
#include "platform/ui/input.h"

namespace grid {
class TProStringGrid;
}

namespace editor {

struct FavouriteGroupViews;
struct TPrintSources;

class TForm1 : public QMainWindow, private MainWindowComponents {
 public:
  // Builds the window and runs FormCreate; the window works on `model`,
  // which must outlive it.
  explicit TForm1(listcore::ListModel& model);
  ~TForm1() override;

  // --- what the program object hands the dialogs (mainwindowdialogs.cpp);
  // a dialog acts on these, never on the window. Each stays valid as long
  // as the window does. ---
  // The views of kan and rad, whose clicked row the TV and the radio
  // channel dialog edit.
  ChannelView& TvChannelView();
  ChannelView& RadioChannelView();
  // The favourites grid ulu: column 1 of rows 1..16 names the groups, which
  // caption the channel dialogs' group boxes.
  grid::TProStringGrid& GroupNamesGrid();
  // The favourites grids of both pages, the row last double-clicked in them
  // and the notice of a rename, for the group name dialog.
  FavouriteGroupViews FavouriteGroups();
  // The satellite grid sate, for the satellite dialog.
  grid::TProStringGrid& SatelliteGrid();
  // Save as the edit dialogs use it.
  SaveCommand SaveForDialogs();
  // The lists and texts the print dialog prints from.
  TPrintSources PrintSources();
  // The captions of Receiver -> PC and PC -> Receiver in the current
  // language, which title the receive and the send dialog.
  QString ReceiveCommandCaption() const;
  QString SendCommandCaption() const;
  // Hands the window the dialogs its commands open, replacing any it had;
  // the program object does this once, before the window is shown.
  void AttachDialogs(const MainWindowDialogs& dialogs);

  // The components and the views' state, for tests and benchmarks only:
  // they drive and read the window as a user would see it. The program's
  // own code uses the functions above.
  MainWindowComponents& ComponentsForTests() { return *this; }

  // --- creation and language (mainwindow.cpp, mainwindowlanguage.cpp) ---
  void FormCreate();
  // Re-captions the window for model.UILanguage.
  void ApplyLanguage();
  void Polski1Click();
  void Angielski1Click();
  void Grecki1Click();
  void Niemiecki1Click();
  // The text of `key` in the current interface language.
  QString Text(MainText key) const;

  // --- commands ---
  void Oprogramie1Click();
  void Koniec1Click();
  // Shows the print dialog modally (nothing without one).
  void Drukuj1Click();

  // --- opening the edit dialogs (mainwindowdialogs.cpp) ---
  // A data row of a grid that holds channels opens the channel dialog.
  void kanDblClickCell(QObject* Sender, int ARow, int ACol);
  void radDblClickCell(QObject* Sender, int ARow, int ACol);
  // The current row, wherever the mouse is.
  void Edytujkana1Click();
  void Edytujkana2Click();
  // A group row opens the group name dialog.
  void uluDblClickCell(QObject* Sender, int ARow, int ACol);
  void ulu1DblClickCell(QObject* Sender, int ARow, int ACol);
  // The satellite dialog is not opened from the window.
  void sateDblClickCell(QObject* Sender, int ARow, int ACol);

  // --- the keys on the grids that do what the mouse does there
  // (mainwindowgridkeys.cpp) ---
  // Enter (Return or the keypad's) on the current row does what a double
  // click on it does; so does F2 on a group row, the key that renames.
  void kanKeyPress(QObject* Sender, QChar& Key);
  void radKeyPress(QObject* Sender, QChar& Key);
  void uluKeyPress(QObject* Sender, QChar& Key);
  void ulu1KeyPress(QObject* Sender, QChar& Key);
  void ulu1KeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  // Delete on a channel grid: its popup's delete item, where the popup
  // offers it. Space on a satellite, transponder or group row: the filter a
  // click on the row gives. Escape in a grid of the filtered view: the full
  // view, as a click on the filter's header gives it.
  void kanKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void radKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void kanttKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void radttKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void sateKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void tpKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);
  void uluKeyDown(QObject* Sender, int& Key, platform::ui::TShiftState Shift);

  // --- open, save, import, and the views of a list (mainwindowfiles.cpp) ---
  // The no-list-open view: page control, version and search panels hidden, Print disabled.
  void HideListViews();
  // The views of a loaded list: the undoing of HideListViews, with the page
  // that was on top when they were hidden on top again.
  void ShowListViews();
  // Opens a list; the dialog starts in the shown list's folder.
  void Otworz1Click();
  // Loads the list of `fileName` (or of ListFileStream while StreamHoldsImage
  // is set) into the model and the grids. A refused load says why in a
  // message and leaves the window and the model as they were; false then.
  bool LoadListImage(const QString& fileName);
  void Zapisz1Click();
  // The save behind Zapisz1Click: asks for a file (unless SaveForTransfer),
  // the dialog offering `proposedFile` (none: no name), asks before it
  // overwrites what another program changed in the list's own file, writes
  // it and reloads it. False, with a message (or the user's No) and the
  // window as it was, when nothing was saved. A saved file that cannot be
  // read back is named as the list's and told of as saved; true then.
  bool SaveCurrentList(const QString& proposedFile = QString());
  void Import1Click();

  // --- unsaved edits (mainwindowfiles.cpp) ---
  // Before the shown list goes (another list replaces it, or the window
  // closes): when it holds edits that no file has, asks whether to save
  // them. True when the list may go (nothing unsaved, saved, or the user
  // lets the edits go); false when the user stays or the save did not
  // happen, and then nothing has changed but what a save wrote.
  bool MayLeaveShownList();

  // --- transfers with the receiver ---
  // Receives the receiver's list and, when the whole list came, shows it as
  // an opened file would be shown.
  void OdbiornikPC1Click();
  // Saves the shown list into ListFileStream and sends it; a failed save
  // says why and sends nothing.
  void PCOdbiornik1Click();

  // --- grid views of the model ---
  void FillTransponderGrid();
  void FillTerrTransponderGrid();
  // Column 0 of the terrestrial transponder rows: the language's channel label and the channel number.
  void LabelTerrChannels();
  void FillSatelliteGrid();
  void FillFavouriteGrids();
  void FillChannelGrids();
  // The four channel caption panels: label, separator and channel count.
  void SetChannelCaptions();
  // A channel caption panel's text: `label`, the language's separator and `channels`.
  QString ChannelCaption(MainText label, int channels) const;

  // --- channel row moves: the model follows a row the grid has moved; a
  // row the maps do not know moves nothing ---
  void kanRowMoved(QObject* Sender, int FromIndex, int ToIndex);
  void radRowMoved(QObject* Sender, int FromIndex, int ToIndex);
  void kanttRowMoved(QObject* Sender, int FromIndex, int ToIndex);
  void radttRowMoved(QObject* Sender, int FromIndex, int ToIndex);

  // --- channel deletes (the grids' popup items) ---
  void Usukana1Click();
  void Usukana2Click();
  void usunkanttClick();
  void MenuItem1Click();

  // --- favourite, satellite and transponder filters ---
  void uluClickCell(QObject* Sender, int ARow, int ACol);
  void sateClickCell(QObject* Sender, int ARow, int ACol);
  void tpClickCell(QObject* Sender, int ARow, int ACol);
  // Ends a filtered view without refilling: a load or a delete refills the grids itself.
  void EndFilteredViewForLoad();
  // A favourite group was renamed: the channel grids' headers that name the
  // group shown follow.
  void FavouriteNamesChanged();

  // --- channel search and information memo ---
  void Szukaj1Click();
  void sctvClick();
  void scradClick();
  void Edit2Change();
  void GlowButton1Click();
  void kanSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);
  void radSelectCell(QObject* Sender, int ACol, int ARow, bool& CanSelect);

  // --- grid options and focus following the mouse ---
  void pozwClick();
  void sorClick();
  void kanMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void radMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void kanttMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void radttMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void sateMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void tpMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void tptMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void uluMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void ulu1MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  void Edit2MouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
  // A right press on a channel row makes it the row the popup's items act on.
  void kanRightClickCell(QObject* Sender, int ARow, int ACol);
  void radRightClickCell(QObject* Sender, int ARow, int ACol);
  void kanttRightClickCell(QObject* Sender, int ARow, int ACol);
  void radttRightClickCell(QObject* Sender, int ARow, int ACol);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Exit and the close box: the window stays while the user keeps unsaved edits.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Builds every component and lays the window out (mainwindowlayout.cpp).
  void CreateComponents();
  void CreateMenus();
  void CreatePages();
  void CreatePanels();
  // Binds the components' events to the handlers of every concern.
  void BindHandlers();
  // The window caption: the shown list's file name, the version and the title text.
  void SetWindowCaption();
  // Checks the language item of `language` only and applies the language.
  void ChooseLanguage(controls::styledmenus::TMenuItem* item, int language);
  // LoadListImage without its message: what a refused load came to.
  // With `keptCopy`, the list is that kept copy's, shown as the list of
  // `fileName`, which does not hold it yet.
  listcore::LoadResult LoadAndShowList(const QString& fileName, const std::string& keptCopy = {});
  // The message of a refused load of `fileName`.
  QString LoadRefusalText(const listcore::LoadResult& result, const QString& fileName) const;
  // The message of a refused or failed save to `fileName`.
  QString SaveRefusalText(const listcore::SaveResult& result, const QString& fileName) const;
  // The message of a save whose file `fileName` was not written (`file`).
  QString FileNotWrittenText(const listcore::FileWriteResult& file, const QString& fileName) const;
  // After a save to `fileName`: shows the list the save wrote, and tells the
  // user when the file could not be read back or now holds another list.
  void ShowSavedList(const QString& fileName);
  // After a save into `fileName` itself: tells the user what the write
  // cleared for good (set-ID bits, a capability).
  void TellWhatTheWriteCleared(const listcore::ClearedByWrite& cleared, const QString& fileName) const;
  // Tells the user, before `fileName` is opened, of saves of it that were
  // cut off and where the list as it was before each is kept, and lets
  // them open the newest copy as the list, remove the copies, or go on.
  // Returns the copy to open instead of the file; empty for the file.
  std::string AskAboutCutOffSaves(const QString& fileName) const;
  // The question before a save overwrites `fileName`, which another program
  // changed since the list was opened from it or saved to it. True: overwrite.
  bool MayOverwriteChangedFile(const QString& fileName) const;
  // Keeps the page area below the search panel while the panel is on screen.
  void KeepClearOfSearchPanel();
  // The search panel's controls take the focus (by Tab, accelerator or the
  // program) only while the panel is on screen; the focus in a panel that
  // leaves the screen goes to the TV grid of the page on top.
  void KeepSearchPanelInReachOnScreen();
  // Tab runs through the controls in reading order: the search panel, the
  // page tabs, the columns of the page on top left to right (each top to
  // bottom), the version text.
  void SetTabOrder();
  // The texts of the views' and the unsaved-edits question's tables in the
  // current interface language.
  QString Text(ListViewText key) const;
  QString Text(UnsavedEditsText key) const;
  QString Text(KeptCopyText key) const;
  // The four channel views, in the order the grids are filled.
  std::array<ChannelView*, 4> ChannelViews() { return {&kanView, &radView, &kanttView, &radttView}; }
  // The view that shows `channel`; null for a channel in neither list.
  ChannelView* ViewOf(const listcore::TChannelSlot& channel);
  // Gives each view its components once the window has built them.
  void AttachChannelViews();
  // A right press on row ARow of the view's grid: a data row becomes the
  // current row, as a left click makes it, unless range deletion is on and
  // the row is one of the selected rows, which then all stay selected.
  void PointChannelRow(ChannelView& view, int ARow);
  // Row moves and deletes on one channel view.
  void MoveChannelRow(ChannelView& view, int FromIndex, int ToIndex);
  void RebuildRowMaps();
  void DeleteChannelRows(ChannelView& view);
  // What the keys on the grids share (mainwindowgridkeys.cpp): Delete on a
  // channel grid, and Escape in a grid of the filtered view; each handler
  // consumes the key it uses and leaves the others.
  void DeleteKeyDown(const ChannelView& view, int& Key, platform::ui::TShiftState Shift);
  void FullViewKeyDown(int& Key, platform::ui::TShiftState Shift);
  // Filters: switching the view, its headers and adding one channel row.
  void EnterFilteredView();
  void LeaveFilteredView();
  // Row moving and the delete items back, ViewFiltered cleared; the grids are the caller's.
  void ClearFilteredState();
  void ResetFilterHeaders();
  // The satellite grid's all-data header: a satellite or transponder view is shown.
  bool AllDataHeaderShown() const;
  // A favourite group's channels are shown.
  bool FavouriteViewShown() const;
  // The caption panels of kan and rad over the rows a filter shows; kept
  // for a language switch while the filter is shown.
  void FilteredChannelCaptions(int tvRows, int radioRows);
  // The channel grids' name header while `group`'s channels are shown.
  QString FavouriteGroupHeader(int group) const;
  // The name header of kan and rad: the group's while a group is shown.
  void SetChannelNameHeaders();
  // Row moving in the channel grids: off while range deletion is on, and in
  // kan and rad while a filter is shown; range selection with range deletion.
  void UpdateGridOptions();
  // Escape in the search panel: the panel goes as the menu's toggle puts it
  // away, and the focus goes back to the grid it searched (kan when it
  // searched none), with that grid's page on top.
  void SearchPanelEscape();
  // The information memo for row ARow of kan or rad; the memo follows that grid from now on.
  void ShowChannelInfo(const ChannelView& view, int ARow);
  // Cell (ACol, ARow) of kan or rad is being selected: the memo shows its
  // channel, and the grid becomes where the user stands unless the
  // keyboard only came into it, which selects its current cell again.
  void ChannelCellSelected(const ChannelView& view, int ACol, int ARow);
  // After kan and rad were refilled: the memo shows the current row of
  // `followed`, the grid it followed before the refill (whose selection
  // moves during the refill do not count), or nothing when it followed none;
  // `followed` is where the user stands from now on.
  void ShowFollowedChannelInfo(const ChannelView* followed);
  // Where the user stands in kan and rad while a filter comes or goes: the
  // channel of each grid's current row (slot; 0: none) and the grid the
  // memo follows: the one the keyboard is in, else the one the user last
  // chose a channel in.
  struct ChannelPlaces {
    std::uint32_t tvSlot = 0;
    std::uint32_t radioSlot = 0;
    const ChannelView* memoFollows = nullptr;
  };
  ChannelPlaces SaveChannelPlaces() const;
  // After kan and rad were refilled: each grid stands on its channel again,
  // scrolled into view, when it still shows it, on its first row otherwise;
  // the memo shows the current row of the grid it follows.
  void RestoreChannelPlaces(const ChannelPlaces& places);
  // Makes the row of the view's grid that shows the channel in `slot` the
  // current one, on screen; the first row when the grid does not show it.
  void StandOnChannel(const ChannelView& view, std::uint32_t slot);
  // Writes the memo of shownChannelInfo_ with the current language's labels;
  // empty when it shows no channel.
  void WriteChannelInfo();
  // A newly shown list, from a file or the receiver, starts where a new
  // window starts: the satellite page in front, every grid at its first
  // row, scrolled to the top, the memo empty and the focus in the TV grid.
  void ShowListFromStart();

  listcore::ListModel& model_;
  // Qt's own texts in the interface language.
  QtTranslation qtTranslation_;
  // The page that was on top until HideListViews took its tab away.
  controls::TProTabSheet* pageUnderHiddenViews_ = nullptr;
  // What the shown filter put into kan and rad, and its favourite group.
  int filteredTvRows_ = 0;
  int filteredRadioRows_ = 0;
  int filteredGroup_ = 0;
  // What the information memo shows of a channel, apart from the labels,
  // which follow the interface language.
  struct ChannelInfo {
    QString name;
    QStringList data;  // the PID and service lines
    QString satellite;
  };
  std::optional<ChannelInfo> shownChannelInfo_;
  // The grid whose selected row the memo shows: kan or rad, whichever was
  // selected last; none while the memo has shown no channel of this list.
  const ChannelView* memoView_ = nullptr;
  // The grid of kan and rad in which the user last chose a channel; a grid
  // the keyboard only passed through on its way elsewhere does not count.
  const ChannelView* placeView_ = nullptr;
};

// The window's texts, one lookup per table, here beside each other so that
// every file of the window reads them without calling into another.
inline QString TForm1::Text(MainText key) const { return editor::Text(key, model_.UILanguage, model_.UnscrambleKey); }
inline QString TForm1::Text(ListViewText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}
inline QString TForm1::Text(UnsavedEditsText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}
inline QString TForm1::Text(KeptCopyText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}

}  // namespace editor
