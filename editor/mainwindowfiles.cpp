// Opening, saving and importing lists. The model side reads, checks and
// writes the files; the window picks the file, tells the user what came of
// it and shows the list. A cancelled, refused or failed command leaves the
// window as it was, so a list that was shown stays shown.
#include <QFile>
#include <QLineEdit>
#include <utility>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindow.h"
#include "listcore/foreignlist.h"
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

// The message text followed by the system's reason on a line of its own.
QString WithReason(const QString& text, const std::string& reason) {
  return text + QLatin1Char('\n') + QString::fromLocal8Bit(reason);
}

}  // namespace

void TForm1::Otworz1Click() {
  if (!MayLeaveShownList()) return;
  OpenDialog1.Filter = Text(MainText::ListFileType) + QLatin1String(kListFilePattern);
  model_.StreamHoldsImage = false;
  const QString shown = OpenDialog1.FileName;
  OpenDialog1.FileName.clear();
  if (!OpenDialog1.Execute(this)) {
    OpenDialog1.FileName = shown;
    platform::ui::ShowMessage(Text(MainText::OpenNoFileChosen));
    return;
  }
  if (!LoadListImage(OpenDialog1.FileName)) {
    OpenDialog1.FileName = shown;
    return;
  }
  pagecontrol1->SetActivePageIndex(0);
}

void TForm1::ShowLoadRefusal(const listcore::LoadResult& result) {
  switch (result.status) {
    case listcore::LoadStatus::Loaded: return;
    case listcore::LoadStatus::CannotRead:
      platform::ui::ShowMessage(WithReason(Text(MainText::CannotRead), result.error));
      return;
    case listcore::LoadStatus::WrongSize: platform::ui::ShowMessage(Text(MainText::WrongSize)); return;
    default:
      // Every other refusal is a damaged list (listcore::IsDamagedList); none
      // may pass without a word.
      platform::ui::ShowMessage(Text(MainText::DamagedList));
      return;
  }
}

bool TForm1::LoadListImage(const QString& fileName) {
  const listcore::LoadResult result = listcore::LoadListImage(model_, LocalPath(fileName));
  if (!result.Loaded()) {
    ShowLoadRefusal(result);
    return false;
  }
  Edit1->setText(QString::fromStdString(platform::DecodeCentralEuropean(result.versionText)));
  EndFilteredViewForLoad();
  OpenDialog1.FileName = fileName;
  SetWindowCaption();
  Zapisz1->SetEnabled(true);
  PCOdbiornik1->SetEnabled(true);

  FillSatelliteGrid();
  FillTransponderGrid();
  FillTerrTransponderGrid();
  FillFavouriteGrids();
  FillChannelGrids();

  ShowListViews();
  return true;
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

void TForm1::Zapisz1Click() { SaveCurrentList(); }

bool TForm1::SaveCurrentList() {
  SaveDialog1.DefaultExt = QStringLiteral("bin");
  SaveDialog1.Filter = Text(MainText::SaveFileType) + QLatin1String(kListFilePattern);
  SaveDialog1.OverwritePrompt = true;
  SaveDialog1.FileName.clear();
  if (!model_.SaveForTransfer && !SaveDialog1.Execute(this)) {
    platform::ui::ShowMessage(Text(MainText::SaveNoFileChosen));
    return false;
  }
  const QString fileName = model_.SaveForTransfer ? QString() : SaveDialog1.FileName;

  const listcore::SaveResult result = listcore::SaveListImage(model_, LocalPath(fileName));
  switch (result.status) {
    case listcore::SaveStatus::Saved: break;
    case listcore::SaveStatus::NothingLoaded: platform::ui::ShowMessage(Text(MainText::NothingLoaded)); return false;
    case listcore::SaveStatus::TooLarge: platform::ui::ShowMessage(Text(MainText::SaveTooLarge)); return false;
    case listcore::SaveStatus::CannotWrite:
      platform::ui::ShowMessage(WithReason(Text(MainText::CannotWrite), result.error));
      return false;
  }
  // What the user sees is what was written: the file (or, for a send, the
  // stream) is loaded again and checked on the way.
  const QString shownFileName = OpenDialog1.FileName;
  if (!LoadListImage(fileName)) return false;
  // A send reloads the list from the stream, but it is still the list of the
  // file it was opened from: the caption, the print title and the next save
  // keep naming that file.
  if (model_.SaveForTransfer) {
    OpenDialog1.FileName = shownFileName;
    SetWindowCaption();
  }
  return true;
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
      platform::ui::ShowMessage(WithReason(Text(MainText::CannotRead), result.error));
      return;
    case listcore::ImportStatus::WrongSize: platform::ui::ShowMessage(Text(MainText::WrongSize)); return;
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

}  // namespace editor
