#include "editor/channeldialog.h"

#include <QShowEvent>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <utility>

#include "controls/buttons/checkboxgroup.h"
#include "editor/channelgridrules.h"
#include "editor/listnames.h"
#include "grid/prostringgrid.h"
#include "listcore/casystems.h"
#include "listcore/extratracks.h"
#include "listcore/fieldedits.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/messagebox.h"

namespace editor {
namespace {

using controls::TProEdit;
using controls::TProEditType;

constexpr int kClientWidth = 568;
constexpr int kClientHeight = 372;
constexpr int kNameMaxLength = static_cast<int>(listcore::TChannelSlot::NameWritableSize);
constexpr int kFavouriteGroups = static_cast<int>(listcore::TListImage::FavouriteGroupCount);
// The group boxes stand in rows of three.
constexpr int kFavouriteColumns = 3;
constexpr std::uint8_t kLockBit = listcore::TChannelSlot::LockedFlag;
constexpr std::uint8_t kSkipBit = listcore::TChannelSlot::SkippedFlag;
// The polarisation combo's items: "V", "H".
constexpr int kVerticalItem = 0;
constexpr int kHorizontalItem = 1;

QLabel* NewLabel(QWidget* parent, const QString& text, int x, int y, int width = 110) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, width, 18);
  return label;
}

TProEdit* NewNumberEdit(QWidget* parent, const char* name, int maxLength, int x, int y, bool readOnly = false) {
  auto* edit = new TProEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->SetEditType(TProEditType::etNumeric);
  edit->SetMaxLength(maxLength);
  edit->SetText(QStringLiteral("0"));
  edit->setReadOnly(readOnly);
  edit->setGeometry(x, y, 70, 21);
  return edit;
}

controls::TSwareCtl* NewButton(QWidget* parent, const char* name, const char* caption, int x, int y) {
  auto* button = new controls::TSwareCtl(parent);
  button->setObjectName(QLatin1String(name));
  button->SetCaption(QString::fromUtf8(caption));
  button->setGeometry(x, y, 110, 30);
  return button;
}

}  // namespace

ChannelDialog::ChannelDialog(const ChannelDialogKind& kind, listcore::ListModel& model, ChannelView& view,
                             grid::TProStringGrid& groups, SaveCommand save)
    : kind_(kind), model_(model), view_(view), groups_(groups), save_(std::move(save)) {
  setObjectName(QLatin1String(kind.formName));
  setWindowTitle(Text(kind.title));
  setModal(true);
  // A fixed dialog frame: a caption and a close box, no resizing.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  CreateComponents();
  FormCreate();
}

