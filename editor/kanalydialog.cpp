/*
 * Implements a modal dialog that edits one channel record of the list model: the channel of the
 * row last clicked in a grid of the main form. A ChannelDialogKind supplies the grid, the clicked
 * row, the row map, the widget names and the texts, so the radio and TV dialogs share this code.
 * When shown, FormShow finds the channel and snapshots the slot, the audio track table, the grid
 * name and the save button state. It then unpacks the record's bit fields into the widgets. OK
 * (uokClick) packs each valid field back into the record and the audio tracks, while any refused
 * field shows a message and clears DialogAccepted. Leaving any other way can put the snapshot back
 * through RestoreShownState.
 */
#include "editor/kanalydialog.h"

#include <QShowEvent>
#include <string>

#include "editor/mainwindow.h"
#include "platform/codepage/codepage.h"
#include "platform/ui/messagebox.h"

namespace editor {
namespace {

using controls::TProEdit;
using controls::TProEditType;

constexpr int kClientWidth = 568;
constexpr int kClientHeight = 372;
// Also the number of record bytes the name fills, from kNameByte, so bytes 20..34; a shorter name
// is padded with zeros.
constexpr int kNameMaxLength = 15;
constexpr int kFavouriteGroups = 16;

// PIDs are 13-bit fields (2^13 - 1); the service ID fills a whole 16-bit field.
constexpr std::uint32_t kMaxPid = 8191;
constexpr std::uint32_t kMaxServiceId = 65535;

// Channel record bytes the dialog reads and writes.
constexpr int kFlagsByte = 0;
// Bits of the flags byte that the lock and skip boxes toggle; the byte's other bits pass through
// EditedFlags unchanged.
constexpr std::uint8_t kLockBit = 0x40;
constexpr std::uint8_t kSkipBit = 0x80;
constexpr int kNameByte = 20;

// Indexed by the 3-bit FEC field of transponder byte 6, so every code 0..7 has a name.
constexpr std::array<const char*, 8> kFecNames = {"Auto", "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "8/9"};

// Conditional-access code 74 is named by the dialog; codes 1..73 here.
constexpr int kCaUnknownCode = 74;
// Callers pass codes 1..73. Codes below 39 index kFirst directly, 71 and 72 have their own names,
// and every other code falls to the default. FormShow skips codes below 1, so index 0 is never
// reached from it.
const char* CaSystemName(int code) {
  static constexpr std::array<const char*, 39> kFirst = {
      "",
      "Seca",
      "CCETT",
      "MSG MediaServices GmBH",
      "Eurodec",
      "Viaccess",
      "Irdeto",
      "Jerrold/GI",
      "Matra Communication",
      "NDS",
      "Nokia",
      "Conax",
      "NTL",
      "CryptoWorks",
      "PowerVu",
      "Sony",
      "Tandberg Television",
      "Thomson",
      "TV/Com",
      "HPT-Croatian Post and Telecommunication",
      "HPT-Croatian Radio and Television",
      "IBM",
      "Nera",
      "BetaCrypt",
      "Nagra",
      "Titan Information Systems",
      "Sky", "Sky", "Sky", "Sky", "Sky", "Sky",  // 26..31
      "Telefonica Servicios Audiovisuales",
      "STENTOR (France Telecom, CNES \u2026)",
      "Tadiran Scopus",
      "Barco AS",
      "StarGuide Digital Networks",
      "Mentor Data System, Inc",
      "European",
  };
  if (code < static_cast<int>(kFirst.size())) return kFirst[static_cast<std::size_t>(code)];
  switch (code) {
    case 71: return "General Instruments";
    case 72: return "Teleman";
    default: return "Sky";  // 39..70 and 73
  }
}

QLabel* NewLabel(QWidget* parent, const QString& text, int x, int y, int width = 110) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(x, y, width, 18);
  return label;
}

// Numeric edits start at "0", so an untouched field still parses as a number; the read-only ones
// only display transponder data.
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

// kind_ is set in the initializer list before CreateComponents reads its widget names; FormCreate
// runs last.
ChannelDialog::ChannelDialog(const ChannelDialogKind& kind, listcore::ListModel& model, TForm1& form)
    : kind_(kind), model_(model), form_(form) {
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
  // Every widget is parented to this panel, which covers the whole fixed client area.
  background = new controls::TMMJPanel(this);
  background->setGeometry(0, 0, kClientWidth, kClientHeight);
  QWidget* p = background;

  Label1 = NewLabel(p, QStringLiteral("Nazwa kanału :"), 16, 16);
  knEdit = new QLineEdit(p);
  knEdit->setObjectName(QStringLiteral("knEdit"));
  knEdit->setMaxLength(kNameMaxLength);
  knEdit->setGeometry(126, 14, 180, 21);

  int y = 46;
  // Each call lays one label-and-edit row at y and moves y down 28 pixels. The six rows sit at y =
  // 46, 74, ..., 186, and the audio-track row that follows lands at 214.
  auto pidRow = [&](const char* caption, const char* name, int maxLength) {
    NewLabel(p, QString::fromUtf8(caption), 16, y + 2);
    TProEdit* edit = NewNumberEdit(p, name, maxLength, 126, y);
    y += 28;
    return edit;
  };
  vpid = pidRow("Video PID :", "vpid", 4);
  apid = pidRow("Audio PID :", "apid", 4);
  pcpid = pidRow("PCR PID :", "pcpid", 4);
  tpid = pidRow("TXT PID :", "tpid", 4);
  pmpid = pidRow("PMT PID :", "pmpid", 4);
  // Five digits because a service ID may reach 65535; a PID needs at most four (8191).
  side = pidRow("SID :", "side", 5);

  audioTrackLabel = NewLabel(p, Text(ChannelText::AudioTrackLabel), 16, y + 2);
  stau = new controls::TComboBoxEditor(p);
  stau->setObjectName(QLatin1String(kind_.audioComboName));
  stau->SetStyle(controls::TDropDownStyle::dsDropDown);
  stau->setGeometry(126, y, 80, 21);
  // A change in the combo refreshes the Audio PID field for the newly selected track.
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

  Label11 = NewLabel(p, QStringLiteral("Ulubione :"), 220, 44);
  // Three boxes per row: group g goes to column g % 3 and row g / 3, so group 16 (g = 15) sits
  // alone on a sixth row.
  for (int g = 0; g < kFavouriteGroups; ++g) {
    auto* box = new controls::TEwCheckBox(p);
    box->setObjectName(QStringLiteral("fav%1").arg(g + 1));
    box->setGeometry(220 + (g % 3) * 114, 64 + (g / 3) * 21, 112, 20);
    fav[static_cast<std::size_t>(g)] = box;
  }

  Label13 = NewLabel(p, QStringLiteral("Rodzaj kodowania :"), 220, 196, 200);
  for (std::size_t k = 0; k < rk.size(); ++k) {
    // Left empty here; FormShow fills them top-down in the order the codes are found.
    rk[k] = NewLabel(p, QString(), 230, 214 + static_cast<int>(k) * 16, 330);
    rk[k]->setObjectName(QStringLiteral("rk%1").arg(k + 1));
  }

  Label8 = NewLabel(p, QStringLiteral("Czestotliwosc :"), 220, 286, 100);
  czes = NewNumberEdit(p, "czes", 4, 320, 284, true);
  Label9 = NewLabel(p, QStringLiteral("Polaryzacja :"), 400, 286, 90);
  polar = new controls::TComboBoxEditor(p);
  polar->setObjectName(QStringLiteral("polar"));
  // Item 0 is V and item 1 is H, matching FormShow's reading of transponder bit 1.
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

// Starts accepted; Reject clears it for each refused field, and uokClick sets it again at the next
// OK.
void ChannelDialog::FormCreate() { DialogAccepted = 1; }

QString ChannelDialog::Text(ChannelText key) const {
  return editor::Text(key, model_.UILanguage, model_.UnscrambleKey);
}

// Messages are always taken in Polish, whatever UILanguage says; only captions follow the
// interface language.
QString ChannelDialog::Message(ChannelText key) const {
  return editor::Text(key, listcore::LanguagePolish, model_.UnscrambleKey);
}

// Called on every showing, so a language changed since construction reaches all captions.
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

// Meaningful only after FormShow has found the channel and set EditedChannelIndex.
listcore::TChannelSlot& ChannelDialog::Edited() const {
  return model_.ChannelSlots[static_cast<std::size_t>(EditedChannelIndex)];
}

// Only the low 8 bits of a record word count as byte n; SetByte stores just those 8 bits, so any
// higher bits the word held are dropped.
std::uint8_t ChannelDialog::Byte(int n) const {
  return static_cast<std::uint8_t>(Edited().words[static_cast<std::size_t>(n)] & 0xFF);
}

void ChannelDialog::SetByte(int n, int value) {
  Edited().words[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(value & 0xFF);
}

// Returns the 0-based slot of the clicked channel. It returns none when the row is 0 or below,
// when no map entry has the key, or when the entry's 1-based slot lies outside ChannelCount or
// ChannelSlots. Example: key 7 mapped to slot 3 gives index 2.
std::optional<int> ChannelDialog::FindChannel() const {
  const int row = form_.*kind_.clickRow;
  if (row <= 0) return std::nullopt;
  grid::TProStringGrid* g = form_.*kind_.grid;
  const TRowMap& map = form_.*kind_.rowMap;
  // While a filter shows a subset, column 0 holds the row the channel has
  // in the full grid; otherwise the clicked row is that row.
  const long long key = model_.ViewFiltered ? g->Cells(0, row).trimmed().toLongLong() : row;
  // Only the first ChannelCount entries of the map are searched, and never more than the map
  // holds.
  const std::size_t entries = std::min<std::size_t>(model_.ChannelCount, map.size());
  for (std::size_t i = 0; i < entries; ++i) {
    if (map[i].key != key) continue;
    const std::uint32_t slot = map[i].slot;
    if (slot < 1 || slot > model_.ChannelCount || slot > model_.ChannelSlots.size()) return std::nullopt;
    return static_cast<int>(slot) - 1;
  }
  return std::nullopt;
}

std::uint32_t ChannelDialog::OwnAudioPid() const {
  return (((Byte(15) << 16) | (Byte(14) << 8) | Byte(13)) >> 5) & 0x1FFF;
}

// Extra track n (1-based) is the n-th used AudioTracks entry of the edited channel, counted in
// table order. FormShow fills the combo in the same order, so combo item n maps to ExtraTrack(n).
// An n below 1, or above the channel's track count, gives none.
std::optional<std::size_t> ChannelDialog::ExtraTrack(int n) const {
  if (n < 1) return std::nullopt;
  int counted = 0;
  for (std::size_t entry = 0; entry < model_.AudioTracks.size(); ++entry) {
    const listcore::TAudioTrackRec& track = model_.AudioTracks[entry];
    if (!track.IsUsed() || track.ChannelIndex() != static_cast<std::uint32_t>(EditedChannelIndex)) continue;
    if (++counted == n) return entry;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> ChannelDialog::ExtraTrackPid(int n) const {
  const std::optional<std::size_t> entry = ExtraTrack(n);
  if (!entry) return std::nullopt;
  const auto& e = model_.AudioTracks[*entry].bytes;
  // The PID is bits 1..13 of entry bytes 2..3. Bit 0 of byte 2 is not part of it, and uokClick
  // keeps that bit when writing.
  return (((e[3] << 8) | e[2]) >> 1) & 0x1FFF;
}

// Runs on each program-initiated showing. When the channel cannot be found, it reports this and
// leaves channelFound_ false. stauChange then ignores changes, and OK closes without writing.
void ChannelDialog::FormShow() {
  // 1. Captions by language.
  ApplyLanguage();

  const std::optional<int> index = FindChannel();
  channelFound_ = index.has_value();
  if (!channelFound_) {
    platform::ui::ShowMessage(Message(ChannelText::ChannelNotFound));
    return;
  }
  EditedChannelIndex = *index;
  const int row = form_.*kind_.clickRow;
  grid::TProStringGrid* g = form_.*kind_.grid;
  // The snapshot is taken before any widget is filled. RestoreShownState can then undo whatever a
  // refused OK wrote to the slot, the tracks, the grid name and the save button.
  shownState_ = ShownState{Edited(), model_.AudioTracks, g->Cells(1, row), form_.Zapisz1->Enabled()};

  // 2. The working copy of the flags.
  EditedFlags = Byte(kFlagsByte);
  // 3. The name as the grid shows it.
  knEdit->setText(g->Cells(1, row));
  // 4. The favourite groups' names.
  for (int group = 1; group <= kFavouriteGroups; ++group)
    fav[static_cast<std::size_t>(group - 1)]->SetCaption(form_.ulu->Cells(1, group));
  // 5. Lock and skip.
  zab->SetChecked(Byte(kFlagsByte) & kLockBit);
  pom->SetChecked(Byte(kFlagsByte) & kSkipBit);

  // 6. The transponder, read-only. An index past the table names no
  // transponder: its fields show as zero.
  const std::uint32_t t = (((Byte(2) << 8) | Byte(1)) >> 1) & 0xFFF;
  // The index t is bits 1..12 of bytes 1..2 read little-endian. For example, bytes 1, 2 = 0x0A,
  // 0x00 give t = 5.
  const listcore::TTransponderRec transponder =
      t < model_.Transponders.size() ? model_.Transponders[t] : listcore::TTransponderRec{};
  const auto& tb = transponder.bytes;
  // The frequency is the little-endian word of bytes 10..11 without its low two bits.
  czes->SetText(QString::number(((tb[11] << 8) | tb[10]) >> 2));
  // Bit 1 set selects V (item 0); clear selects H (item 1).
  polar->SetItemIndex((tb[6] & 0x02) != 0 ? 0 : 1);
  // A 3-bit field, so it always indexes kFecNames within bounds.
  const std::uint32_t fecCode = (tb[6] & 0x38) >> 3;
  feced->SetText(QString::fromLatin1(kFecNames[fecCode]));
  // 15 bits, as the transponder grid shows it: the bit above belongs to
  // the frequency's byte and is no part of the rate.
  symsr->SetText(QString::number(transponder.SymbolRate()));

  // 7. Conditional-access names, without gaps for unnamed codes.
  for (QLabel* label : rk) label->clear();
  // Counts the labels already filled. Codes 0 and above 74 use no label, so the names pack upward
  // with at most one per byte 36..39.
  std::size_t shown = 0;
  for (int n = 36; n <= 39; ++n) {
    const int code = Byte(n);
    if (code < 1 || code > kCaUnknownCode) continue;
    QString name;
    if (code == kCaUnknownCode)
      name = kind_.caUnknownByLanguage ? Text(ChannelText::CaUnknown) : Message(ChannelText::CaUnknown);
    else
      name = QString::fromUtf8(CaSystemName(code));
    rk[shown++]->setText(name);
  }

  // 8. Favourite groups.
  const std::uint32_t mask = (Byte(17) << 8) | Byte(16);
  // Bit g-1 of the little-endian word of bytes 16..17 is group g; for example, mask 0x0005 checks
  // groups 1 and 3.
  for (int group = 1; group <= kFavouriteGroups; ++group)
    fav[static_cast<std::size_t>(group - 1)]->SetChecked((mask >> (group - 1)) & 1);

  // 9. PIDs and service ID.
  vpid->SetText(QString::number(((Byte(13) << 8) | Byte(12)) & 0x1FFF));
  // Primes the Audio PID field with the own PID. A selected extra track that cannot be found then
  // shows this value rather than one left from an earlier showing.
  ShowTrackPid(0);
  // PCR PID: the low 13 bits of bytes 8..9.
  pcpid->SetText(QString::number(((Byte(9) << 8) | Byte(8)) & 0x1FFF));
  // Teletext PID: bits 5..17 of bytes 9..11 read as one value, sharing byte 9 with the PCR PID's
  // top bits.
  tpid->SetText(QString::number((((Byte(11) << 16) | (Byte(10) << 8) | Byte(9)) >> 5) & 0x1FFF));
  // PMT PID is the low 13 bits of bytes 18..19; the service ID is the full word of bytes 6..7,
  // e.g. 0xD2, 0x04 give 1234.
  pmpid->SetText(QString::number(((Byte(19) << 8) | Byte(18)) & 0x1FFF));
  side->SetText(QString::number((Byte(7) << 8) + Byte(6)));

  // 10. The audio tracks: the channel's own language, then its extra tracks.
  auto language = [](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    // Each language is three code-page bytes, decoded as Central European text.
    return QString::fromStdString(platform::DecodeCentralEuropean(std::string{char(a), char(b), char(c)}));
  };
  stau->Items().clear();
  // The own track's first letter is a 7-bit value in bits 5..11 of bytes 2..3, and bytes 4 and 5
  // give the other two. Item 0 is therefore always the own track.
  stau->Items() << language(static_cast<std::uint8_t>((((Byte(3) << 8) | Byte(2)) >> 5) & 0x7F), Byte(4), Byte(5));
  stau->SetItemIndex(0);
  for (const listcore::TAudioTrackRec& track : model_.AudioTracks)
    if (track.IsUsed() && track.ChannelIndex() == static_cast<std::uint32_t>(EditedChannelIndex))
      stau->Items() << language(track.bytes[4], track.bytes[5], track.bytes[6]);

  // 11. The selected track (the combo keeps the index within its items)
  // and its PID.
  stau->SetItemIndex((Byte(15) >> 2) & 63);
  // The stored selection is bits 2..7 of byte 15 (0..63).
  ShowTrackPid(stau->ItemIndex());
}

// A track below 1 shows the own PID, while an extra track that does not exist leaves the field as
// it was. apidTrack_ and apidShown_ record which track and which text the field now shows, so
// uokClick can tell whether the user typed over it.
void ChannelDialog::ShowTrackPid(int track) {
  if (track < 1) {
    apid->SetText(QString::number(OwnAudioPid()));
  } else if (const std::optional<std::uint32_t> pid = ExtraTrackPid(track)) {
    apid->SetText(QString::number(*pid));
  }
  apidTrack_ = track;
  apidShown_ = apid->Text();
}

void ChannelDialog::stauChange() {
  // Ignored when no channel was found, since EditedChannelIndex then names no found channel.
  if (channelFound_) ShowTrackPid(stau->ItemIndex());
}

// The flag follows what the box shows, so a click that leaves the box as
// it was (Enter on it) cannot set a flag the user does not see.
void ChannelDialog::zabClick() {
  EditedFlags = zab->Checked() ? (EditedFlags | kLockBit) : (EditedFlags & ~kLockBit);
}

void ChannelDialog::pomClick() {
  EditedFlags = pom->Checked() ? (EditedFlags | kSkipBit) : (EditedFlags & ~kSkipBit);
}

// Accepts only digits after trimming: a sign, inner spaces or empty text give none. A number too
// large for long long makes toLongLong fail and also gives none.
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

// Does not stop uokClick: later fields are still checked and written, and each refusal shows its
// own message.
void ChannelDialog::Reject(QWidget* field, const QString& message) {
  platform::ui::ShowMessage(message);
  field->setFocus();
  DialogAccepted = 0;
}

// Each field is checked and written on its own, so valid fields are stored even when another field
// is refused.
void ChannelDialog::uokClick() {
  if (!channelFound_) {
    // Without a found channel nothing is written, and the dialog closes as rejected.
    DialogAccepted = 1;
    done(QDialog::Rejected);
    return;
  }
  // 1.
  DialogAccepted = 1;

  // 2. The name: into the grid row and bytes 20..34, in the list's code page.
  const QString name = knEdit->text();
  // On failure, encoded.unencodable holds the character the code page cannot take, and the message
  // names it. The grid cell and the name bytes then stay unchanged.
  const platform::CentralEuropeanBytes encoded = platform::EncodeCentralEuropean(name.toStdString());
  if (!encoded.ok()) {
    Reject(knEdit, Message(ChannelText::NameNotStorable) + QStringLiteral(" ") +
                       QString::fromUcs4(&*encoded.unencodable, 1));
  } else {
    (form_.*kind_.grid)->SetCells(1, form_.*kind_.clickRow, name);
    const std::string& bytes = encoded.bytes;
    // Only the first 15 encoded bytes are stored, and the rest are zeroed, so a shorter name
    // leaves no tail of the old one.
    for (int i = 0; i < kNameMaxLength; ++i)
      SetByte(kNameByte + i, i < static_cast<int>(bytes.size()) ? static_cast<std::uint8_t>(bytes[i]) : 0);
  }

  // 3. Favourite groups.
  std::uint32_t mask = 0;
  // Rebuilds the whole mask from the boxes, bit g-1 for group g; the low byte goes to 16 and the
  // high byte to 17.
  for (int group = 1; group <= kFavouriteGroups; ++group)
    if (fav[static_cast<std::size_t>(group - 1)]->Checked()) mask |= 1u << (group - 1);
  SetByte(16, mask & 0xFF);
  SetByte(17, mask >> 8);

  // A numeric field's value, or its message when it holds no number or one
  // above `max`; none then.
  auto valueOf = [this](TProEdit* field, long long max, ChannelText message) -> std::optional<std::uint32_t> {
    const std::optional<long long> v = FieldValue(field);
    if (!v || *v > max) {
      Reject(field, Message(message));
      return std::nullopt;
    }
    return static_cast<std::uint32_t>(*v);
  };

  // 4. Audio PID: the channel's own, or the selected extra track's; both
  // are 13-bit PIDs, and the track shows what it stored.
  // Choosing a track whose language reads like the one shown changes no
  // text, so the combo reports no change: an Audio PID the user has not
  // typed over is then still the previous track's and is brought up to date
  // here rather than written into the chosen one.
  const int track = stau->ItemIndex();
  if (track != apidTrack_ && apid->Text() == apidShown_) ShowTrackPid(track);
  if (track == 0) {
    const std::optional<long long> v = FieldValue(apid);
    // An own PID equal to the stored one is not rewritten. Anything else, including an empty or
    // non-numeric field, goes through valueOf and is either refused or stored.
    if (!v || *v != OwnAudioPid()) {
      if (const auto pid = valueOf(apid, kMaxPid, ChannelText::BadAudioPid)) {
        // The inverse of OwnAudioPid: bits 11..12 go into byte 15, bits 3..10 into byte 14, and
        // bits 0..2 into byte 13's top bits, keeping its video bits. Byte 15's track bits are
        // cleared here and rewritten at step 10, which must stay after this step. Example: 256
        // gives bytes 15, 14 = 0, 0x20.
        SetByte(15, *pid >> 11);
        SetByte(14, (*pid >> 3) & 0xFF);
        SetByte(13, (Byte(13) & 0x1F) | ((*pid & 7) << 5));
      }
    }
  } else if (track > 0) {
    const std::optional<std::uint32_t> v = valueOf(apid, kMaxPid, ChannelText::BadAudioPid);
    const std::optional<std::size_t> entry = ExtraTrack(track);
    if (v && entry) {
      auto& e = model_.AudioTracks[*entry].bytes;
      // The inverse of ExtraTrackPid: bits 7..12 go into byte 3, and bits 0..6, shifted left by
      // one, into byte 2 with its bit 0 kept. Example: 1000 gives byte 3 = 7 and byte 2 = 208 plus
      // the old bit 0. ShowTrackPid then records the stored value as the one shown.
      e[3] = static_cast<std::uint8_t>((*v >> 7) & 0xFF);
      e[2] = static_cast<std::uint8_t>(((*v & 127) << 1) | (e[2] & 1));
      ShowTrackPid(track);
    }
  }

  // 5. Video PID.
  if (const auto v = valueOf(vpid, kMaxPid, ChannelText::BadVideoPid)) {
    // Keeps byte 13's bits 5..7, which hold the audio PID bits written in step 4.
    SetByte(13, (Byte(13) & 0xE0) | ((*v >> 8) & 31));
    SetByte(12, *v & 0xFF);
  }
  // 6. PCR PID. Bits 5-7 of byte 9 are the teletext PID's lowest bits: they
  // stay, so that a teletext PID refused below keeps its value.
  if (const auto v = valueOf(pcpid, kMaxPid, ChannelText::BadPcrPid)) {
    SetByte(9, (Byte(9) & 0xE0) | ((*v >> 8) & 31));
    SetByte(8, *v & 0xFF);
  }
  // 7. Teletext PID.
  if (const auto v = valueOf(tpid, kMaxPid, ChannelText::BadTeletextPid)) {
    SetByte(11, *v >> 11);
    SetByte(10, (*v >> 3) & 0xFF);
    SetByte(9, (Byte(9) & 0x1F) | ((*v & 7) << 5));
  }
  // 8. PMT PID.
  if (const auto v = valueOf(pmpid, kMaxPid, ChannelText::BadPmtPid)) {
    // The PMT PID's top five bits fill bits 0..4 of byte 19, and bits 5..7 of that byte are
    // written as zero.
    SetByte(19, (*v >> 8) & 31);
    SetByte(18, *v & 0xFF);
  }
  // 9. Service ID.
  if (const auto v = valueOf(side, kMaxServiceId, ChannelText::BadServiceId)) {
    // Little-endian; for example, 1234 gives byte 7 = 4 and byte 6 = 210.
    SetByte(7, *v >> 8);
    SetByte(6, *v & 0xFF);
  }

  // 10. The selected track.
  SetByte(15, (Byte(15) & 3) | ((track * 4) & 0xFF));
  // 11. Lock and skip.
  SetByte(kFlagsByte, EditedFlags);
  // 12.
  form_.Zapisz1->SetEnabled(true);
  // 13. Closes only when every field was taken.
  done(QDialog::Accepted);
}

void ChannelDialog::uclClick() { done(QDialog::Rejected); }

void ChannelDialog::FormClose() {
  // Cleared on every close, so no name from this channel lingers into the next showing.
  for (QLabel* label : rk) label->clear();
}

void ChannelDialog::done(int result) {
  // An accepted close that FormCloseQuery refuses returns at once, leaving the dialog open with
  // its snapshot kept.
  if (result == QDialog::Accepted && !FormCloseQuery()) return;
  // Any other way out writes nothing: what a refused OK wrote goes back.
  if (result != QDialog::Accepted && !FormCloseQuery()) RestoreShownState();
  // Dropping the snapshot makes RestoreShownState do nothing until the next FormShow takes a new
  // one.
  shownState_.reset();
  FormClose();
  QDialog::done(result);
}

void ChannelDialog::RestoreShownState() {
  if (!shownState_) return;
  // The whole slot and the whole audio track table are replaced by their copies, so the channel's
  // bytes and any extra-track PIDs both revert.
  Edited() = shownState_->slot;
  model_.AudioTracks = shownState_->audioTracks;
  (form_.*kind_.grid)->SetCells(1, form_.*kind_.clickRow, shownState_->gridName);
  form_.Zapisz1->SetEnabled(shownState_->saveEnabled);
}

void ChannelDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimized window, and must
  // not reload the fields over what the user typed.
  if (!event->spontaneous()) FormShow();
}

}  // namespace editor
