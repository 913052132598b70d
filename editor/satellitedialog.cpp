#include "editor/satellitedialog.h"

#include <QShowEvent>

#include "grid/prostringgrid.h"
#include "listcore/fieldedits.h"

namespace editor {
namespace {

// The input combo: items 0..3 are inputs A..D (1..4), item 4 ("brak") none.
constexpr int kNoInputItem = 4;
constexpr int kItemCount = 5;
// The satellite grid's columns of the name and the position.
constexpr int kNameCol = 1;
constexpr int kPositionCol = 2;

}  // namespace

Tesat::Tesat(listcore::ListModel& model, grid::TProStringGrid& sate) : model_(model), sate_(sate) {
  setObjectName(QStringLiteral("esat"));
  setWindowTitle(QStringLiteral("Satelita"));
  setModal(true);
  setFixedSize(260, 130);
  background = new controls::TMMJPanel(this);
  background->setGeometry(0, 0, width(), height());
  Label1 = new QLabel(QStringLiteral(" DiSEqC :"), background);
  Label1->setGeometry(16, 14, 228, 18);
  dise = new controls::TComboBoxEditor(background);
  dise->setObjectName(QStringLiteral("dise"));
  dise->Items() = {QStringLiteral("DiSEqC A"), QStringLiteral("DiSEqC B"), QStringLiteral("DiSEqC C"),
                   QStringLiteral("DiSEqC D"), QStringLiteral("brak")};
  dise->SetItemIndex(0);
  // The input is picked, never typed: OK stores the chosen item.
  dise->SetStyle(controls::TDropDownStyle::dsDropDownList);
  dise->setGeometry(16, 40, 120, 21);
  nap12 = new controls::TEwCheckBox(background);
  nap12->setObjectName(QStringLiteral("nap12"));
  nap12->SetCaption(QStringLiteral("12V"));
  nap12->setGeometry(160, 40, 80, 20);
  uok = new controls::TSwareCtl(background);
  uok->setObjectName(QStringLiteral("uok"));
  uok->SetCaption(QStringLiteral("Akceptuj"));
  uok->setGeometry(16, 84, 100, 30);
  uok->OnClick = [this](QObject*) { uokClick(); };
  uok->SetDefault(true);
  ucl = new controls::TSwareCtl(background);
  ucl->setObjectName(QStringLiteral("ucl"));
  ucl->SetCaption(QStringLiteral("Wyjdz"));
  ucl->setGeometry(144, 84, 100, 30);
  ucl->OnClick = [this](QObject*) { uclClick(); };
}

const listcore::TSatelliteRec* Tesat::Satellite() const {
  if (SateClickRow < 1 || SateClickRow > listcore::ListModel::SatelliteCount) return nullptr;
  return &model_.Satellites[static_cast<std::size_t>(SateClickRow - 1)];
}

void Tesat::FormShow() {
  const listcore::TSatelliteRec* satellite = Satellite();
  if (!satellite) return;
  const int row = SateClickRow;
  // 1. The satellite's name as the caption; its name and position selected.
  sate_.SelectRange(kNameCol, kNameCol, row, row);
  const QString name = sate_.Cells(kNameCol, row);
  sate_.SelectRange(kNameCol, kPositionCol, row, row);
  Label1->setText(name);
  // 2. The input; codes 5..7 name no item and leave the combo as it was.
  const int input = satellite->DiseqcInput();
  if (input == listcore::TSatelliteRec::NoDiseqcInput) dise->SetItemIndex(kNoInputItem);
  else if (input <= listcore::TSatelliteRec::LastDiseqcInput) dise->SetItemIndex(input - 1);
  // 3. 12 V, on only as bits 5-7 = 001.
  nap12->SetChecked(satellite->TwelveVoltBits() == listcore::TSatelliteRec::TwelveVoltOnBits);
}

void Tesat::uokClick() {
  if (const listcore::TSatelliteRec* satellite = Satellite()) {
    const int item = dise->ItemIndex();
    // With no item chosen the input the satellite had stays.
    const bool chosen = item >= 0 && item < kItemCount && item < dise->Items().size();
    const int input = !chosen ? satellite->DiseqcInput() : item == kNoInputItem ? 0 : item + 1;
    // The satellite and the input are the dialog's own: the edit takes them.
    static_cast<void>(listcore::SetSatelliteSwitch(model_, static_cast<std::uint32_t>(SateClickRow), nap12->Checked(),
                                                   static_cast<std::uint8_t>(input)));
  }
  done(QDialog::Accepted);
}

void Tesat::uclClick() { done(QDialog::Rejected); }

void Tesat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

}  // namespace editor
