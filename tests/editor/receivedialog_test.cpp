#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "editor/receivedialog.h"
#include "editor/receivedialogtexts.h"
#include "editor/transferdialogtexts.h"
#include "listcore/listload.h"
#include "tests/editor/transferdialogtest.h"

namespace editor {
namespace {

using namespace editortest;

class ReceiveDialog : public editortest::TransferDialogTest {
 protected:
  ReceiveDialog() { dialog.MenuItemCaption = [] { return QStringLiteral("&Receive from the receiver"); }; }

  QString Text(PolaczText key) const { return editor::Text(key, model.UILanguage, model.UnscrambleKey); }

  // The dialog is ready for another start, the port is closed and the list
  // the editor holds is as it was.
  void ExpectReadyWithTheListKept(const editortest::ModelState& before) {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.uok->isEnabled());
    EXPECT_EQ(dialog.uok->Caption(), Text(PolaczText::IdleCaption));
    EXPECT_FALSE(dialog.SerialPort1.Connected());
    EXPECT_TRUE(model.ListFileStream == before.stream);
    EXPECT_FALSE(model.StreamHoldsImage);
    EXPECT_FALSE(model.TransferSucceeded);
  }

  // Shows the dialog over a receiver that holds ReceiverList() and has the
  // faults of `faults`, in lockstep with the dialog's port.
  void ShowOverReceiver(ReceiverScript faults) {
    faults.file = ReceiverList();
    shownReceiver.emplace(faults);
    shownLockstep.emplace(dialog.SerialPort1, *shownReceiver);
    Show(dialog, PortTree::Of({&*shownReceiver}));
  }

  Tpolacz dialog{model};
  std::optional<ReceiverSimulator> shownReceiver;
  std::optional<ReceiverLockstep> shownLockstep;
};

// The whole file arrives; the dialog closes itself and leaves the list for
// the main window, which loads it from the stream.
TEST_F(ReceiveDialog, GoodReceiveLeavesTheWholeListToLoad) {
  ReceiverSimulator receiver(ReceiverScript{.file = ReceiverList()});
  ReceiverLockstep lockstep(dialog.SerialPort1, receiver);
  model.TransferSucceeded = true;  // from an earlier transfer
  Show(dialog, PortTree::Of({&receiver}));
  EXPECT_EQ(dialog.windowTitle(), "Receive from the receiver");
  EXPECT_FALSE(model.TransferSucceeded);
  ASSERT_EQ(dialog.ComboBox1->count(), 1);
  EXPECT_EQ(dialog.ComboBox1->Text(), receiver.PortPath());
  EXPECT_TRUE(dialog.uok->isEnabled());
  EXPECT_FALSE(dialog.lBar->isVisible());

  Start(dialog);

  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.SerialPort1.Connected());
  EXPECT_TRUE(model.ListFileStream == ReceiverList());
  EXPECT_TRUE(model.TransferSucceeded);
  EXPECT_TRUE(model.StreamHoldsImage);
  EXPECT_TRUE(messages.isEmpty());
  const listcore::LoadResult loaded = listcore::LoadListImage(model, "");
  ASSERT_TRUE(loaded.Loaded());
  EXPECT_EQ(model.ChannelCount, 300);
}

