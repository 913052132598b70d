/*
 * Edits a satellite's DiSEqC input and 12 V switch, both packed in byte 3 of the satellite record
 * that SateClickRow picks. Each time the program shows the dialog, FormShow selects that
 * satellite's row in the sate grid and reads the byte into the combo and the check box. Akceptuj
 * packs them back into the byte and closes the dialog; Wyjdz closes without writing.
 */
#include "editor/edysat.h"

#include <QShowEvent>

#include "editor/mainwindow.h"

namespace editor {
namespace {

// Byte 3 of a satellite record: bits 0-2 the DiSEqC input (0 none, 1..4
// A..D), bits 5-7 the 12 V switch, which is on only as 001.
constexpr int kSwitchByte = 3;
constexpr std::uint8_t kInputMask = 0x07;
constexpr int kTwelveVoltShift = 5;
// Item index of "brak", which stands for input code 0; items 0..3 stand for codes 1..4.
constexpr int kNoInputItem = 4;  // "brak"
constexpr int kItemCount = 5;

}  // namespace

Tesat::Tesat(listcore::ListModel& model, TForm1& form) : model_(model), form_(form) {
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

listcore::TSatelliteRec* Tesat::Satellite() {
  // SateClickRow is 1-based. Outside 1..SatelliteCount there is no record, so FormShow leaves the
  // controls as they were and uokClick only closes.
  if (SateClickRow < 1 || SateClickRow > listcore::ListModel::SatelliteCount) return nullptr;
  return &model_.Satellites[static_cast<std::size_t>(SateClickRow - 1)];
}

void Tesat::FormShow() {
  const listcore::TSatelliteRec* satellite = Satellite();
  if (!satellite) return;
  const int row = SateClickRow;
  // 1. The satellite's name as the caption; its name and position selected.
  form_.sate->SelectRange(1, 1, row, row);
  const QString name = form_.sate->Cells(1, row);
  form_.sate->SelectRange(1, 2, row, row);
  Label1->setText(name);
  // 2. The input; codes 5..7 name no item and leave the combo as it was.
  const std::uint8_t b3 = satellite->bytes[kSwitchByte];
  // For example, b3 = 0x22 gives input 2, which selects item 1 (DiSEqC B), and 0x22 >> 5 = 1
  // checks 12 V. Any other top bits, such as 0x42, leave it unchecked.
  const int input = b3 & kInputMask;
  if (input == 0)
    dise->SetItemIndex(kNoInputItem);
  else if (input <= 4)
    dise->SetItemIndex(input - 1);
  // 3. 12 V.
  nap12->SetChecked((b3 >> kTwelveVoltShift) == 1);
}

void Tesat::uokClick() {
  if (listcore::TSatelliteRec* satellite = Satellite()) {
    std::uint8_t& b3 = satellite->bytes[kSwitchByte];
    const int item = dise->ItemIndex();
    // With no item chosen the input the satellite had stays.
    const bool chosen = item >= 0 && item < kItemCount && item < dise->Items().size();
    // Item 4 ("brak") gives 0; item 2 (DiSEqC C) gives 3.
    const int input = !chosen ? (b3 & kInputMask) : item == kNoInputItem ? 0 : item + 1;
    // The byte is rebuilt whole: bits 3 and 4 become zero and bits 5-7 become 001 or 000. With 12
    // V checked and item 2 chosen, b3 = 32 + 3 = 35.
    b3 = static_cast<std::uint8_t>(((nap12->Checked() ? 1 : 0) << kTwelveVoltShift) + input);
  }
  done(QDialog::Accepted);
}

void Tesat::uclClick() { done(QDialog::Rejected); }

void Tesat::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restore, so the byte is
  // reread only when the program itself shows the dialog.
  if (!event->spontaneous()) FormShow();
}

}  // namespace editor
