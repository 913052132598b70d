#include "platform/ui/filedialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace platform::ui {
namespace {

TEST(FileDialogs, FiltersBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    const char* expected;
  };
  const Case cases[] = {
      {"Lista|*.bin", "Lista (*.bin)"},
      {"Lista Mediasat|*.rcu;*.bin", "Lista Mediasat (*.rcu *.bin)"},
      {"Lists|*.bin|All files|*", "Lists (*.bin);;All files (*)"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilter(c.filter), c.expected) << c.filter;
}

TEST(FileDialogs, TheHookAnswersForTheDialogAndACancelClearsTheName) {
  TFileDialog dialog(TFileDialog::Kind::Save);
  dialog.FileName = "old.bin";
  TFileDialog::SetExecuteHook([](TFileDialog& d) {
    EXPECT_EQ(d.DialogKind(), TFileDialog::Kind::Save);
    return false;
  });
  EXPECT_FALSE(dialog.Execute(nullptr));
  EXPECT_TRUE(dialog.FileName.isEmpty());

  TFileDialog::SetExecuteHook([](TFileDialog& d) {
    d.FileName = "new.bin";
    return true;
  });
  EXPECT_TRUE(dialog.Execute(nullptr));
  EXPECT_EQ(dialog.FileName, "new.bin");
  TFileDialog::SetExecuteHook({});
}

// The dialog starts in InitialDir, where a file name with a folder of its
// own does not lead elsewhere.
TEST(FileDialogs, TheDialogStartsInTheInitialFolderUnlessTheFileNamesAnother) {
  QTemporaryDir dir;
  for (const char* folder : {"initial", "other"}) ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
  const QString initial = dir.filePath("initial"), other = dir.filePath("other");
  struct Case {
    QString fileName;
    QString startFolder;
  };
  const Case cases[] = {{"", initial}, {"list.bin", initial}, {other + "/list.bin", other}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName.toStdString());
    TFileDialog dialog(TFileDialog::Kind::Save);
    dialog.InitialDir = initial;
    dialog.FileName = c.fileName;
    QString shownFolder;
    QTimer::singleShot(0, [&] {
      auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!shown) return;
      shownFolder = shown->directory().absolutePath();
      shown->reject();
    });
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(shownFolder, c.startFolder);
  }
}

// Enter takes the typed name while the list of names that complete it shows.
// The dialog closes, and no popup of it may stay open: while one is, Qt sets
// aside the window system's activation of the window under the dialog.
TEST(FileDialogs, EnterWhileTheCompletionsShowLeavesNoPopupOpen) {
  QTemporaryDir dir;
  for (const char* name : {"list.bin", "list2.bin"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const QString typed = "list.bin";
  bool closedWithAPopupOpen = true;
  // Keys go where the window system sends them: to an open popup, else to
  // the dialog's widget with the focus.
  auto press = [](int key, QChar text = {}) {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* target = popup ? popup : QApplication::activeModalWidget()->focusWidget();
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::NoModifier);
  };
  QTimer::singleShot(0, [&] {
    QPointer<QFileDialog> shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(shown, nullptr);
    // Whatever happens, the dialog does not outlive the test.
    const auto closeAtEnd = qScopeGuard([&] {
      if (shown && shown->isVisible()) shown->reject();
    });
    for (const QChar c : typed) {
      press(c.toUpper().unicode(), c);
      QTest::qWait(50);
    }
    const bool listShown = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
    press(Qt::Key_Return);
    EXPECT_TRUE(listShown) << "the list of completions did not show";
    EXPECT_FALSE(shown->isVisible()) << "Enter did not take the name";
    closedWithAPopupOpen = QApplication::activePopupWidget() != nullptr;
  });
  TFileDialog dialog(TFileDialog::Kind::Open);
  dialog.Filter = "Lists|*.bin";
  dialog.InitialDir = dir.path();
  EXPECT_TRUE(dialog.Execute(nullptr));
  EXPECT_EQ(dialog.FileName, dir.filePath(typed));
  EXPECT_FALSE(closedWithAPopupOpen);
}

}  // namespace
}  // namespace platform::ui
