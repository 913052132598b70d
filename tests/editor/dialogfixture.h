// A main window with its edit dialogs, as the program object wires them,
// on a list opened from a described model. Modal runs only show the dialog
// and are recorded, so a test drives the dialog while it is open.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <vector>

#include "editor/favouritedialog.h"
#include "editor/radiochanneldialog.h"
#include "editor/satellitedialog.h"
#include "editor/tvchanneldialog.h"
#include "platform/ui/modalrun.h"
#include "tests/editor/mainwindowfixture.h"

namespace editor::testing {

class DialogTest : public MainWindowTest {
 protected:
  // The dialogs get from the window what the program object hands them.
  DialogTest()
      : fulubione(model, form->FavouriteGroups(), form->SaveForDialogs()),
        fkanalyts(model, form->TvChannelView(), form->GroupNamesGrid(), form->SaveForDialogs()),
        fkanalyrs(model, form->RadioChannelView(), form->GroupNamesGrid(), form->SaveForDialogs()),
        esat(model, form->SatelliteGrid()) {
    form->AttachDialogs({.Fulubione = &fulubione, .fkanalyts = &fkanalyts, .fkanalyrs = &fkanalyrs, .esat = &esat});
    platform::ui::SetShowModalHook([this](QDialog& dialog) {
      shown.push_back(&dialog);
      dialog.show();
      return 0;
    });
  }
  ~DialogTest() override { platform::ui::SetShowModalHook({}); }

  void OpenList(const listbuilder::ListSpec& list) { Open(WriteList(QStringLiteral("list.bin"), list)); }

  // Makes `dialog` the active window so that its fields can take the focus.
  static void Activate(QDialog& dialog) {
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }

  // Replaces what `edit` holds by typing `text`, as a user does.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : text) {
      // The test library types ASCII only; other letters come as an input
      // method or a keyboard layout brings them, as key text.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &press);
      QApplication::sendEvent(edit, &release);
    }
  }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // Presses Tab where the focus is until `target` has it; false when a
  // round of the dialog never reaches it.
  static bool TabTo(QWidget* target) {
    for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
  }

  TFulubione fulubione;
  Tfkanalyts fkanalyts;
  Tfkanalyrs fkanalyrs;
  Tesat esat;
  std::vector<QDialog*> shown;
};

}  // namespace editor::testing
