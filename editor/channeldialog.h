// The channel edit dialog: one channel's name, PIDs, service ID, favourite
// groups, lock and skip flags, audio track and conditional-access systems,
// with its transponder's frequency, polarisation, FEC and symbol rate shown
// read-only. OK writes the edited fields back through the list's field edits
// (an extra audio track's PID into its track entry). The dialog acts on one
// channel view of the main window: the clicked row of its grid names the
// channel. The TV and the radio dialog are this one design;
// ChannelDialogKind holds what differs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/celleditors/comboboxeditor.h"
#include "controls/enhancededit/enhancededit.h"
#include "controls/panels/gradientpanel.h"
#include "editor/channeldialogtexts.h"
#include "editor/channelview.h"
#include "editor/savecommand.h"
#include "listcore/listmodel.h"

namespace grid {
class TProStringGrid;
}

namespace editor {

// What the TV and the radio dialog do differently.
struct ChannelDialogKind {
  const char* formName;
  ChannelText title;  // the form's caption
  // Object names of the lock and skip boxes and the audio combo.
  const char* lockBoxName;
  const char* skipBoxName;
  const char* audioComboName;
  ChannelText skipBoxText;
  // Whether CA code 74 is named in the interface language (else always Polish).
  bool caUnknownByLanguage;
};

class ChannelDialog : public QDialog {
 public:
  // Created once with the other windows; edits the channel of the clicked
  // row of `view` in `model`, captions its group boxes by the group names
  // `groups` shows (column 1 of rows 1..16), and enables `save` after an OK.
  // The model, the view and the grid must outlive the dialog.
  ChannelDialog(const ChannelDialogKind& kind, listcore::ListModel& model, ChannelView& view,
                grid::TProStringGrid& groups, SaveCommand save);

  void FormCreate();
  // Finds the clicked row's channel and fills every control from it.
  void FormShow();
  void uokClick();
  void uclClick();
  // The answer to OK's own close request: DialogAccepted.
  bool FormCloseQuery() const { return DialogAccepted == 1; }
  void FormClose();
  void zabClick();
  void pomClick();
  void stauChange();

  // Unit state: the edited slot (0-based), the working copy of the flags
  // byte, and whether the last OK passed every check.
  int EditedChannelIndex = 0;
  std::uint8_t EditedFlags = 0;
  std::uint8_t DialogAccepted = 0;

  controls::TMMJPanel* background = nullptr;
  QLineEdit* knEdit = nullptr;
  controls::TProEdit* vpid = nullptr;
  controls::TProEdit* apid = nullptr;
  controls::TProEdit* pcpid = nullptr;
  controls::TProEdit* tpid = nullptr;
  controls::TProEdit* pmpid = nullptr;
  controls::TProEdit* side = nullptr;
  // The radio dialog names these zabr, pomr and staur.
  controls::TEwCheckBox* zab = nullptr;
  controls::TEwCheckBox* pom = nullptr;
  controls::TComboBoxEditor* stau = nullptr;
  std::array<controls::TEwCheckBox*, 16> fav{};  // fav1 .. fav16
  controls::TProEdit* czes = nullptr;
  controls::TComboBoxEditor* polar = nullptr;
  controls::TProEdit* feced = nullptr;
  controls::TProEdit* symsr = nullptr;
  std::array<QLabel*, 4> rk{};  // rk1 .. rk4
  controls::TSwareCtl* uok = nullptr;
  controls::TSwareCtl* ucl = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* audioTrackLabel = nullptr;

  // OK's own close asks FormCloseQuery first. Cancel, Esc and the close box
  // always close, and take back what a refused OK had already written.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateComponents();
  // A text in the interface language.
  QString Text(ChannelText key) const;
  void ApplyLanguage();
  // The 1-based slot of the edited channel.
  std::uint32_t EditedSlot() const { return static_cast<std::uint32_t>(EditedChannelIndex) + 1; }
  // The PID of extra track n (1-based) of the edited channel, when it has
  // that track.
  std::optional<std::uint32_t> ExtraTrackPid(int n) const;
  // Audio PID := the PID of `track` (0: the channel's own).
  void ShowTrackPid(int track);
  // OK's step for the name: a name the user edited is written as shown, or
  // refused when the list cannot take it; one not edited is not.
  void WriteName();
  // A rejected field: its message kept for ShowRefusals, and no accepted OK.
  void Reject(QWidget* field, const QString& message);
  // One message naming every field this OK rejected, then the focus on the
  // first of them.
  void ShowRefusals();
  // The value of a numeric field, or none when its text is not a number.
  static std::optional<long long> FieldValue(const controls::TProEdit* field);
  // Writes the number in `field` through `edit`; a field without a number,
  // or one whose number the edit refuses, is rejected with `message`.
  template <class Edit>
  void WriteField(controls::TProEdit* field, ChannelText message, Edit edit);
  listcore::TChannelSlot& Edited() const;

  const ChannelDialogKind& kind_;
  listcore::ListModel& model_;
  ChannelView& view_;
  grid::TProStringGrid& groups_;
  const SaveCommand save_;
  // The fields the running OK rejected, with their messages.
  struct Refusal {
    QWidget* field;
    QString message;
  };
  std::vector<Refusal> refusals_;
  // Whether the shown row named a channel; OK writes nothing otherwise.
  bool channelFound_ = false;
  // Whether an OK of this showing has written a name the user edited.
  bool nameWritten_ = false;

  // What an OK may write, as it was when the dialog was shown: a refused OK
  // writes the fields it took, and leaving the dialog otherwise than by an
  // accepted OK puts them back.
  struct ShownState {
    listcore::TChannelSlot slot;
    std::vector<listcore::TAudioTrackRec> audioTracks;
    QString gridName;
    bool saveEnabled = false;
  };
  void RestoreShownState();
  std::optional<ShownState> shownState_;
};

}  // namespace editor