void ChannelDialog::CreateComponents() {
  background = new controls::TMMJPanel(this);
  background->setGeometry(0, 0, kClientWidth, kClientHeight);
  QWidget* p = background;

  Label1 = NewLabel(p, QStringLiteral("Nazwa kanału :"), 16, 16);
  knEdit = new QLineEdit(p);
  knEdit->setObjectName(QStringLiteral("knEdit"));
  knEdit->setMaxLength(kNameMaxLength);
  knEdit->setGeometry(126, 14, 180, 21);

  int y = 46;
  auto pidRow = [&](const char* caption, const char* name, int maxLength) {
    NewLabel(p, QString::fromUtf8(caption), 16, y + 2);
    TProEdit* edit = NewNumberEdit(p, name, maxLength, 126, y);
    // A field the user empties stays empty when the focus leaves it (a
    // click on OK, Tab), so that OK refuses it by its message rather than
    // storing the zero the edit would put in its place.
    edit->SetEmptyIsZero(false);
    y += 28;
    return edit;
  };
  vpid = pidRow("Video PID :", "vpid", 4);
  apid = pidRow("Audio PID :", "apid", 4);
  pcpid = pidRow("PCR PID :", "pcpid", 4);
  tpid = pidRow("TXT PID :", "tpid", 4);
  pmpid = pidRow("PMT PID :", "pmpid", 4);
  side = pidRow("SID :", "side", 5);

  audioTrackLabel = NewLabel(p, Text(ChannelText::AudioTrackLabel), 16, y + 2);
  stau = new controls::TComboBoxEditor(p);
  stau->setObjectName(QLatin1String(kind_.audioComboName));
  // The track is picked, never typed: OK stores the chosen track, and a
  // typed text would name none.
  stau->SetStyle(controls::TDropDownStyle::dsDropDownList);
  stau->setGeometry(126, y, 80, 21);
  stau->OnChange = [this](QObject*) { stauChange(); };

  zab = new controls::TEwCheckBox(p);
  zab->setObjectName(QLatin1String(kind_.lockBoxName));
  zab->SetCaption(QStringLiteral("Zablokowany"));
  zab->setGeometry(16, 252, 180, 20);
  zab->OnClick = [this](QObject*) { zabClick(); };
  pom = new controls::TEwCheckBox(p);
  pom->setObjectName(QLatin1String(kind_.skipBoxName));
  pom->SetCaption(QStringLiteral("Pominiety"));
  pom->setGeometry(16, 276, 180, 20);
  pom->OnClick = [this](QObject*) { pomClick(); };
  new controls::CheckBoxGroup({zab, pom}, 1);

  Label11 = NewLabel(p, QStringLiteral("Ulubione :"), 220, 44);
  for (int g = 0; g < kFavouriteGroups; ++g) {
    auto* box = new controls::TEwCheckBox(p);
    box->setObjectName(QStringLiteral("fav%1").arg(g + 1));
    box->setGeometry(220 + (g % kFavouriteColumns) * 114, 64 + (g / kFavouriteColumns) * 21, 112, 20);
    fav[static_cast<std::size_t>(g)] = box;
  }
  new controls::CheckBoxGroup({fav.begin(), fav.end()}, kFavouriteColumns);

  Label13 = NewLabel(p, QStringLiteral("Rodzaj kodowania :"), 220, 196, 200);
  for (std::size_t k = 0; k < rk.size(); ++k) {
    rk[k] = NewLabel(p, QString(), 230, 214 + static_cast<int>(k) * 16, 330);
    rk[k]->setObjectName(QStringLiteral("rk%1").arg(k + 1));
  }

  Label8 = NewLabel(p, QStringLiteral("Czestotliwosc :"), 220, 286, 100);
  czes = NewNumberEdit(p, "czes", 4, 320, 284, true);
  Label9 = NewLabel(p, QStringLiteral("Polaryzacja :"), 400, 286, 90);
  polar = new controls::TComboBoxEditor(p);
  polar->setObjectName(QStringLiteral("polar"));
  polar->Items() = {QStringLiteral("V"), QStringLiteral("H")};
  polar->SetItemIndex(0);
  polar->setEnabled(false);
  polar->setGeometry(490, 284, 60, 21);
  NewLabel(p, QStringLiteral("FEC :"), 220, 312, 100);
  feced = new TProEdit(p);
  feced->setObjectName(QStringLiteral("feced"));
  feced->SetEditType(TProEditType::etMixedCase);
  feced->SetMaxLength(4);
  feced->setReadOnly(true);
  feced->setGeometry(320, 310, 70, 21);
  NewLabel(p, QStringLiteral("SR :"), 400, 312, 90);
  symsr = NewNumberEdit(p, "symsr", 4, 490, 310, true);
  symsr->resize(60, 21);

  uok = NewButton(p, "uok", "Akceptuj", 150, 336);
  uok->OnClick = [this](QObject*) { uokClick(); };
  uok->SetDefault(true);
  ucl = NewButton(p, "ucl", "Wyjdz", 310, 336);
  ucl->OnClick = [this](QObject*) { uclClick(); };
}

void ChannelDialog::FormCreate() { DialogAccepted = 1; }

QString ChannelDialog::Text(ChannelText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}

void ChannelDialog::ApplyLanguage() {
  setWindowTitle(Text(kind_.title));
  audioTrackLabel->setText(Text(ChannelText::AudioTrackLabel));
  Label1->setText(Text(ChannelText::NameLabel));
  Label11->setText(Text(ChannelText::FavouritesLabel));
  zab->SetCaption(Text(ChannelText::LockBox));
  pom->SetCaption(Text(kind_.skipBoxText));
  Label13->setText(Text(ChannelText::CaLabel));
  Label8->setText(Text(ChannelText::FrequencyLabel));
  Label9->setText(Text(ChannelText::PolarityLabel));
  uok->SetCaption(Text(ChannelText::OkButton));
  ucl->SetCaption(Text(ChannelText::CancelButton));
}

