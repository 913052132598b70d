#include "platform/ui/filedialogs.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform::ui
