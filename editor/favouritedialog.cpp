#include "editor/favouritedialog.h"

#include <QShowEvent>
#include <utility>

#include "editor/favouritedialogtexts.h"
#include "editor/listnames.h"
#include "grid/prostringgrid.h"
#include "listcore/fieldedits.h"
#include "platform/ui/messagebox.h"

namespace editor {
namespace {

constexpr int kNameMaxLength = 15;
// The favourites grids' column of the group names.
constexpr int kGroupNameCol = 1;

}  // namespace

TFulubione::TFulubione(listcore::ListModel& model, FavouriteGroupViews views, SaveCommand save)
    : model_(model), views_(views), save_(std::move(save)) {
  setObjectName(QStringLiteral("Fulubione"));
  setWindowTitle(QStringLiteral("Ulubione"));
  setModal(true);
  setFixedSize(300, 120);
  background = new controls::TMMJPanel(this);
  background->setGeometry(0, 0, width(), height());
  Label1 = new QLabel(QStringLiteral("Ulubione - nazwa:"), background);
  Label1->setGeometry(16, 14, 268, 18);
  uEdit = new QLineEdit(background);
  uEdit->setObjectName(QStringLiteral("uEdit"));
  uEdit->setMaxLength(kNameMaxLength);
  uEdit->setGeometry(16, 36, 268, 21);
  uok = new controls::TSwareCtl(background);
  uok->setObjectName(QStringLiteral("uok"));
  uok->SetCaption(QStringLiteral("Akceptuj"));
  uok->setGeometry(36, 74, 100, 30);
  uok->OnClick = [this](QObject*) { uokClick(); };
  uok->SetDefault(true);
  ucl = new controls::TSwareCtl(background);
  ucl->setObjectName(QStringLiteral("ucl"));
  ucl->SetCaption(QStringLiteral("Wyjdz"));
  ucl->setGeometry(164, 74, 100, 30);
  ucl->OnClick = [this](QObject*) { uclClick(); };
}

void TFulubione::FormShow() {
  // 1. The texts by language.
  const auto text = [this](FavouriteText key) { return Text(key, model_.UILanguage, model_.UnscrambleKey); };
  Label1->setText(text(FavouriteText::NameLabel));
  setWindowTitle(text(FavouriteText::Title));
  uok->SetCaption(text(FavouriteText::OkButton));
  ucl->SetCaption(text(FavouriteText::CancelButton));
  // 2. The clicked group's row selected and made current in both grids.
  const int row = views_.clickRow;
  views_.ulu.SelectRows(row, 1);
  views_.ulu1.SelectRows(row, 1);
  // 3. Its name.
  uEdit->setText(views_.ulu.Cells(kGroupNameCol, row));
}

void TFulubione::uokClick() {
  // A name the user did not edit stays as the list holds it, all 16 bytes
  // and whatever they are, of which the edit shows 15. Only an edited name
  // is checked and written, as the edit shows it.
  if (!uEdit->isModified()) {
    done(QDialog::Accepted);
    save_.Enable();
    return;
  }
  const QString name = uEdit->text();
  const ListNameBytes encoded = EncodeListName(name);
  if (!encoded.ok()) {
    const int language = model_.UILanguage;
    platform::ui::ShowMessage(Text(FavouriteText::NameNotStorable, language, model_.UnscrambleKey)
                                  .arg(RefusedCharacterText(*encoded.refused, language, model_.UnscrambleKey)));
    uEdit->setFocus();
    return;
  }
  // 1. Both grids.
  const int row = views_.clickRow;
  views_.ulu.SetCells(kGroupNameCol, row, name);
  views_.ulu1.SetCells(kGroupNameCol, row, name);
  // 2. The dialog closes; the handler goes on.
  done(QDialog::Accepted);
  // 3. The name of the group in the current row of ulu, zero after its last
  // character; the edit refuses a row that names no group.
  const int group = views_.ulu.CurrentRealRow();
  if (group >= 1)
    static_cast<void>(listcore::SetFavouriteName(model_, static_cast<std::uint32_t>(group), encoded.bytes));
  // 4. The list holds an edit now.
  save_.Enable();
  if (views_.renamed) views_.renamed();
}

void TFulubione::uclClick() { done(QDialog::Rejected); }

void TFulubione::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

}  // namespace editor
