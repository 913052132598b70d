// A main window on its own model, with the message box, the question box
// and the file dialogs replaced: messages and questions are collected, each
// question is answered as the test queued (a question none was queued for
// fails the test and is cancelled), and each file dialog answers with the
// file the test queued (or is cancelled when none is queued). Also what the
// user sees of a list in a window, to compare one view with another.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindow.h"
#include "editor/mainwindowtexts.h"
#include "grid/prostringgrid.h"
#include "listcore/listsave.h"
#include "listcore/lzocodec.h"
#include "listcore/unscramble.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "tests/support/listbuilder.h"

// Texts in test failures as the user reads them.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace editor::testing {

// The components of `window`, for a step that gets the window alone.
inline MainWindowComponents& Ui(TForm1& window) { return window.ComponentsForTests(); }

inline QString English(MainText key) { return Text(key, listcore::LanguageEnglish, listcore::kUnscrambleKey); }

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where a grid stands: its current cell, its selection and the first
// scrollable row and column on screen.
struct GridPlace {
  int row = 0, col = 0, topRow = 0, leftCol = 0;
  platform::ui::TGridRect selection;
  bool operator==(const GridPlace&) const = default;
};

inline void PrintTo(const GridPlace& p, std::ostream* out) {
  *out << "row " << p.row << " col " << p.col << " top " << p.topRow << " left " << p.leftCol << " selection "
       << p.selection.Left << "," << p.selection.Top << "-" << p.selection.Right << "," << p.selection.Bottom;
}

// What the user sees of a list: the grids, where each stands, the memo,
// the caption and the commands.
struct WindowView {
  std::vector<std::vector<QStringList>> grids;
  std::vector<GridPlace> places;
  QString memo;
  QString title;
  int activePage = -1;  // the tab on top
  bool shown = false;
  bool saveEnabled = false;
  bool sendEnabled = false;
  bool printEnabled = false;
  bool operator==(const WindowView&) const = default;
};

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    platform::ui::SetMessageBoxHook(
        [this](platform::ui::MessageKind, const QString&, const QString& text) { messages.push_back(text); });
    platform::ui::SetQuestionBoxHook(
        [this](const QString& text, const QString& detail, const std::vector<platform::ui::Answer>& shown) {
          questions.push_back({text, detail, shown});
          if (questionAnswers.empty()) {
            ADD_FAILURE() << "an unexpected question: " << text.toStdString();
            return static_cast<int>(shown.size()) - 1;
          }
          const int answer = questionAnswers.front();
          questionAnswers.pop_front();
          return answer;
        });
    platform::ui::TFileDialog::SetExecuteHook([this](platform::ui::TFileDialog& dialog) {
      dialogFilters.push_back(dialog.Filter);
      if (answers.empty()) return false;
      dialog.FileName = answers.front();
      answers.pop_front();
      return true;
    });
    form = std::make_unique<TForm1>(model);
    ui = &form->ComponentsForTests();
  }
  ~MainWindowTest() override {
    platform::ui::SetMessageBoxHook({});
    platform::ui::SetQuestionBoxHook({});
    platform::ui::TFileDialog::SetExecuteHook({});
  }

  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

  // Writes `file` into the test's folder and answers its path.
  QString Write(const QString& name, const listcore::ByteStream& file) {
    const QString path = PathOf(name);
    listbuilder::WriteFile(path.toStdString(), file);
    return path;
  }
  QString WriteList(const QString& name, const listbuilder::ListSpec& list) {
    return Write(name, listbuilder::Build(list).file);
  }
  // A list built from `list` whose image `change` edits before it is packed
  // into bank A again, for bytes the builder does not describe.
  QString WriteEditedList(const QString& name, const listbuilder::ListSpec& list,
                          const std::function<void(listcore::ByteStream& image)>& change) {
    listbuilder::BuiltList built = listbuilder::Build(list);
    change(built.image);
    listcore::ByteStream work(listcore::ListModel::CompressWorkMemorySize);
    listbuilder::PutStream(built.file, listcore::Bank::A, listcore::CompressImage(built.image, work));
    return Write(name, built.file);
  }

  // Runs File > Open with `path` chosen; edits of the shown list that no
  // file has are let go, as a user starting over with another list does.
  void Open(const QString& path) {
    if (listcore::HoldsUnsavedEdits(model)) questionAnswers.push_back(kDontSaveAnswer);
    answers.push_back(path);
    form->Otworz1Click();
  }

  // Every cell (real columns) of `g`, row by row.
  static std::vector<QStringList> Cells(grid::TProStringGrid* g, int realCols) {
    std::vector<QStringList> rows;
    for (int r = 0; r < g->RowCount(); ++r) {
      QStringList row;
      for (int c = 0; c < realCols; ++c) row << g->Cells(c, r);
      rows.push_back(row);
    }
    return rows;
  }

  static WindowView Seen(TForm1& window) {
    MainWindowComponents& c = window.ComponentsForTests();
    WindowView view;
    for (grid::TProStringGrid* g : {c.kan, c.rad, c.kantt, c.radtt, c.sate, c.ulu}) view.grids.push_back(Cells(g, 3));
    view.grids.push_back(Cells(c.tp, 6));
    view.grids.push_back(Cells(c.tpt, 3));
    for (grid::TProStringGrid* g : {c.kan, c.rad, c.kantt, c.radtt, c.sate, c.ulu, c.tp, c.tpt, c.ulu1})
      view.places.push_back({g->Row(), g->Col(), g->TopRow(), g->LeftCol(), g->Selection()});
    view.memo = c.inf->toPlainText();
    view.title = window.windowTitle();
    view.activePage = c.pagecontrol1->ActivePageIndex();
    view.shown = c.pagecontrol1->isVisibleTo(&window) && c.pagecontrol1->isEnabled() &&
                 c.wersja->isVisibleTo(&window) && c.TabSheet1->TabVisible();
    view.saveEnabled = c.Zapisz1->Enabled();
    view.sendEnabled = c.PCOdbiornik1->Enabled();
    view.printEnabled = c.Drukuj1->Enabled();
    return view;
  }

  QTemporaryDir dir;
  listcore::ListModel model;
  std::unique_ptr<TForm1> form;
  // The window's components and the state of its views, which the tests
  // drive and read.
  MainWindowComponents* ui = nullptr;
  std::vector<QString> messages;
  struct Question {
    QString text, detail;
    std::vector<platform::ui::Answer> answers;
  };
  std::vector<Question> questions;
  std::deque<int> questionAnswers;  // the index of the answer each question gets
  static constexpr int kDontSaveAnswer = 1;  // of the question before unsaved edits are lost
  std::vector<QString> dialogFilters;
  std::deque<QString> answers;
};

}  // namespace editor::testing
