// Receiving and sending through the main window, with the simulated receiver
// on a pseudo-terminal: what reaches the window after a receive, that a
// failed one leaves the shown list and its file alone, and that a send
// first saves the shown model and sends exactly that.
#include <QDialog>
#include <optional>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "editor/mainwindowtexts.h"
#include "editor/program.h"
#include "grid/prostringgrid.h"
#include "link/transfertokens.h"
#include "listcore/listfile.h"
#include "listcore/unscramble.h"
#include "platform/ui/modalrun.h"
#include "tests/editor/mainwindowfixture.h"
#include "tests/editor/transferdialogtest.h"
#include "tests/support/receiver.h"
#include "tests/support/receiverlockstep.h"

namespace editor::testing {
namespace {

using namespace editortest;

// The reference window (`form`, from the base fixture) shows lists as Open
// does; the window under test is the program's, with its dialogs. Each
// dialog the window shows modally is driven as a user would: started once,
// then closed if it is still open.
class TransferCommandTest : public MainWindowTest {
 protected:
  TransferCommandTest() {
    platform::ui::SetShowModalHook([this](QDialog& dialog) { return Drive(dynamic_cast<TransferDialog&>(dialog)); });
  }
  ~TransferCommandTest() override { platform::ui::SetShowModalHook({}); }

  TForm1& Window() { return program.Form1(); }
  MainWindowComponents& WindowComponents() { return Window().ComponentsForTests(); }
  listcore::ListModel& Model() { return program.Model(); }

  // Opens `file` in the window under test.
  void OpenInWindow(const QString& name, const listcore::ByteStream& file) {
    answers.push_back(Write(name, file));
    Window().Otworz1Click();
  }

  // Saves what the window under test shows to `name`; the file's bytes.
  QByteArray SaveFromWindow(const QString& name) {
    answers.push_back(PathOf(name));
    Window().Zapisz1Click();
    return ReadAll(PathOf(name));
  }

  int Drive(TransferDialog& dialog) {
    ++dialogsShown;
    if (!ports) return QDialog::Rejected;  // no receiver: the count tells the dialog was not wanted
    TransferDialogTest::Show(dialog, *ports);
    dialogTitle = dialog.windowTitle();
    TransferDialogTest::Start(dialog);
    if (dialog.isVisible()) dialog.close();
    return dialog.result();
  }

  Program program;
  std::optional<PortTree> ports;
  int dialogsShown = 0;
  QString dialogTitle;
};

// A whole list from the receiver is shown exactly as Open shows that file,
// and can be saved.
TEST_F(TransferCommandTest, AGoodReceiveShowsTheReceivedListAsOpenWould) {
  ReceiverSimulator receiver(ReceiverScript{.file = ReceiverList()});
  ReceiverLockstep lockstep(program.polacz().SerialPort1, receiver);
  ports = PortTree::Of({&receiver});
  ASSERT_FALSE(WindowComponents().Zapisz1->Enabled());

  WindowComponents().OdbiornikPC1->Click();

  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(dialogTitle, "Receiver -> PC") << "the item's caption without its mnemonic";
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Model().ListFileStream == ReceiverList());
  EXPECT_FALSE(Model().StreamHoldsImage);
  Open(Write("received.bin", ReceiverList()));
  WindowView expected = Seen(*form);
  expected.title = " - 0.7" + English(MainText::TitleText);  // a received list has no file name
  EXPECT_EQ(Seen(Window()), expected);
  EXPECT_TRUE(WindowComponents().Zapisz1->Enabled());
}

// A list received over a shown one starts as a first open of it does: no
// highlighted row, scroll position or page of the shown list stays behind.
TEST_F(TransferCommandTest, AGoodReceiveOverAShownListShowsItAsAFirstOpenWould) {
  OpenInWindow("shown.bin", LoadedList());
  MainWindowComponents& window = WindowComponents();
  for (grid::TProStringGrid* g : {window.sate, window.ulu, window.ulu1, window.kan, window.rad, window.kantt,
                                  window.radtt, window.tp, window.tpt}) {
    g->SetRow(g->RowCount() - 1);
    g->SetTopRow(g->RowCount() - 1);
  }
  window.pagecontrol1->SetActivePageIndex(1);
  ReceiverSimulator receiver(ReceiverScript{.file = ReceiverList()});
  ReceiverLockstep lockstep(program.polacz().SerialPort1, receiver);
  ports = PortTree::Of({&receiver});

  WindowComponents().OdbiornikPC1->Click();

  EXPECT_TRUE(messages.empty());
  Open(Write("received.bin", ReceiverList()));
  WindowView expected = Seen(*form);
  expected.title = " - 0.7" + English(MainText::TitleText);  // a received list has no file name
  const WindowView received = Seen(Window());
  EXPECT_EQ(received.places, expected.places);
  EXPECT_EQ(received, expected);
}

struct FailedReceiveCase {
  const char* name;
  ReceiverScript script;
  bool lineFailed;                  // a block failed on the line (else the whole file came)
  std::optional<MainText> message;  // what the window says, if anything
};

void PrintTo(const FailedReceiveCase& c, std::ostream* os) { *os << c.name; }

class FailedReceive : public TransferCommandTest, public ::testing::WithParamInterface<FailedReceiveCase> {};

// Nothing of a failed receive reaches the shown list: not the grids, not the
// tab on top, not the file behind them, so a later save writes the shown
// list whole.
TEST_P(FailedReceive, LeavesTheShownListAndItsFileAsTheyWere) {
  const FailedReceiveCase& c = GetParam();
  OpenInWindow("shown.bin", LoadedList());
  for (int page : {0, 1}) {
    SCOPED_TRACE(page == 0 ? "on the satellite page" : "on the terrestrial page");
    WindowComponents().pagecontrol1->SetActivePageIndex(page);
    const WindowView before = Seen(Window());
    ASSERT_EQ(before.activePage, page);
    ReceiverSimulator receiver(c.script);
    ReceiverLockstep lockstep(program.polacz().SerialPort1, receiver);
    ports = PortTree::Of({&receiver});
    messages.clear();

    Window().OdbiornikPC1Click();

    EXPECT_EQ(Model().TransferFailed, c.lineFailed);
    if (c.message)
      EXPECT_EQ(messages, std::vector<QString>{English(*c.message)});
    else
      EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Seen(Window()), before);
    EXPECT_TRUE(Model().ListFileStream == LoadedList());
    EXPECT_FALSE(Model().StreamHoldsImage);
  }
  EXPECT_EQ(dialogsShown, 2);

