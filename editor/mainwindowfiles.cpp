// Opening, saving and importing lists, showing and hiding the views of a
// list, and the question before unsaved edits would be lost. The model side
// reads, checks and writes the files; the window picks the file, tells the
// user what came of it and shows the list. A cancelled, refused or failed
// command leaves the window as it was, so a list that was shown stays shown.
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindow.h"
#include "editor/systemtexts.h"
#include "grid/prostringgrid.h"
#include "listcore/filestore.h"
#include "listcore/foreignlist.h"
#include "listcore/keptcopies.h"
#include "listcore/listsave.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/messagebox.h"

namespace editor {
namespace {

// The open and save dialogs' file pattern, after the language's name of the type.
constexpr const char* kListFilePattern = "|*.bin";
constexpr const char* kForeignListFilter = "Lista Mediasat|*.rcu;*.bin";
// The system's own answers to a foreign list it cannot import.
constexpr const char* kSecondLayoutMessage = "1530";
constexpr const char* kUnknownLayoutMessage = "Nieznany format pliku";

std::string LocalPath(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

// Whether the save wrote nothing as the file no longer holds what it should.
bool FoundChanged(const listcore::SaveResult& result) {
  return result.status == listcore::SaveStatus::NotWritten &&
         result.file.status == listcore::FileWriteStatus::ChangedOnDisk;
}

QString Quoted(const QString& fileName) { return QLatin1Char('"') + fileName + QLatin1Char('"'); }

// A path of the list core, in the system's encoding, quoted.
QString QuotedLocal(const std::string& path) { return Quoted(QFile::decodeName(QByteArray::fromStdString(path))); }

// The message text followed, on a line of its own, by the file.
QString Naming(const QString& text, const QString& file) { return text + QLatin1Char('\n') + file; }

// The message text followed, on a line of its own, by the file and the
// system's reason in the interface language.
QString WithReason(const QString& text, const QString& file, int errorNumber, int language) {
  return Naming(text, file) + QStringLiteral(": ") + SystemErrorText(errorNumber, language);
}

// The file a save was to write, quoted as the messages name it. A symbolic
// link is saved through: the file it leads to (`target`) is named too, so
// a link into a folder that is gone, or onto a pipe, says where it leads.
QString SaveTargetNamed(const QString& fileName, const std::string& target) {
  QString file = Quoted(fileName);
  if (target != LocalPath(fileName))
    file += QStringLiteral(" \u2192 ") + Quoted(QFile::decodeName(QByteArray::fromStdString(target)));
  return file;
}

}  // namespace

void TForm1::Otworz1Click() {
  if (!MayLeaveShownList()) return;
  OpenDialog1.Filter = Text(MainText::ListFileType) + QLatin1String(kListFilePattern);
  model_.StreamHoldsImage = false;
  const QString shown = OpenDialog1.FileName;
  // The next list most likely lies beside the shown one; with none shown,
  // the dialog starts where a file was last chosen.
  OpenDialog1.InitialDir = shown.isEmpty() ? QString() : QFileInfo(shown).absolutePath();
  OpenDialog1.FileName.clear();
  if (!OpenDialog1.Execute(this)) {
    OpenDialog1.FileName = shown;
    platform::ui::ShowMessage(Text(MainText::OpenNoFileChosen));
    return;
  }
  const std::string keptCopy = AskAboutCutOffSaves(OpenDialog1.FileName);
  bool loaded = false;
  if (keptCopy.empty()) {
    loaded = LoadListImage(OpenDialog1.FileName);
  } else {
    const listcore::LoadResult result = LoadAndShowList(OpenDialog1.FileName, keptCopy);
    loaded = result.Loaded();
    if (!loaded)
      platform::ui::ShowMessage(LoadRefusalText(result, QFile::decodeName(QByteArray::fromStdString(keptCopy))));
  }
  if (!loaded) {
    OpenDialog1.FileName = shown;
    return;
  }
  ShowListFromStart();
}

void TForm1::ShowListFromStart() {
  pagecontrol1->SetActivePageIndex(0);
  // Where a grid of a new window stands: its first scrollable cell current
  // and alone selected (a row-select grid's selection spans the row), in
  // the top left corner. Set without asking the cell, as no click chose it.
  for (grid::TProStringGrid* g : {sate, tp, ulu, kan, rad, kantt, radtt, tpt, ulu1}) {
    const int col = g->FixedCols(), row = g->FixedRows();
    const bool rowSelect = g->Options().Contains(platform::ui::TGridOption::goRowSelect);
    g->SetSelection({rowSelect ? g->ColCount() - 1 : col, row, col, row});
    g->SetTopRow(row);
    g->SetLeftCol(col);
  }
  ShowFollowedChannelInfo(nullptr);
  // The keyboard starts in the TV grid, as the user sees it. Left alone, the
  // window would give the focus, once it is active again after the file or
  // receive dialog, to whatever comes first in its Tab chain.
  kan->setFocus(Qt::OtherFocusReason);
  // Entering the grid shows its row in the memo; a grid that had the focus
  // already is not entered again.
  if (kan->hasFocus()) ShowFollowedChannelInfo(&kanView);
}

QString TForm1::LoadRefusalText(const listcore::LoadResult& result, const QString& fileName) const {
  switch (result.status) {
    case listcore::LoadStatus::Loaded: return QString();
    case listcore::LoadStatus::CannotRead:
      if (result.errorNumber == ELOOP && listcore::LinksToItself(LocalPath(fileName)))
        return Naming(Text(MainText::LinkToItself), Quoted(fileName));
      return WithReason(Text(MainText::CannotRead), Quoted(fileName), result.errorNumber, model_.UILanguage);
    case listcore::LoadStatus::WrongSize: return Text(MainText::WrongSize);
    case listcore::LoadStatus::NotRegularFile: return Naming(Text(MainText::NotRegularFile), Quoted(fileName));
    default:
      // Every other refusal is a damaged list (listcore::IsDamagedList); none
      // may pass without a word.
      return Text(MainText::DamagedList);
  }
}

bool TForm1::LoadListImage(const QString& fileName) {
  const listcore::LoadResult result = LoadAndShowList(fileName);
  if (!result.Loaded()) platform::ui::ShowMessage(LoadRefusalText(result, fileName));
  return result.Loaded();
}

listcore::LoadResult TForm1::LoadAndShowList(const QString& fileName, const std::string& keptCopy) {
  const listcore::LoadResult result = keptCopy.empty() ? listcore::LoadListImage(model_, LocalPath(fileName))
                                                       : listcore::LoadKeptCopy(model_, keptCopy);
  if (!result.Loaded()) return result;
  Edit1->setText(QString::fromStdString(platform::DecodeCentralEuropean(result.versionText)));
  EndFilteredViewForLoad();
  OpenDialog1.FileName = fileName;
  SetWindowCaption();
  Zapisz1->SetEnabled(true);
  PCOdbiornik1->SetEnabled(true);

  const ChannelView* memoFollows = memoView_;
  FillSatelliteGrid();
  FillTransponderGrid();
  FillTerrTransponderGrid();
  FillFavouriteGrids();
  FillChannelGrids();
  // A save reloads the list it wrote, which ends a filter: the memo shows
  // the channel that now stands in its grid's current row.
  ShowFollowedChannelInfo(memoFollows);

  ShowListViews();
  return result;
}

void TForm1::HideListViews() {
  pagecontrol1->hide();
  wersja->hide();
  psz->hide();
  Drukuj1->SetEnabled(false);
  // Without its tab the satellite page cannot stay on top; the page that was
  // comes back with the views.
  controls::TProTabSheet* const onTop = pagecontrol1->ActivePage();
  TabSheet1->SetTabVisible(false);
  if (pagecontrol1->ActivePage() != onTop) pageUnderHiddenViews_ = onTop;
}

void TForm1::ShowListViews() {
  wersja->show();
  psz->show();
  pagecontrol1->show();
  pagecontrol1->setEnabled(true);
  Drukuj1->SetEnabled(true);
  TabSheet1->SetTabVisible(true);
  if (pageUnderHiddenViews_) pagecontrol1->SetActivePage(std::exchange(pageUnderHiddenViews_, nullptr));
}

// The shown list's own file is what the user most likely saves to (replacing
// it is asked first); a received list has none, and nothing is offered.
void TForm1::Zapisz1Click() { SaveCurrentList(OpenDialog1.FileName); }

bool TForm1::SaveCurrentList(const QString& proposedFile) {
  SaveDialog1.DefaultExt = QStringLiteral("bin");
  SaveDialog1.Filter = Text(MainText::SaveFileType) + QLatin1String(kListFilePattern);
  SaveDialog1.OverwritePrompt = true;
  SaveDialog1.FileName = proposedFile;
  if (!model_.SaveForTransfer && !SaveDialog1.Execute(this)) {
    platform::ui::ShowMessage(Text(MainText::SaveNoFileChosen));
    return false;
  }
  const QString fileName = model_.SaveForTransfer ? QString() : SaveDialog1.FileName;

  listcore::SaveResult result = listcore::SaveListImage(model_, LocalPath(fileName));
  // The save compares the file with what it held when the list was opened
  // or saved, just before it writes. What another program put there is
  // overwritten only when the user says so, and only as the user was asked
  // about it: a change made while the question was open is asked again.
  while (FoundChanged(result)) {
    if (!MayOverwriteChangedFile(fileName)) return false;
    const listcore::FileContent seen = std::move(result.file.found);
    result = listcore::SaveListImage(model_, LocalPath(fileName), &seen);
  }
  if (!result.Saved()) {
    platform::ui::ShowMessage(SaveRefusalText(result, fileName));
    return false;
  }
  if (model_.SaveForTransfer) {
    // A send reloads the list from the stream, but it is still the list of
    // the file it was opened from: the caption, the print title and the
    // next save keep naming that file.
    const QString shownFileName = OpenDialog1.FileName;
    if (!LoadListImage(fileName)) return false;
    OpenDialog1.FileName = shownFileName;
    SetWindowCaption();
    return true;
  }
  ShowSavedList(fileName);
  TellWhatTheWriteCleared(result.file.cleared, fileName);
  return true;
}

void TForm1::TellWhatTheWriteCleared(const listcore::ClearedByWrite& cleared, const QString& fileName) const {
  if (cleared.setUserId || cleared.setGroupId)
    platform::ui::ShowMessage(Naming(Text(MainText::SavedSetIdCleared), Quoted(fileName)));
  if (cleared.capability) platform::ui::ShowMessage(Naming(Text(MainText::SavedCapabilityCleared), Quoted(fileName)));
}

QString TForm1::SaveRefusalText(const listcore::SaveResult& result, const QString& fileName) const {
  switch (result.status) {
    case listcore::SaveStatus::Saved: return QString();
    case listcore::SaveStatus::NothingLoaded: return Text(MainText::NothingLoaded);
    case listcore::SaveStatus::TooLarge: return Text(MainText::SaveTooLarge);
    case listcore::SaveStatus::FailsOwnCheck:
      return WithReason(Text(MainText::CannotWrite), Quoted(fileName), EIO, model_.UILanguage);
    case listcore::SaveStatus::NotWritten: break;
  }
  return FileNotWrittenText(result.file, fileName);
}

QString TForm1::FileNotWrittenText(const listcore::FileWriteResult& file, const QString& fileName) const {
  using listcore::FileWriteStatus;
  const int language = model_.UILanguage;
  const QString target = SaveTargetNamed(fileName, file.target);
  // What stands in the way is named, and what the failed save left is told.
  switch (file.status) {
    case FileWriteStatus::Written:
    case FileWriteStatus::ChangedOnDisk: return QString();
    case FileWriteStatus::LinksToItself: return Naming(Text(MainText::LinkToItself), Quoted(fileName));
    case FileWriteStatus::NotRegularFile: return Naming(Text(MainText::NotRegularFile), target);
    case FileWriteStatus::WriteProtected: return Naming(Text(MainText::WriteProtected), target);
    case FileWriteStatus::BeingSaved: return Naming(Text(MainText::BeingSaved), target);
    case FileWriteStatus::KeptCopyNotWritten:
      return WithReason(Text(MainText::KeptCopyNotWritten), QuotedLocal(file.keptCopyFolder), file.errorNumber,
                        language);
    case FileWriteStatus::KeptCopyFolderNotPrivate:
      return Naming(Text(KeptCopyText::FolderNotPrivate), QuotedLocal(file.keptCopyFolder));
    case FileWriteStatus::NoKeptCopyFolder: return Text(KeptCopyText::NoFolder);
    case FileWriteStatus::UndoneCopyLeft:
      return WithReason(Text(KeptCopyText::UndoneCopyLeft), target, file.errorNumber, language) + QLatin1Char('\n') +
             QuotedLocal(file.keptCopy);
    case FileWriteStatus::FolderTakesNoNewFile:
      return WithReason(Text(MainText::FolderRefusesNewFile), QuotedLocal(file.folder), file.errorNumber, language);
    case FileWriteStatus::NotUndone:
      return WithReason(Text(MainText::WriteCutOff), target, file.errorNumber, language) + QStringLiteral("\n\n") +
             Naming(Text(MainText::KeptCopyIn), QuotedLocal(file.keptCopy));
    case FileWriteStatus::LeftoverNotRemoved:
      return WithReason(Text(MainText::LeftoverNotRemoved), target, file.errorNumber, language) + QLatin1Char('\n') +
             QuotedLocal(file.leftover);
    case FileWriteStatus::CannotWrite: break;
  }
  return WithReason(Text(MainText::CannotWrite), target, file.errorNumber, language);
}

void TForm1::ShowSavedList(const QString& fileName) {
  // What the user sees is what was written: the window takes the list from
  // the bytes the save wrote (checked again on the way), and the file is
  // read back and compared with them. Another program may have put another
  // list there since; the window keeps the one it saved all the same, under
  // the saved file's name.
  const listcore::ReadBackResult back = listcore::ReadBackSavedFile(model_, LocalPath(fileName));
  model_.StreamHoldsImage = true;
  const listcore::LoadResult shown = LoadAndShowList(fileName);
  if (!shown.Loaded()) {
    model_.StreamHoldsImage = false;
    platform::ui::ShowMessage(LoadRefusalText(shown, fileName));
    return;
  }
  switch (back.status) {
    case listcore::ReadBackStatus::Same: return;
    case listcore::ReadBackStatus::CannotRead:
      platform::ui::ShowMessage(
          WithReason(Text(MainText::SavedNotReadBack), Quoted(fileName), back.errorNumber, model_.UILanguage));
      return;
    case listcore::ReadBackStatus::Differs:
      platform::ui::ShowMessage(Naming(Text(MainText::SavedButChanged), Quoted(fileName)));
      return;
  }
}

std::string TForm1::AskAboutCutOffSaves(const QString& fileName) const {
  const std::vector<std::string> kept = listcore::KeptCopiesOf(LocalPath(fileName));
  if (kept.empty()) return std::string();
  QString where;
  for (const std::string& copy : kept) where += QLatin1Char('\n') + QuotedLocal(copy);
  enum Answer { OpenCopy, RemoveCopies, GoOn };
  using platform::ui::AnswerRole;
  // Enter opens the newest copy, which loses nothing: the file stays as it
  // is, and so does the copy until the list is saved. Esc leaves both.
  const int answer = platform::ui::AskQuestion(Naming(Text(MainText::SaveCutOffFound), Quoted(fileName)) +
                                                   QStringLiteral("\n\n") + Text(MainText::KeptCopyIn) + where,
                                               Text(KeptCopyText::CutOffDetail),
                                               {{Text(KeptCopyText::OpenCopyAnswer), AnswerRole::Accept},
                                                {Text(KeptCopyText::RemoveCopyAnswer), AnswerRole::Destructive},
                                                {Text(KeptCopyText::GoOnAnswer), AnswerRole::Reject}},
                                               OpenCopy);
  if (answer == OpenCopy) return kept.back();
  if (answer == RemoveCopies)
    for (const std::string& copy : kept)
      if (!listcore::RemoveKeptCopy(copy))
        platform::ui::ShowMessage(
            WithReason(Text(KeptCopyText::CopyNotRemoved), QuotedLocal(copy), errno, model_.UILanguage));
  return std::string();
}

bool TForm1::MayOverwriteChangedFile(const QString& fileName) const {
  enum Answer { Yes, No };
  using platform::ui::AnswerRole;
  // No is the answer Enter gives: another program's work is not lost by a hasty key.
  return platform::ui::AskQuestion(
             Naming(Text(MainText::ChangedOnDiskQuestion), Quoted(fileName)), Text(MainText::ChangedOnDiskDetail),
             {{Text(MainText::YesAnswer), AnswerRole::Accept}, {Text(MainText::NoAnswer), AnswerRole::Reject}},
             No) == Yes;
}

void TForm1::Import1Click() {
  OpenDialog1.Filter = QString::fromLatin1(kForeignListFilter);
  const QString shown = OpenDialog1.FileName;
  OpenDialog1.FileName.clear();
  const bool chosen = OpenDialog1.Execute(this);
  const QString fileName = OpenDialog1.FileName;
  // The dialog's name stays the name of the list shown.
  OpenDialog1.FileName = shown;
  if (!chosen) {
    platform::ui::ShowMessage(Text(MainText::OpenNoFileChosen));
    return;
  }

  const listcore::ImportResult result = listcore::ImportForeignList(model_, LocalPath(fileName));
  switch (result.status) {
    case listcore::ImportStatus::Imported: break;
    case listcore::ImportStatus::CannotRead:
      platform::ui::ShowMessage(
          WithReason(Text(MainText::CannotRead), Quoted(fileName), result.errorNumber, model_.UILanguage));
      return;
    case listcore::ImportStatus::WrongSize: platform::ui::ShowMessage(Text(MainText::WrongSize)); return;
    case listcore::ImportStatus::NotRegularFile:
      platform::ui::ShowMessage(Naming(Text(MainText::NotRegularFile), Quoted(fileName)));
      return;
    case listcore::ImportStatus::SecondLayout:
      platform::ui::ShowMessage(QString::fromLatin1(kSecondLayoutMessage));
      return;
    case listcore::ImportStatus::UnknownLayout:
      platform::ui::ShowMessage(QString::fromLatin1(kUnknownLayoutMessage));
      return;
    case listcore::ImportStatus::NotRead: return;
  }
  pagecontrol1->setEnabled(true);
  pagecontrol1->show();
  TabSheet1->SetTabVisible(true);
  Drukuj1->SetEnabled(true);
  FillSatelliteGrid();
  FillTransponderGrid();
}

// The question before unsaved edits would be lost: Exit, the close box, Open
// and a receive replace or drop the shown list, so while it holds edits that
// no file has, the user chooses to save them, to let them go, or to stay.
bool TForm1::MayLeaveShownList() {
  if (!listcore::HoldsUnsavedEdits(model_)) return true;
  enum Answer { Save, Discard, Cancel };
  using platform::ui::AnswerRole;
  const int answer = platform::ui::AskQuestion(Text(UnsavedEditsText::Question), Text(UnsavedEditsText::Detail),
                                               {{Text(UnsavedEditsText::SaveAnswer), AnswerRole::Accept},
                                                {Text(UnsavedEditsText::DiscardAnswer), AnswerRole::Destructive},
                                                {Text(UnsavedEditsText::CancelAnswer), AnswerRole::Reject}},
                                               Save);
  switch (answer) {
    // The edits belong to the shown list: its own file is offered, as File > Save does.
    case Save: return SaveCurrentList(OpenDialog1.FileName);
    case Discard: return true;
    default: return false;
  }
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!MayLeaveShownList()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace editor
