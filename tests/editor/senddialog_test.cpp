/*
 * Tests the send dialog (Tpolaczdt) against simulated receivers and checks what the user is left
 * with. Each test builds a ReceiverSimulator from a script and ties it to the dialog's serial port
 * with ReceiverLockstep. It then shows the dialog over a port tree, calls Start and checks the
 * status text, the start button, the port connection and the model's transfer flags. Two
 * parameterised suites cover the receiver's verdicts and the ways a send can fail. The last test
 * shows both transfer dialogs with no port at all, in each interface language.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

#include "editor/receivedialog.h"
#include "editor/receivedialogtexts.h"
#include "editor/senddialog.h"
#include "editor/senddialogtexts.h"
#include "editor/transferdialogtexts.h"
#include "link/blockchecksums.h"
#include "tests/editor/transferdialogtest.h"

namespace editor {
namespace {

using namespace std::chrono_literals;
using namespace editortest;
using testsupport::AckFault;
using testsupport::BlockFrame;
using testsupport::ChunkFrame;
using testsupport::VerdictStep;

// The delay of each status report after the first in the ReportsThenAccepted case.
constexpr auto kStatusReportGap = 150ms;

// Copies the token into an owned std::string, because a string_view would not keep the token's
// text alive inside the script.
VerdictStep Step(std::chrono::milliseconds delay, std::string_view token) { return {delay, std::string(token)}; }

class SendDialog : public editortest::TransferDialogTest {
 protected:
  // Looks the text up in the model's current interface language with its unscramble key, so
  // expectations follow whatever language a test sets.
  QString Text(PolaczdtText key) const { return editor::Text(key, model.UILanguage, model.UnscrambleKey); }

  // Built on the fixture's model, so the model's list and language are the ones the dialog reads
  // when shown.
  Tpolaczdt dialog{model};
};

TEST_F(SendDialog, CheckValuesAreMadeFromTheListWhenShown) {
  ReceiverSimulator receiver(ReceiverScript{});
  Show(dialog, PortTree::Of({&receiver}));
  // The check values are built when the dialog is shown, and must equal those built straight from
  // the loaded list; this list gives 1024 block checksums.
  EXPECT_TRUE(dialog.ChecksumStream() == receiverlink::BuildBlockChecksums(LoadedList()).ChecksumStream);
  EXPECT_EQ(dialog.BlockChecksums().size(), 1024u);
}

// The port chosen in the list before the start is the one the list goes to.
TEST_F(SendDialog, StartingSendsThroughThePortChosenInTheList) {
  const ReceiverScript accepting{.verdict = {Step(kVerdictDelay, receiverlink::TokenUploadOk)}};
  ReceiverSimulator first(accepting);
  ReceiverSimulator second(accepting);
  Show(dialog, PortTree::Of({&first, &second}));
  ASSERT_EQ(dialog.ComboBox1->count(), 2);
  // The test does not assume the combo box lists ports in the order the simulators were given. It
  // picks the simulator whose port path matches the second item, and the other one must get no
  // start request.
  const std::string secondItem = dialog.ComboBox1->itemText(1).toStdString();
  ReceiverSimulator& chosen = secondItem == second.PortPath() ? second : first;
  ReceiverSimulator& other = &chosen == &second ? first : second;
  ChoosePort(dialog, secondItem);
  // Only the chosen simulator answers the dialog's port, so a send through the wrong port would
  // not reach it.
  ReceiverLockstep lockstep(dialog.SerialPort12, chosen);

  Start(dialog);

  EXPECT_EQ(dialog.SerialPort12.Port(), secondItem);
  EXPECT_EQ(dialog.status->text(), Text(PolaczdtText::Accepted));
  EXPECT_TRUE(chosen.ReceivedFile() == LoadedList());
  EXPECT_EQ(other.StartRequests(), 0);
}

struct VerdictCase {
  const char* name;
  std::vector<VerdictStep> verdict;
  std::vector<PolaczdtText> shown;  // the status texts of the verdict wait, in order
  friend void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }
};

class SendVerdict : public SendDialog, public ::testing::WithParamInterface<VerdictCase> {};

// The whole list and its check values reach the receiver; its reports and
// verdict are shown, and the dialog stays open with the port until closed.
TEST_P(SendVerdict, ShowsTheReceiversWord) {
  const VerdictCase& c = GetParam();
  ReceiverSimulator receiver(ReceiverScript{.verdict = c.verdict});
  ReceiverLockstep lockstep(dialog.SerialPort12, receiver);
  Show(dialog, PortTree::Of({&receiver}));
  QStringList seen;
  // The predicate always returns false, so the empty action never runs. It only records each
  // change of the status text, skipping repeats, to keep the sequence the user saw.
  When(
      [&] {
        if (seen.isEmpty() || seen.back() != dialog.status->text()) seen.push_back(dialog.status->text());
        return false;
      },
      [] {});

  Start(dialog);

  QStringList expected;
  for (PolaczdtText key : c.shown) expected.push_back(Text(key));
  QStringList verdictTexts;
  // Keeps the texts from the first Waiting onward and drops what came before it. For example, seen
  // [X, Waiting, Status1, Accepted] becomes [Waiting, Status1, Accepted].
  for (const QString& text : seen)
    if (text == Text(PolaczdtText::Waiting) || !verdictTexts.isEmpty()) verdictTexts.push_back(text);
  EXPECT_EQ(verdictTexts, expected);
  EXPECT_EQ(dialog.status->text(), expected.back());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.uok->isEnabled());
  EXPECT_EQ(dialog.uok->Caption(), Text(PolaczdtText::IdleCaption));
  EXPECT_TRUE(dialog.SerialPort12.Connected());
  EXPECT_TRUE(receiver.ReceivedFile() == LoadedList());
  EXPECT_TRUE(receiver.ChecksMatch());
  EXPECT_TRUE(model.TransferSucceeded);

  // The port stays open after the verdict and is released only by closing the dialog.
  dialog.close();
  EXPECT_FALSE(dialog.SerialPort12.Connected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendVerdict,
    ::testing::Values(
        VerdictCase{"Accepted", {Step(kVerdictDelay, receiverlink::TokenUploadOk)}, {PolaczdtText::Waiting, PolaczdtText::Accepted}},
        VerdictCase{"Rejected", {Step(kVerdictDelay, receiverlink::TokenUploadFailed)}, {PolaczdtText::Waiting, PolaczdtText::Rejected}},
        VerdictCase{"ReportsThenAccepted",
                    {Step(kVerdictDelay, receiverlink::TokenUploadStatus1),
                     Step(kStatusReportGap, receiverlink::TokenUploadStatus2),
                     Step(kStatusReportGap, receiverlink::TokenUploadOk)},
                    {PolaczdtText::Waiting, PolaczdtText::ReceiverStatus1, PolaczdtText::ReceiverStatus2,
                     PolaczdtText::Accepted}}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

struct SendFailureCase {
  const char* name;
  ReceiverScript script;
  PolaczdtText shown;
  friend void PrintTo(const SendFailureCase& c, std::ostream* out) { *out << c.name; }
};

class SendFailure : public SendDialog, public ::testing::WithParamInterface<SendFailureCase> {};

TEST_P(SendFailure, ShowsItsTextAndIsReadyAgain) {
  const SendFailureCase& c = GetParam();
  ReceiverSimulator receiver(c.script);
  ReceiverLockstep lockstep(dialog.SerialPort12, receiver);
  Show(dialog, PortTree::Of({&receiver}));

  Start(dialog);

  EXPECT_EQ(dialog.status->text(), Text(c.shown));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.uok->isEnabled());
  EXPECT_EQ(dialog.uok->Caption(), Text(PolaczdtText::IdleCaption));
  EXPECT_EQ(dialog.ProgressBar1->position(), 0);
  // No bar is left full: a full attempt bar reads as a transfer done.
  EXPECT_FALSE(dialog.lBar->isVisible());
  EXPECT_FALSE(dialog.SerialPort12.Connected());
  EXPECT_FALSE(model.TransferSucceeded);
  // TransferFailed is set only when the Failed text is shown; NoConnection leaves it false.
  EXPECT_EQ(model.TransferFailed, c.shown == PolaczdtText::Failed);
  EXPECT_TRUE(model.ListFileStream == LoadedList());
  // The click gave the button the keyboard, and it has it again.
  EXPECT_TRUE(StartButtonShowsTheKeyboard(dialog));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendFailure,
    ::testing::Values(
        SendFailureCase{"MissingAcknowledgement", {.ackFaults = {{BlockFrame(5), AckFault::Missing}}}, PolaczdtText::Failed},
        SendFailureCase{"CheckChunkAcknowledgedTwice", {.ackFaults = {{ChunkFrame(3), AckFault::Duplicate}}}, PolaczdtText::Failed},
        SendFailureCase{"NoAnswer", {.answerOnAttempt = 0}, PolaczdtText::NoConnection}),
    [](const ::testing::TestParamInfo<SendFailureCase>& info) { return std::string(info.param.name); });

TEST_F(SendDialog, ClosingDuringTheVerdictWaitCancelsAndClosesThePort) {
  // A 30 s verdict delay keeps the dialog in the verdict wait long enough for the close to come
  // first.
  ReceiverSimulator receiver(ReceiverScript{.verdict = {Step(30s, receiverlink::TokenUploadOk)}});
  ReceiverLockstep lockstep(dialog.SerialPort12, receiver);
  Show(dialog, PortTree::Of({&receiver}));
  // Closes the dialog as soon as the Waiting text appears, that is, during the wait for the
  // verdict.
  When([&] { return dialog.status->text() == Text(PolaczdtText::Waiting); }, [&] { dialog.close(); });
  model.TransferFailed = true;  // left by an earlier transfer; every start clears it

  Start(dialog);

  EXPECT_FALSE(model.TransferFailed);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.TransferRunning());
  EXPECT_FALSE(dialog.SerialPort12.Connected());
  EXPECT_TRUE(messages.isEmpty());
}

// A save that left no whole list file gives nothing to send.
TEST_F(SendDialog, WithoutAWholeListCannotStart) {
  ReceiverSimulator receiver(ReceiverScript{});
  // Cutting the stream to 1000 bytes makes the list file not whole, so showing the dialog must
  // refuse to start.
  model.ListFileStream.resize(1000);
  Show(dialog, PortTree::Of({&receiver}));
  EXPECT_EQ(dialog.status->text(), Text(PolaczdtText::NoList));
  EXPECT_FALSE(dialog.uok->isEnabled());
}

class BothDialogs : public editortest::TransferDialogTest {};

// Without a serial port both dialogs say so, in the interface language, and
// cannot start.
TEST_F(BothDialogs, WithoutAPortSayNoneIsPresentInTheInterfaceLanguage) {
  const PortTree none("/dev", {});
  // Steps through the language constants from Polish to German inclusive, which relies on them
  // being consecutive integers.
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    SCOPED_TRACE(language);
    model.UILanguage = language;
    const QString noPorts = editor::Text(PortText::NoPorts, language, model.UnscrambleKey);
    // The receive dialog is closed before the send dialog is shown, so the two are checked one at
    // a time against the same empty port tree.
    Tpolacz receive(model);
    Show(receive, none);
    EXPECT_EQ(receive.ComboBox1->count(), 0);
    EXPECT_EQ(receive.status->text(), noPorts);
    EXPECT_FALSE(receive.uok->isEnabled());
    EXPECT_EQ(receive.uok->Caption(), editor::Text(PolaczText::IdleCaption, language, model.UnscrambleKey));
    receive.close();
    Tpolaczdt send(model);
    Show(send, none);
    EXPECT_EQ(send.status->text(), noPorts);
    EXPECT_FALSE(send.uok->isEnabled());
    EXPECT_EQ(send.uok->Caption(), editor::Text(PolaczdtText::IdleCaption, language, model.UnscrambleKey));
  }
}

}  // namespace
}  // namespace editor
