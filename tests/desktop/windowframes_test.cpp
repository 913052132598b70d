// The frame the window manager draws round the program's dialogs. A window
// the user may resize gets a grip strip under its bottom edge, which under
// a dialog's green panel reads as an empty band; the dialogs' size is their
// contents', so each is framed by the same thin border all round. (The main
// window, which the user resizes, keeps its grip.)
#include <gtest/gtest.h>

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <utility>

#include "editor/program.h"
#include "tests/support/listbuilder.h"

namespace editor::testing {
namespace {

constexpr int kWaitMs = 5000;

TEST(WindowFrames, EveryDialogIsFramedAlikeAllRoundWithNoStripUnderIt) {
  QTemporaryDir dir;
  const QString list = dir.filePath(QStringLiteral("list.bin"));
  listbuilder::WriteFile(list.toStdString(), listbuilder::SampleFile(30).file);
  Program program;
  program.Form1().show();
  ASSERT_TRUE(program.Form1().LoadListImage(list));
  // The channel dialogs edit the row last clicked.
  program.Form1().TvChannelView().clickRow = 1;
  program.Form1().RadioChannelView().clickRow = 1;

  const std::pair<const char*, QDialog*> dialogs[] = {
      {"receive", &program.polacz()},          {"send", &program.polaczdt()},
      {"print", &program.Drukowanie()},        {"TV channel", &program.fkanalyts()},
      {"radio channel", &program.fkanalyrs()}, {"group name", &program.Fulubione()},
      {"satellite", &program.esat()},
  };
  for (const auto& [name, dialog] : dialogs) {
    SCOPED_TRACE(name);
    dialog->show();
    // The window manager frames the window, title bar on top, once it has
    // mapped it. (The window's own margins, not the widget's, which keeps
    // what it first read.)
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, kWaitMs));
    QWindow* window = dialog->windowHandle();
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->frameMargins().top() > 0; }, kWaitMs));
    const QMargins frame = window->frameMargins();
    EXPECT_EQ(frame.bottom(), frame.left())
        << "a strip " << frame.bottom() << " pixels high under a border " << frame.left() << " wide";
    EXPECT_EQ(frame.right(), frame.left());
    dialog->hide();
  }
}

}  // namespace
}  // namespace editor::testing