  Open(PathOf("shown.bin"));
  answers.push_back(PathOf("reference.bin"));
  form->Zapisz1Click();
  const QByteArray saved = SaveFromWindow("saved.bin");
  EXPECT_EQ(saved.size(), static_cast<qsizetype>(listcore::kListFileSize));
  EXPECT_EQ(saved, ReadAll(PathOf("reference.bin")));
}

listcore::ByteStream DamagedReceiverList() {
  listcore::ByteStream file = ReceiverList();
  listbuilder::FlipByte(file, listcore::kBankALayout.areaOffset + 100);
  return file;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedReceive,
    ::testing::Values(FailedReceiveCase{"ABlockBreaksOnTheLine", ReceiverScript{.file = ReceiverList(), .shortBlock = 3}, true,
                                        std::nullopt},
                      FailedReceiveCase{"TheReceivedListIsDamaged", ReceiverScript{.file = DamagedReceiverList()}, false,
                                        MainText::DamagedList}),
    [](const ::testing::TestParamInfo<FailedReceiveCase>& info) { return std::string(info.param.name); });

// The send saves the model as it stands (here with a group renamed that no
// file holds yet) and the receiver gets exactly the file that save made.
TEST_F(TransferCommandTest, ASendSavesTheShownModelAndSendsThatFile) {
  OpenInWindow("shown.bin", LoadedList());
  const listcore::FavouriteName renamed{'N', 'e', 'w', 's'};
  Model().FavouriteNames[0] = renamed;
  ReceiverSimulator receiver(ReceiverScript{.verdict = {{kVerdictDelay, std::string(receiverlink::TokenUploadOk)}}});
  ReceiverLockstep lockstep(program.polaczdt().SerialPort12, receiver);
  ports = PortTree::Of({&receiver});

  WindowComponents().PCOdbiornik1->Click();

  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(dialogTitle, "PC -> Receiver") << "the item's caption without its mnemonic";
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(Model().SaveForTransfer);
  EXPECT_FALSE(Model().StreamHoldsImage);
  EXPECT_EQ(dialogFilters.size(), 1u);  // the Open only: a send asks for no file
  const listcore::ByteStream sent = receiver.ReceivedFile();
  EXPECT_TRUE(sent == Model().ListFileStream);
  EXPECT_TRUE(receiver.ChecksMatch());
  Open(Write("sent.bin", sent));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui->ulu->Cells(1, 1), "News");
  EXPECT_EQ(WindowComponents().ulu->Cells(1, 1), "News");
}

// The send reloads the list from the stream it sent, but the window still
// shows the list of the opened file and names it wherever it names the list.
TEST_F(TransferCommandTest, ASendKeepsTheNameOfTheShownListsFile) {
  OpenInWindow("shown.bin", LoadedList());
  const QString path = PathOf("shown.bin");
  const QString title = Window().windowTitle();
  ASSERT_TRUE(title.startsWith(path + " - "));

  Window().PCOdbiornik1Click();  // no receiver: the dialog is closed unused

  EXPECT_EQ(dialogsShown, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Window().windowTitle(), title);
  EXPECT_EQ(WindowComponents().OpenDialog1.FileName, path);
  ASSERT_TRUE(program.Drukowanie().PreparePrintGrid("stv"));
  EXPECT_TRUE(program.Drukowanie().sdd->PrintSettings().TitleText.endsWith(" - " + path));
}

// A save that cannot be made sends nothing: the old stream must not go out.
TEST_F(TransferCommandTest, ASendWhoseSaveFailsSaysWhyAndShowsNoDialog) {
  Window().PCOdbiornik1Click();

  EXPECT_EQ(dialogsShown, 0);
  EXPECT_EQ(messages, std::vector<QString>{English(MainText::NothingLoaded)});
  EXPECT_FALSE(Model().SaveForTransfer);
  EXPECT_FALSE(Model().StreamHoldsImage);
}

}  // namespace
}  // namespace editor::testing