listcore::TChannelSlot& ChannelDialog::Edited() const {
  return model_.ChannelSlots[static_cast<std::size_t>(EditedChannelIndex)];
}

std::optional<std::uint32_t> ChannelDialog::ExtraTrackPid(int n) const {
  if (n < 1) return std::nullopt;
  const std::optional<std::size_t> entry = listcore::ExtraTrackOf(model_, EditedSlot(), static_cast<std::uint32_t>(n));
  if (!entry) return std::nullopt;
  return model_.AudioTracks[*entry].AudioPid();
}

void ChannelDialog::FormShow() {
  ApplyLanguage();

  // Finding the record: the slot the clicked row names.
  const std::uint32_t slot = view_.SlotOfRow(model_, view_.clickRow);
  channelFound_ = slot != 0;
  if (!channelFound_) {
    platform::ui::ShowMessage(Text(ChannelText::ChannelNotFound));
    return;
  }
  EditedChannelIndex = static_cast<int>(slot) - 1;
  const listcore::TChannelSlot& channel = Edited();
  const int row = view_.clickRow;
  shownState_ = ShownState{channel, model_.AudioTracks, view_.grid->Cells(kNameCol, row), save_.Enabled()};

  // The working copy of the flags.
  EditedFlags = channel.Flags();
  // The name as the grid shows it, not as the record holds it.
  knEdit->setText(view_.grid->Cells(kNameCol, row));
  nameWritten_ = false;
  // The focus starts in the name every time, as on the first showing: the
  // dialog would otherwise bring back the control it was left from.
  knEdit->setFocus();
  // The favourite groups' names.
  for (int group = 1; group <= kFavouriteGroups; ++group)
    fav[static_cast<std::size_t>(group - 1)]->SetCaption(groups_.Cells(1, group));
  // Lock and skip.
  zab->SetChecked(channel.IsLocked());
  pom->SetChecked(channel.IsSkipped());

  // The transponder, read-only. An index past the table names no
  // transponder: its fields show as zero.
  const std::uint32_t t = channel.TransponderIndex();
  const listcore::TTransponderRec transponder =
      t < model_.Transponders.size() ? model_.Transponders[t] : listcore::TTransponderRec{};
  czes->SetText(QString::number(transponder.Frequency()));
  polar->SetItemIndex(transponder.Polarisation() == listcore::TTransponderRec::Vertical ? kVerticalItem
                                                                                        : kHorizontalItem);
  const std::string_view fec = transponder.FecName();
  feced->SetText(QString::fromLatin1(fec.data(), static_cast<qsizetype>(fec.size())));
  // 15 bits, as the transponder grid shows it: the bit above belongs to
  // the frequency's byte and is no part of the rate.
  symsr->SetText(QString::number(transponder.SymbolRate()));

  // Conditional-access names, without gaps for unnamed codes.
  for (QLabel* label : rk) label->clear();
  std::size_t shown = 0;
  for (std::size_t position = 0; position < listcore::TChannelSlot::CaCount; ++position) {
    const int code = channel.CaSystem(position);
    if (!listcore::ShowsCaSystem(code)) continue;
    QString name;
    if (code == listcore::CaUnknownCode) {
      const int language = kind_.caUnknownByLanguage ? model_.UILanguage : listcore::LanguagePolish;
      name = editor::Text(ChannelText::CaUnknown, language, model_.UnscrambleKey);
    } else {
      const std::string_view known = listcore::CaSystemName(code);
      name = QString::fromUtf8(known.data(), static_cast<qsizetype>(known.size()));
    }
    rk[shown++]->setText(name);
  }

  // Favourite groups.
  for (int group = 1; group <= kFavouriteGroups; ++group)
    fav[static_cast<std::size_t>(group - 1)]->SetChecked(channel.InFavouriteGroup(group));

  // PIDs and service ID.
  vpid->SetText(QString::number(channel.VideoPid()));
  ShowTrackPid(0);
  pcpid->SetText(QString::number(channel.PcrPid()));
  tpid->SetText(QString::number(channel.TeletextPid()));
  pmpid->SetText(QString::number(channel.PmtPid()));
  side->SetText(QString::number(channel.ServiceId()));

  // The audio tracks: the channel's own language, then its extra tracks.
  auto language = [](const std::string& code) { return QString::fromStdString(platform::DecodeCentralEuropean(code)); };
  stau->Items().clear();
  stau->Items() << language(channel.AudioLanguage());
  stau->SetItemIndex(0);
  for (std::size_t entry : listcore::ExtraTracksOf(model_, slot))
    stau->Items() << language(model_.AudioTracks[entry].Language());

  // The selected track (the combo keeps the index within its items) and
  // its PID.
  stau->SetItemIndex(static_cast<int>(channel.AudioTrackSelection()));
  ShowTrackPid(stau->ItemIndex());
}

