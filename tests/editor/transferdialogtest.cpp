/*
 * Implements the transfer dialog fixture: the three sample lists are built once each, a fake class
 * directory is made in a temporary directory for the dialogs' port scan, and message boxes are
 * caught into `messages`. A start is a click or a Space press run under a single-shot guard that
 * closes a dialog still transferring after kTransferLimit. When polls its condition on one timer
 * shared by the whole fixture, so each call replaces the previous watch.
 * StartButtonShowsTheKeyboard checks focus first, then looks for the dotted focus mark in a
 * rendering of the button.
 */
#include "tests/editor/transferdialogtest.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "listcore/unscramble.h"
#include "platform/ui/messagebox.h"
#include "tests/support/listbuilder.h"

namespace editortest {

namespace {

using namespace std::chrono_literals;

// How long Guarded lets a started transfer run before it records a failure and closes the dialog.
constexpr auto kTransferLimit = 120s;
// The polling period of When's timer; conditions are checked only while the event loop runs.
constexpr auto kWatchInterval = 2ms;
// A dot of the focus mark against the pixel beside it: their colours add
// up to white within the tolerance, and lie this far apart at least.
constexpr int kInverseTolerance = 30;
constexpr int kInverseDistance = 90;

}  // namespace

const listcore::ByteStream& ReceiverList() {
  // Static local: built on the first call, and every later call returns the same bytes, so tests
  // can compare streams with == against it.
  static const listcore::ByteStream file = listbuilder::Build(listbuilder::SampleList(300)).file;
  return file;
}

const listcore::ByteStream& OtherReceiverList() {
  static const listcore::ByteStream file = listbuilder::Build(listbuilder::SampleList(45)).file;
  return file;
}

const listcore::ByteStream& LoadedList() {
  // A lambda so the description's seed can be set before the single build.
  static const listcore::ByteStream file = [] {
    auto described = listbuilder::SampleList(12);
    described.seed = 7;
    return listbuilder::Build(described).file;
  }();
  return file;
}

// Each name becomes a directory with a device subdirectory. Each product entry gets the same
// vendor id file and its own product file. The directory is held by a shared pointer, so copies
// made by Of or by assignment keep it until the last copy goes.
PortTree::PortTree(const std::string& dev, const std::vector<std::string>& names,
                   const std::map<std::string, std::string>& products)
    : sysfs_(std::make_shared<QTemporaryDir>()), dev_(dev) {
  for (const std::string& name : names) QDir(sysfs_->path()).mkpath(QString::fromStdString(name + "/device"));
  for (const auto& [name, product] : products) {
    const std::filesystem::path device = std::filesystem::path(sysfs_->path().toStdString()) / name / "device";
    std::ofstream(device / "idVendor") << "067b\n";
    std::ofstream(device / "product") << product << "\n";
  }
}

// Each terminal path is split into its directory and file name. dev ends as the directory of the
// last receiver, so all receivers are taken to share one directory; an empty list gives an empty
// dev and no names.
PortTree PortTree::Of(const std::vector<const testsupport::ReceiverSimulator*>& receivers) {
  std::string dev;
  std::vector<std::string> names;
  for (const auto* receiver : receivers) {
    const std::filesystem::path path = receiver->PortPath();
    dev = path.parent_path().string();
    names.push_back(path.filename().string());
  }
  return PortTree(dev, names);
}

platform::SerialDeviceDirs PortTree::Dirs() const { return {sysfs_->path().toStdString(), dev_}; }

struct TransferDialogTest::Watcher {
  QTimer timer;
};

// The message box hook captures this; the destructor clears it so boxes shown after the fixture is
// gone do not reach it.
TransferDialogTest::TransferDialogTest() : watcher_(std::make_unique<Watcher>()) {
  model.ListFileStream = LoadedList();
  model.UnscrambleKey = std::string(listcore::kUnscrambleKey);  // as the main window sets it
  model.UILanguage = listcore::LanguageEnglish;
  platform::ui::SetMessageBoxHook(
      [this](platform::ui::MessageKind, const QString&, const QString& text) { messages.push_back(text); });
}

TransferDialogTest::~TransferDialogTest() { platform::ui::SetMessageBoxHook({}); }

ModelState TransferDialogTest::State() const {
  return {model.ListFileStream, model.StreamHoldsImage, model.TransferSucceeded, model.TransferFailed};
}

void TransferDialogTest::Show(editor::TransferDialog& dialog, const PortTree& tree) {
  // Set before show(), since the port list is filled by the time Show returns.
  dialog.PortDirs = tree.Dirs();
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void TransferDialogTest::Start(editor::TransferDialog& dialog) {
  Guarded(dialog, [&dialog] { QTest::mouseClick(dialog.uok, Qt::LeftButton, {}, dialog.uok->rect().center()); });
}

void TransferDialogTest::StartByKeyboard(editor::TransferDialog& dialog) {
  Guarded(dialog, [&dialog] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
}

void TransferDialogTest::Guarded(editor::TransferDialog& dialog, const std::function<void()>& press) {
  // The guard lives in this frame, so it can fire only while press is still inside the transfer's
  // event processing; once press returns, it is destroyed unfired.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
    ADD_FAILURE() << "the transfer did not end";
    dialog.close();
  });
  guard.start(kTransferLimit);
  press();
}

::testing::AssertionResult TransferDialogTest::StartButtonShowsTheKeyboard(editor::TransferDialog& dialog) {
  const QWidget* focused = QApplication::focusWidget();
  if (focused != dialog.uok)
    return ::testing::AssertionFailure() << "the keyboard is on "
                                         << (focused ? focused->metaObject()->className() : "nothing");
  // The mark is a dotted line that inverts every other pixel: looked for
  // along the rows of the button's upper half, where its top edge runs over
  // the face.
  QImage face(dialog.uok->size(), QImage::Format_RGB32);
  dialog.uok->render(&face);
  // White against black gives off 0 and apart 765, a dot; 128 against 127 also gives off 0 but
  // apart only 3, so the distance test rejects near-grey pairs.
  const auto inverse = [](QColor a, QColor b) {
    const int off = std::abs(a.red() + b.red() - 255) + std::abs(a.green() + b.green() - 255) +
                    std::abs(a.blue() + b.blue() - 255);
    const int apart = std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    return off < kInverseTolerance && apart > kInverseDistance;
  };
  // For a button 80 wide, row 4 tests the pairs starting at x = 4, 6, …, 74, which is 36 pairs. It
  // needs (80 − 8) / 4 = 18 dots, half of them.
  for (int y = 1; y < face.height() / 2; ++y) {
    int dots = 0;
    for (int x = y; x + 1 < face.width() - y; x += 2)
      if (inverse(face.pixelColor(x, y), face.pixelColor(x + 1, y))) ++dots;
    if (dots >= (face.width() - 2 * y) / 4) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the start button has the keyboard but shows no mark";
}

void TransferDialogTest::When(std::function<bool()> condition, std::function<void()> action) {
  QTimer& timer = watcher_->timer;
  // Drops the previous watch's slot so only the newest condition is polled.
  timer.disconnect();
  QObject::connect(&timer, &QTimer::timeout, [&timer, condition = std::move(condition), action = std::move(action)] {
    if (!condition()) return;
    // Stopped before action so the action runs once, even if it spins the event loop.
    timer.stop();
    action();
  });
  timer.start(kWatchInterval);
}

// The selection is moved with arrow keys so it passes through the combo's keyboard handling, as a
// user's choice would.
void TransferDialogTest::ChoosePort(editor::TransferDialog& dialog, const std::string& text) {
  const int wanted = dialog.ComboBox1->findText(QString::fromStdString(text));
  ASSERT_GE(wanted, 0);
  dialog.ComboBox1->setFocus();
  while (dialog.ComboBox1->currentIndex() < wanted) QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
  while (dialog.ComboBox1->currentIndex() > wanted) QTest::keyClick(dialog.ComboBox1, Qt::Key_Up);
}

}  // namespace editortest
