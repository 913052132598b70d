/*
 * Tests the combo box that offers the choices of one serial setting: which items each property
 * fills it with, how it shows and, with AutoApply, writes back a bound port's value, and how text
 * lookups, port entries and a destroyed port behave. Most tests bind a TSerialPort with
 * SetSerialPort before choosing the property, so the list starts at the port's value, then drive
 * the shown combo with key clicks. Only picks made through keys fire OnChange; SetText and
 * SetItemIndex change the selection quietly. The last test swaps the application's exception
 * handler to collect what a failed pick raises inside the Qt signal, and puts the earlier handler
 * back at its end.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "link/serialcombobox.h"
#include "link/serialport.h"
#include "platform/ui/application.h"
#include "tests/support/ptypair.h"

namespace {

using namespace serport;

// A fresh combo has no property, so it holds no items, has no selection and gives an empty text.
TEST(SerialComboBox, NewComboIsEmpty) {
  TSerialComboBox combo;
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  EXPECT_EQ(combo.SerialProperty(), TSerialProperty::cpNone);
  EXPECT_FALSE(combo.AutoApply());
  EXPECT_FALSE(combo.isEditable());
}

TEST(SerialComboBox, EachPropertyOffersItsChoices) {
  const struct {
    TSerialProperty property;
    int count;
    const char *first, *last;
  } cases[] = {
      {TSerialProperty::cpBaudRate, 16, "Custom", "256000"}, {TSerialProperty::cpDataBits, 4, "5", "8"},
      {TSerialProperty::cpStopBits, 3, "1", "2"},            {TSerialProperty::cpParity, 5, "None", "Space"},
      {TSerialProperty::cpFlowControl, 4, "Hardware", "Custom"},
  };
  // One combo serves every case, so each SetSerialProperty must replace the previous list rather
  // than add to it.
  TSerialComboBox combo;
  for (const auto& c : cases) {
    combo.SetSerialProperty(c.property);
    // ASSERT ends the case on a wrong count, because reading item c.count - 1 would then miss the
    // list's real end.
    ASSERT_EQ(combo.count(), c.count);
    EXPECT_EQ(combo.itemText(0).toStdString(), c.first);
    EXPECT_EQ(combo.itemText(c.count - 1).toStdString(), c.last);
    EXPECT_EQ(combo.Text(), c.first);  // without a port the first item is selected
  }
  // Going back to cpNone empties the list and clears the selection.
  combo.SetSerialProperty(TSerialProperty::cpNone);
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST(SerialComboBox, ShowsAndAppliesTheBoundPortsValue) {
  TSerialPort port;
  port.SetBaudRate(TBaudRate::br115200);
  TSerialComboBox combo;
  // The port is bound before the property is chosen, so filling the list selects the port's 115200
  // entry, not the first item.
  combo.SetSerialPort(&port);
  combo.SetSerialProperty(TSerialProperty::cpBaudRate);
  EXPECT_EQ(combo.Text(), "115200");

  int changes = 0;
  combo.OnChange = [&](TSerialComboBox* sender) {
    EXPECT_EQ(sender, &combo);
    ++changes;
  };
  combo.show();
  combo.setFocus();
  // The baud list runs in rising order from Custom to 256000, so Key_Up moves to the next lower
  // rate.
  QTest::keyClick(&combo, Qt::Key_Up);  // the user picks the rate above: 57600
  EXPECT_EQ(combo.Text(), "57600");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(port.BaudRate(), TBaudRate::br115200);  // without AutoApply the port keeps its rate

  combo.SetAutoApply(true);
  combo.SetText("9600");  // program writes fire no change
  EXPECT_EQ(changes, 1);
  // From 9600, Key_Down moves to 14400; AutoApply is now on, so this pick is written to the port
  // and fires the second OnChange.
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(combo.Text(), "14400");
  EXPECT_EQ(port.BaudRate(), TBaudRate::br14400);
  EXPECT_EQ(changes, 2);
}

TEST(SerialComboBox, AutoApplyWritesParityAndFlowControl) {
  TSerialPort port;
  TSerialComboBox parity;
  parity.SetSerialPort(&port);
  parity.SetSerialProperty(TSerialProperty::cpParity);
  parity.SetAutoApply(true);
  parity.show();
  // Key_End picks the last parity item, Space, and AutoApply writes it straight to the port.
  QTest::keyClick(&parity, Qt::Key_End);
  EXPECT_EQ(port.Parity().Bits(), TParityBits::prSpace);

  TSerialComboBox flow;
  flow.SetSerialPort(&port);
  flow.SetSerialProperty(TSerialProperty::cpFlowControl);
  // The port's default flow control, None, is not the list's first item, so the combo shows the
  // bound value.
  EXPECT_EQ(flow.Text(), "None");
  flow.SetAutoApply(true);
  flow.show();
  // Key_Home picks the first item, Hardware, on the same port.
  QTest::keyClick(&flow, Qt::Key_Home);
  EXPECT_EQ(port.FlowControl().FlowControl(), TFlowControl::fcHardware);
}

TEST(SerialComboBox, TextNotInTheListKeepsTheSelection) {
  TSerialComboBox combo;
  combo.SetSerialProperty(TSerialProperty::cpParity);
  combo.SetText("even");  // the list's own lookup ignores case
  EXPECT_EQ(combo.Text(), "Even");
  // A text that matches no item leaves the selection where it was.
  combo.SetText("Sometimes");
  EXPECT_EQ(combo.Text(), "Even");
}

// A port is shown with what the system calls it, but its value, picked or
// chosen, is its path.
TEST(SerialComboBox, PortsShowTheirProductAndAnswerWithTheirPath) {
  TSerialComboBox combo;
  // With an empty description the item shows the path alone; otherwise the description follows the
  // path in brackets.
  combo.AddPort("/dev/ttyS0", "");
  combo.AddPort("/dev/ttyUSB0", "FT232R USB UART");
  EXPECT_EQ(combo.itemText(0), "/dev/ttyS0");
  EXPECT_EQ(combo.itemText(1), "/dev/ttyUSB0 (FT232R USB UART)");
  std::string picked;
  combo.OnChange = [&picked](TSerialComboBox* sender) { picked = sender->Text(); };
  combo.show();
  // SetItemIndex fires nothing; the Key_Down that follows moves to item 1, and both OnChange and
  // Text give its path, not its shown text.
  combo.SetItemIndex(0);
  QTest::keyClick(&combo, Qt::Key_Down);
  EXPECT_EQ(picked, "/dev/ttyUSB0");
  EXPECT_EQ(combo.Text(), "/dev/ttyUSB0");
  combo.SetText("/dev/ttyS0");
  EXPECT_EQ(combo.ItemIndex(), 0);
  combo.SetText("/dev/ttyUSB0 (FT232R USB UART)");  // a shown text is not a value
  EXPECT_EQ(combo.ItemIndex(), 0);
  // The path lookup ignores case, so the upper-case path still finds item 1.
  combo.SetText("/DEV/TTYUSB0");
  EXPECT_EQ(combo.ItemIndex(), 1);
}

TEST(SerialComboBox, APortNameNotPresentSelectsNothing) {
  TSerialPort port;
  port.SetPort("/dev/ttyNotPresent");
  TSerialComboBox combo;
  combo.SetSerialPort(&port);
  combo.SetSerialProperty(TSerialProperty::cpPort);  // the serial devices of this machine
  // The bound port's path is not among the listed devices, so nothing is selected and Text is
  // empty.
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
}

TEST(SerialComboBox, DestroyingTheBoundPortClearsTheBinding) {
  auto port = std::make_unique<TSerialPort>();
  port->Parity().SetBits(TParityBits::prOdd);
  TSerialComboBox combo;
  combo.SetSerialPort(port.get());
  combo.SetSerialProperty(TSerialProperty::cpParity);
  EXPECT_EQ(combo.Text(), "Odd");
  // Destroying the port clears the combo's pointer, and the selection falls back to item 0.
  port.reset();
  EXPECT_EQ(combo.SerialPort(), nullptr);
  EXPECT_EQ(combo.ItemIndex(), 0);
}

// The user's pick runs in a Qt signal: a setting the open port cannot take,
// or a change handler that fails, is reported by the application and goes
// no further; the handler still hears of a refused setting.
TEST(SerialComboBox, AFailedChangeIsReportedByTheApplication) {
  // With AutoApply the pick reaches the open port, which refuses 1.5 stop bits and throws; without
  // it the port is not touched and the handler throws instead.
  const struct {
    const char* name;
    bool autoApply;
    std::function<void()> onChange;
    const char* reported;
  } cases[] = {
      {"refused setting", true, [] {}, "SetCommState function failed"},
      {"failing handler", false, [] { throw std::runtime_error("handler failed"); }, "handler failed"},
  };
  auto& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  QStringList reported;
  // std::exchange installs a collector and keeps the handler it replaces, so it can be restored
  // once the cases are done.
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& e) { reported << QString::fromUtf8(e.what()); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reported.clear();
    // A fresh pseudo-terminal pair per case gives the port a real terminal to open.
    testsupport::PtyPair pty;
    TSerialPort port;
    port.SetPort(pty.TerminalPath());
    port.SetEvents({});
    port.Open();
    TSerialComboBox combo;
    combo.SetSerialPort(&port);
    combo.SetSerialProperty(TSerialProperty::cpStopBits);
    combo.SetAutoApply(c.autoApply);
    int changes = 0;
    combo.OnChange = [&](TSerialComboBox*) {
      ++changes;
      c.onChange();
    };
    combo.show();
    QTest::keyClick(&combo, Qt::Key_Down);  // 1.5 stop bits, which eight data bits cannot have
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.front().startsWith(QString::fromUtf8(c.reported))) << reported.front().toStdString();
    // A refused setting is still stored on the port; without AutoApply the port keeps one stop
    // bit.
    EXPECT_EQ(port.StopBits(), c.autoApply ? TStopBits::sbOne5StopBits : TStopBits::sbOneStopBit);
    // Neither failure closes the port.
    EXPECT_TRUE(port.Connected());
  }
  // Restores the earlier handler so later tests report exceptions as before.
  app.OnException = failTest;
}

}  // namespace