void ChannelDialog::ShowTrackPid(int track) {
  if (track < 1) {
    apid->SetText(QString::number(Edited().AudioPid()));
  } else if (const std::optional<std::uint32_t> pid = ExtraTrackPid(track)) {
    apid->SetText(QString::number(*pid));
  }
}

void ChannelDialog::stauChange() {
  if (channelFound_) ShowTrackPid(stau->ItemIndex());
}

// The flag follows what the box shows, so a click that leaves the box as
// it was (Enter on it) cannot set a flag the user does not see.
void ChannelDialog::zabClick() {
  EditedFlags = listcore::TChannelSlot::WithFlag(EditedFlags, kLockBit, zab->Checked());
}

void ChannelDialog::pomClick() {
  EditedFlags = listcore::TChannelSlot::WithFlag(EditedFlags, kSkipBit, pom->Checked());
}

std::optional<long long> ChannelDialog::FieldValue(const TProEdit* field) {
  const QString text = field->Text().trimmed();
  if (text.isEmpty()) return std::nullopt;
  for (QChar c : text)
    if (!c.isDigit()) return std::nullopt;
  bool ok = false;
  const long long value = text.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

void ChannelDialog::Reject(QWidget* field, const QString& message) {
  refusals_.push_back({field, message});
  DialogAccepted = 0;
}

void ChannelDialog::ShowRefusals() {
  if (refusals_.empty()) return;
  // Named as the form shows the fields, top to bottom, whatever the order
  // OK took them in; the focus goes to the first.
  const QWidget* const formOrder[] = {knEdit, vpid, apid, pcpid, tpid, pmpid, side};
  auto place = [&](const QWidget* field) { return std::ranges::find(formOrder, field) - std::begin(formOrder); };
  std::ranges::stable_sort(refusals_, {}, [&](const Refusal& refusal) { return place(refusal.field); });
  QStringList lines;
  for (const Refusal& refusal : refusals_) lines << refusal.message;
  QWidget* const first = refusals_.front().field;
  refusals_.clear();
  platform::ui::ShowMessage(lines.join(QLatin1Char('\n')));
  first->setFocus();
}

template <class Edit>
void ChannelDialog::WriteField(TProEdit* field, ChannelText message, Edit edit) {
  const std::optional<long long> value = FieldValue(field);
  const bool taken =
      value && *value <= std::numeric_limits<std::uint32_t>::max() && edit(static_cast<std::uint32_t>(*value));
  if (!taken) Reject(field, Text(message));
}

// A name the user edited goes into the grid row and the record, in the
// list's code page, as the edit shows it, also when the editing ended where
// it began. A name left unedited is not written: the edit holds 15
// characters, and the record may hold 16.
void ChannelDialog::WriteName() {
  const QString name = knEdit->text();
  if (!knEdit->isModified()) {
    // A refused OK of this showing wrote an edit the user has since undone:
    // the stored name goes back whole.
    if (nameWritten_) {
      view_.grid->SetCells(kNameCol, view_.clickRow, shownState_->gridName);
      static_cast<void>(listcore::RestoreChannelName(model_, EditedSlot(), shownState_->slot));
      nameWritten_ = false;
    }
    return;
  }
  const ListNameBytes encoded = EncodeListName(name);
  if (!encoded.ok()) {
    Reject(knEdit, Text(ChannelText::NameNotStorable)
                       .arg(RefusedCharacterText(*encoded.refused, model_.UILanguage, model_.UnscrambleKey)));
    return;
  }
  view_.grid->SetCells(kNameCol, view_.clickRow, name);
  static_cast<void>(listcore::SetChannelName(model_, EditedSlot(), encoded.bytes));
  nameWritten_ = true;
}

void ChannelDialog::uokClick() {
  if (!channelFound_) {
    DialogAccepted = 1;
    done(QDialog::Rejected);
    return;
  }
  // Taken unless a field is rejected below.
  DialogAccepted = 1;
  // The slot names a channel: the edits below refuse only values their
  // fields cannot hold.
  const std::uint32_t slot = EditedSlot();

  WriteName();

  // Favourite groups.
  std::uint32_t mask = 0;
  for (int group = 1; group <= kFavouriteGroups; ++group)
    if (fav[static_cast<std::size_t>(group - 1)]->Checked()) mask |= listcore::TChannelSlot::FavouriteGroupBit(group);
  static_cast<void>(listcore::SetChannelFavourites(model_, slot, mask));

  // Audio PID: the channel's own, or the selected extra track's; both
  // are 13-bit PIDs, and the track shows what it stored.
  const int track = stau->ItemIndex();
  if (track == 0) {
    // The own PID is written only when it changed.
    const std::optional<long long> v = FieldValue(apid);
    if (!v || *v != Edited().AudioPid())
      WriteField(apid, ChannelText::BadAudioPid,
                 [&](std::uint32_t pid) { return listcore::SetChannelAudioPid(model_, slot, pid); });
  } else if (track > 0) {
    bool stored = false;
    WriteField(apid, ChannelText::BadAudioPid, [&](std::uint32_t pid) {
      stored = listcore::SetExtraTrackPid(model_, slot, static_cast<std::uint32_t>(track), pid);
      return stored;
    });
    if (stored) ShowTrackPid(track);
  }

  // The other PIDs and the service ID. The PCR PID's byte keeps the
  // teletext PID's lowest bits, so that a teletext PID refused after it
  // keeps its value.
  WriteField(vpid, ChannelText::BadVideoPid,
             [&](std::uint32_t pid) { return listcore::SetChannelVideoPid(model_, slot, pid); });
  WriteField(pcpid, ChannelText::BadPcrPid,
             [&](std::uint32_t pid) { return listcore::SetChannelPcrPid(model_, slot, pid); });
  WriteField(tpid, ChannelText::BadTeletextPid,
             [&](std::uint32_t pid) { return listcore::SetChannelTeletextPid(model_, slot, pid); });
  WriteField(pmpid, ChannelText::BadPmtPid,
             [&](std::uint32_t pid) { return listcore::SetChannelPmtPid(model_, slot, pid); });
  WriteField(side, ChannelText::BadServiceId,
             [&](std::uint32_t id) { return listcore::SetChannelServiceId(model_, slot, id); });

  // The selected track (a combo without a selection gives -1: all bits).
  static_cast<void>(listcore::SetChannelTrackSelection(model_, slot, static_cast<std::uint32_t>(track)));
  // Lock and skip.
  static_cast<void>(listcore::SetChannelLockAndSkip(model_, slot, EditedFlags & kLockBit, EditedFlags & kSkipBit));
  // One message names every refused field.
  ShowRefusals();
  // Save is enabled, also when a field was rejected.
  save_.Enable();
  // Closes only when every field was taken.
  done(QDialog::Accepted);
}

void ChannelDialog::uclClick() { done(QDialog::Rejected); }

void ChannelDialog::FormClose() {
  for (QLabel* label : rk) label->clear();
}

void ChannelDialog::done(int result) {
  if (result == QDialog::Accepted && !FormCloseQuery()) return;
  // Any other way out writes nothing: what a refused OK wrote goes back.
  if (result != QDialog::Accepted && !FormCloseQuery()) RestoreShownState();
  shownState_.reset();
  FormClose();
  QDialog::done(result);
}

void ChannelDialog::RestoreShownState() {
  if (!shownState_) return;
  Edited() = shownState_->slot;
  model_.AudioTracks = shownState_->audioTracks;
  view_.grid->SetCells(kNameCol, view_.clickRow, shownState_->gridName);
  save_.PutBack(shownState_->saveEnabled);
}

void ChannelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

}  // namespace editor
