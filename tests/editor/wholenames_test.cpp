// Sixteen-character names in the main window's grids, at the window's
// design and least size and in every language: a name, or the filtered
// view's header that names a group, shows whole where its column has room,
// and where it has not, resting the pointer on it shows it whole in a hint.
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTest>
#include <string>

#include "grid/htmlhintwindow.h"
#include "tests/editor/mainwindowfixture.h"

namespace editor::testing {
namespace {

// As wide as sixteen single-byte characters get.
const std::string kWidestName(16, 'W');

class WholeNamesTest : public MainWindowTest {
 protected:
  WholeNamesTest() {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    listbuilder::ChannelSpec tv, radio, terrestrial;
    tv.name = radio.name = terrestrial.name = kWidestName;
    tv.favouriteMask = radio.favouriteMask = 1;
    radio.radio = true;
    terrestrial.satellite = false;
    terrestrial.terrestrial = true;
    list.channels = {tv, radio, terrestrial};
    list.groupNames[0] = kWidestName;
    Open(WriteList("list.bin", list));
    form->show();
  }

  // What the user reads of cell (col, row) of `g`: whether the column shows
  // it whole and, where it does not, the hint that resting the pointer on
  // it brings up ("" for none).
  struct Seen {
    bool whole;
    QString hint;
  };
  static Seen Read(grid::TProStringGrid* g, int col, int row) {
    const bool header = row < g->FixedRows();
    const QFontMetrics metrics((header ? g->FixedFont() : g->Font()).ToQFont());
    const bool whole = metrics.horizontalAdvance(g->Cells(col, row)) + 2 * g->TextMargin().X <= g->ColWidths(col);
    const QPoint at = g->CellRect(col, row).ToQRect().center();
    QTest::mouseMove(g->viewport(), at);
    QHelpEvent rest(QEvent::ToolTip, g->viewport()->mapTo(g, at), g->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(g, &rest);
    const QString hint = g->CellHintWindow()->isVisible() ? g->CellHintWindow()->Caption() : QString();
    g->CellHintWindow()->hide();
    return {whole, hint};
  }
};

TEST_F(WholeNamesTest, ANameTheColumnCutsShowsWholeInItsHint) {
  const QString name = QString::fromStdString(kWidestName);
  int hinted = 0;
  for (const QSize size : {QSize(1000, 680), form->minimumSize()}) {
    form->resize(size);
    QCoreApplication::processEvents();
    for (void (TForm1::*language)() :
         {&TForm1::Polski1Click, &TForm1::Angielski1Click, &TForm1::Grecki1Click, &TForm1::Niemiecki1Click}) {
      (form.get()->*language)();
      SCOPED_TRACE(std::to_string(size.width()) + " wide, language " + std::to_string(model.UILanguage));
      form->uluClickCell(ui->ulu, 1, 1);  // the group's channels, its name in the header
      const struct {
        const char* what;
        grid::TProStringGrid* grid;
        int page;
        int row;
      } cells[] = {
          {"TV name", ui->kan, 0, 1},
          {"radio name", ui->rad, 0, 1},
          {"TV header", ui->kan, 0, 0},
          {"radio header", ui->rad, 0, 0},
          {"group name", ui->ulu, 0, 1},
          {"terrestrial name", ui->kantt, 1, 1},
          {"terrestrial group", ui->ulu1, 1, 1},
      };
      for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        ui->pagecontrol1->SetActivePageIndex(c.page);
        QCoreApplication::processEvents();
        const QString text = c.grid->Cells(1, c.row);
        ASSERT_TRUE(text.endsWith(name)) << text.toStdString();
        const Seen seen = Read(c.grid, 1, c.row);
        if (seen.whole) continue;
        EXPECT_EQ(seen.hint, text);
        ++hinted;
      }
      form->uluClickCell(ui->ulu, 0, 1);  // every channel again
    }
  }
  EXPECT_GT(hinted, 0) << "the widest names do not fit the least size";
}

}  // namespace
}  // namespace editor::testing
