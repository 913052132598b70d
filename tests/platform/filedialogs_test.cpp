#include "platform/ui/filedialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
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

}  // namespace
}  // namespace platform::ui