struct FailureCase {
  const char* name;
  ReceiverScript script;
  PolaczText shown;
  friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class ReceiveFailure : public ReceiveDialog, public ::testing::WithParamInterface<FailureCase> {};

// Each failure tells what happened, keeps every byte of the loaded list, and
// closing the dialog afterwards leaves the main window nothing to load.
TEST_P(ReceiveFailure, ShowsItsTextAndKeepsTheLoadedList) {
  const FailureCase& c = GetParam();
  ShowOverReceiver(c.script);
  const editortest::ModelState before = State();

  Start(dialog);

  EXPECT_EQ(dialog.status->text(), Text(c.shown));
  // No bar is left full: a full attempt bar reads as a transfer done.
  EXPECT_FALSE(dialog.lBar->isVisible());
  ExpectReadyWithTheListKept(before);
  // The click gave the button the keyboard, and it has it again.
  EXPECT_TRUE(StartButtonShowsTheKeyboard(dialog));
  EXPECT_EQ(model.TransferFailed, c.shown == PolaczText::Failed);
  if (c.shown == PolaczText::Failed) {
    EXPECT_EQ(dialog.ProgressBar1->position(), 0);
  }
  dialog.close();
  EXPECT_FALSE(model.TransferSucceeded);
  EXPECT_TRUE(model.ListFileStream == before.stream);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceiveFailure,
                         ::testing::Values(FailureCase{"ShortBlock", {.shortBlock = 7}, PolaczText::Failed},
                                           FailureCase{"UnansweredLastBlock", {.unansweredBlock = 1023}, PolaczText::Failed},
                                           FailureCase{"NoAnswer", {.answerOnAttempt = 0}, PolaczText::NoConnection}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// After a failed block the user picks the other port and starts again: a
// fresh handshake there brings the whole list.
TEST_F(ReceiveDialog, SecondStartAfterAFailureTakesTheChosenPort) {
  ReceiverSimulator faulty(ReceiverScript{.file = ReceiverList(), .shortBlock = 3});
  ReceiverSimulator good(ReceiverScript{.file = editortest::OtherReceiverList()});
  Show(dialog, PortTree::Of({&faulty, &good}));
  ChoosePort(dialog, faulty.PortPath());
  {
    ReceiverLockstep lockstep(dialog.SerialPort1, faulty);
    Start(dialog);
  }
  ASSERT_EQ(dialog.status->text(), Text(PolaczText::Failed));

  ChoosePort(dialog, good.PortPath());
  ReceiverLockstep lockstep(dialog.SerialPort1, good);
  Start(dialog);

  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(faulty.StartRequests(), 1);
  EXPECT_EQ(good.StartRequests(), 1);
  EXPECT_TRUE(model.ListFileStream == editortest::OtherReceiverList());
  EXPECT_TRUE(model.TransferSucceeded);
}

struct CancelCase {
  const char* name;
  ReceiverScript script;
  std::function<bool(const Tpolacz&)> when;  // the moment the user closes the dialog
  friend void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.name; }
};

class ReceiveCancel : public ReceiveDialog, public ::testing::WithParamInterface<CancelCase> {};

// Closing the dialog during a transfer stops it, closes the port and leaves
// the loaded list and the flags as they were, so the main window loads
// nothing; the dialog can be shown and used again.
TEST_P(ReceiveCancel, ByClosingKeepsTheLoadedList) {
  const CancelCase& c = GetParam();
  ShowOverReceiver(c.script);
  const editortest::ModelState before = State();
  When([&] { return c.when(dialog); }, [&] { dialog.close(); });

  Start(dialog);

  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.TransferRunning());
  EXPECT_FALSE(dialog.SerialPort1.Connected());
  EXPECT_TRUE(State() == before);
  EXPECT_LT(shownReceiver->StartRequests(), 300);
  EXPECT_TRUE(messages.isEmpty());
  Show(dialog, PortTree::Of({&*shownReceiver}));
  EXPECT_TRUE(dialog.uok->isEnabled());
  EXPECT_EQ(dialog.uok->Caption(), Text(PolaczText::IdleCaption));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReceiveCancel,
    ::testing::Values(
        CancelCase{"DuringTheHandshake", {.answerOnAttempt = 0}, [](const Tpolacz& d) { return d.lBar->position() >= 3; }},
        CancelCase{"DuringTheDataPhase", {}, [](const Tpolacz& d) { return d.ProgressBar1->position() >= 100; }}),
    [](const ::testing::TestParamInfo<CancelCase>& info) { return std::string(info.param.name); });

TEST_F(ReceiveDialog, ShowingAndClosingWithoutAStartChangesNothing) {
  ReceiverSimulator receiver(ReceiverScript{.file = ReceiverList()});
  Show(dialog, PortTree::Of({&receiver}));
  const editortest::ModelState before = State();
  dialog.close();
  EXPECT_TRUE(State() == before);
  EXPECT_EQ(receiver.StartRequests(), 0);
}

struct OpenFailureCase {
  const char* name;
  std::string dev, device;  // the listed port: found in dev under its name
  PortText shown;
  friend void PrintTo(const OpenFailureCase& c, std::ostream* out) { *out << c.name; }
};

class ReceivePortProblem : public ReceiveDialog, public ::testing::WithParamInterface<OpenFailureCase> {};

// A port that cannot be opened is explained in words; the list stays, and
// the dialog stays ready for another port or another try.
TEST_P(ReceivePortProblem, IsExplainedAndTheDialogStaysUsable) {
  const OpenFailureCase& c = GetParam();
  Show(dialog, PortTree(c.dev, {c.device}));
  const editortest::ModelState before = State();
  const QString port = QString::fromStdString(c.dev + "/" + c.device);
  const QString expected = editor::Text(c.shown, model.UILanguage, model.UnscrambleKey).arg(port);

  Start(dialog);

  EXPECT_EQ(dialog.status->text(), expected);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.front(), expected);
  ExpectReadyWithTheListKept(before);
  Start(dialog);
  EXPECT_EQ(messages.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReceivePortProblem,
                         ::testing::Values(OpenFailureCase{"Missing", "/nonexistent", "ttyUSB7", PortText::Missing},
                                           OpenFailureCase{"NotASerialPort", "/dev", "null", PortText::NotSerial}),
                         [](const ::testing::TestParamInfo<OpenFailureCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace editor
