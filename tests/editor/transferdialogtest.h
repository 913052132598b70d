// Fixture of the transfer dialog tests: a model with a list loaded, a port
// list made of the simulated receivers' terminals, message boxes caught, and
// a start click that cannot hang the run.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/transferdialog.h"
#include "listcore/listmodel.h"
#include "platform/ports/serialdevices.h"
#include "tests/support/receiver.h"
#include "tests/support/receiverlockstep.h"

namespace editortest {

using testsupport::ReceiverLockstep;
using testsupport::ReceiverScript;
using testsupport::ReceiverSimulator;

// A receiver gives its verdict well after the editor has left the wait of
// its last check chunk; a word sooner would be taken as a reply to that
// chunk.
constexpr std::chrono::milliseconds kVerdictDelay{500};

// The list the receiver holds, another one it may hold, and the list the
// editor has loaded.
const listcore::ByteStream& ReceiverList();
const listcore::ByteStream& OtherReceiverList();
const listcore::ByteStream& LoadedList();

// A port list as the kernel's class directory shows it: one entry with a
// device behind it for each name, all found in the directory dev; the names
// in products have a USB device behind them that gives its product name.
class PortTree {
 public:
  PortTree(const std::string& dev, const std::vector<std::string>& names,
           const std::map<std::string, std::string>& products = {});
  // The terminals of receivers, found where they are.
  static PortTree Of(const std::vector<const testsupport::ReceiverSimulator*>& receivers);
  platform::SerialDeviceDirs Dirs() const;

 private:
  std::shared_ptr<QTemporaryDir> sysfs_;
  std::string dev_;
};

// What a transfer may change in the model.
struct ModelState {
  listcore::ByteStream stream;
  bool streamHoldsImage, transferSucceeded, transferFailed;
  bool operator==(const ModelState&) const = default;
};

class TransferDialogTest : public ::testing::Test {
 public:
  // Shows dialog over the ports of tree, active so its button takes a click.
  static void Show(editor::TransferDialog& dialog, const PortTree& tree);
  // Clicks the start button; the click returns when the transfer has ended.
  // A transfer still running after two minutes is cancelled by closing.
  static void Start(editor::TransferDialog& dialog);
  // Space on the control that has the keyboard; returns as Start does.
  static void StartByKeyboard(editor::TransferDialog& dialog);

 protected:
  TransferDialogTest();
  ~TransferDialogTest() override;

  ModelState State() const;
  // Calls action once, as soon as condition holds while a transfer runs.
  void When(std::function<bool()> condition, std::function<void()> action);
  // Whether the start button has the keyboard and shows it with its mark.
  static ::testing::AssertionResult StartButtonShowsTheKeyboard(editor::TransferDialog& dialog);
  // Selects the item text in ComboBox1 with the keyboard.
  void ChoosePort(editor::TransferDialog& dialog, const std::string& text);

  listcore::ListModel model;
  QStringList messages;  // the message boxes shown

 private:
  // Runs press, which starts a transfer, with the two-minute limit.
  static void Guarded(editor::TransferDialog& dialog, const std::function<void()>& press);

  struct Watcher;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace editortest
