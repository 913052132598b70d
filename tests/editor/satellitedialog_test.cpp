// The satellite dialog, opened directly as no window command opens it:
// the DiSEqC input and 12 V switch it shows and the byte OK writes.
#include "controls/menus/menuitem.h"
#include "grid/prostringgrid.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

class SatelliteDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    list.channels = {{.name = "Kanal"}};
    OpenList(list);
  }
  std::uint8_t& SwitchByte(int satellite) { return model.Satellites[static_cast<std::size_t>(satellite - 1)].bytes[3]; }
  // Shows the dialog for `satellite` as a command of the window would.
  void Edit(int satellite) {
    esat.SateClickRow = satellite;
    platform::ui::ShowModal(esat);
    Activate(esat);
  }
};

TEST_F(SatelliteDialogTest, ShowsTheInputAndSwitchAndOkWritesThemBack) {
  struct Case {
    std::uint8_t byte3;
    const char* item;
    bool twelveVolt;
    std::uint8_t written;
  };
  const Case cases[] = {
      {0x22, "DiSEqC B", true, 0x22},
      {0x62, "DiSEqC B", false, 0x02},  // bits 5-7 are 011: no 12 V
      {0x00, "brak", false, 0x00},
      {0x1C, "DiSEqC D", false, 0x04},  // bits 3-4 are dropped
      {0x21, "DiSEqC A", true, 0x21},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(int(k.byte3));
    SwitchByte(7) = k.byte3;
    Edit(7);
    EXPECT_EQ(esat.dise->Text(), k.item);
    EXPECT_EQ(esat.nap12->Checked(), k.twelveVolt);
    Click(esat.uok);
    EXPECT_FALSE(esat.isVisible());
    EXPECT_EQ(SwitchByte(7), k.written);
  }
  EXPECT_EQ(esat.Label1->text(), ui->sate->Cells(1, 7));
  EXPECT_EQ(ui->sate->Selection().Top, 7);
  EXPECT_EQ(ui->sate->Selection().Left, 1);
  EXPECT_EQ(ui->sate->Selection().Right, 2);
}

TEST_F(SatelliteDialogTest, ChoicesAreWrittenAndCancelKeepsTheByte) {
  SwitchByte(1) = 0x01;
  ui->Zapisz1->SetEnabled(false);
  Edit(1);
  QTest::keyClick(esat.dise, Qt::Key_Down);
  QTest::keyClick(esat.dise, Qt::Key_Down);
  Click(esat.nap12);
  Click(esat.ucl);
  EXPECT_EQ(SwitchByte(1), 0x01);

  Edit(1);
  QTest::keyClick(esat.dise, Qt::Key_Down);
  QTest::keyClick(esat.dise, Qt::Key_Down);
  Click(esat.nap12);
  Click(esat.uok);
  EXPECT_EQ(SwitchByte(1), 0x23);
  EXPECT_FALSE(ui->Zapisz1->Enabled()) << "the satellite dialog does not enable Save";
}

// Worked from the keyboard: the input is picked, never typed (a text no
// input starts with changes nothing); Tab reaches the 12 V box, Space turns
// it on and Enter presses OK.
TEST_F(SatelliteDialogTest, TheInputIsPickedAndTheSwitchTurnedOnFromTheKeyboard) {
  SwitchByte(1) = 0x02;
  Edit(1);
  ASSERT_EQ(esat.dise->Text(), "DiSEqC B");
  Type(esat.dise, QStringLiteral("xyz"));
  EXPECT_EQ(esat.dise->Text(), "DiSEqC B");
  QTest::keyClick(esat.dise, Qt::Key_Down);
  ASSERT_TRUE(TabTo(esat.nap12));
  QTest::keyClick(esat.nap12, Qt::Key_Space);
  QTest::keyClick(esat.nap12, Qt::Key_Return);
  EXPECT_FALSE(esat.isVisible());
  EXPECT_EQ(SwitchByte(1), 0x23);
}

TEST_F(SatelliteDialogTest, WithNoItemChosenTheOldInputStays) {
  SwitchByte(3) = 0x03;
  Edit(3);
  esat.dise->Items().clear();
  Click(esat.nap12);
  Click(esat.uok);
  EXPECT_EQ(SwitchByte(3), 0x23);
}

TEST_F(SatelliteDialogTest, ARowThatNamesNoSatelliteChangesNothing) {
  const auto satellites = model.Satellites;
  for (int row : {0, 61}) {
    Edit(row);
    Click(esat.nap12);
    Click(esat.uok);
    EXPECT_FALSE(esat.isVisible());
  }
  for (std::size_t i = 0; i < satellites.size(); ++i) EXPECT_EQ(model.Satellites[i].bytes, satellites[i].bytes) << i;
}

}  // namespace
}  // namespace editor::testing
