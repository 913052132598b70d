// The arrow keys in the dialogs' groups of check boxes, typed through the X
// server under the window manager: Down four times from the print dialog's
// first list stays on its last one (a Space there would otherwise print),
// and Down in the channel dialog's groups goes to the box below.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "controls/menus/menuitem.h"
#include "tests/desktop/desktopuser.h"

namespace editor::testing {
namespace {

class CheckBoxKeys : public EditorOnDesktop {
 public:
  // Shows a dialog by `command`, puts the focus on `start` as Tab does,
  // types `keys` and answers where the focus is then; Escape leaves the dialog.
  QWidget* FocusAfter(const std::function<void()>& command, QWidget* start, const QStringList& keys) {
    QWidget* focus = nullptr;
    WhenModalActive(Window(), [&](QWidget&) {
      start->setFocus(Qt::TabFocusReason);
      Keys(QStringList{QStringLiteral("key")} + keys);
      WaitForTheEventsSentSoFar();
      focus = QApplication::focusWidget();
      Press("Escape");
    });
    const int answered = ModalsAnswered();
    command();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ModalsAnswered() == answered + 1 && !QApplication::activeModalWidget(); },
                                kWaitMs));
    return focus;
  }
};

TEST_F(CheckBoxKeys, ArrowsStayWithinTheGroupAndMoveByItsRows) {
  OpenList();
  ASSERT_TRUE(WaitForTheWindowManagerToActivate(Window()));
  TDrukowanie& print = program->Drukowanie();
  QWidget* focus = FocusAfter([&] { Ui().Drukuj1->Click(); }, print.ztv, {"Down", "Down", "Down", "Down"});
  EXPECT_EQ(focus, print.ztra) << "the focus left the print dialog's lists for " << NameOf(focus).toStdString();
  ASSERT_TRUE(WaitForTheWindowManagerToActivate(Window()));
  Tfkanalyts& channel = program->fkanalyts();
  focus = FocusAfter([&] { Ui().Edytujkana1->Click(); }, channel.fav[1], {"Down"});
  EXPECT_EQ(focus, channel.fav[4]) << "Down went to " << NameOf(focus).toStdString() << ", not to the box below";
}

}  // namespace
}  // namespace editor::testing
