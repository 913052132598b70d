// A right click on a channel grid chooses the row its popup menu acts on, as
// in every desktop program: the row becomes current before the menu opens,
// so Delete and Edit act on the channel the user pointed at, in the full
// view and in a filtered one; with range deletion on, a right click inside
// the selected rows keeps them all.
#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "controls/menus/menuitem.h"
#include "controls/menus/styledmenus.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "editor/radiochanneldialog.h"
#include "editor/tvchanneldialog.h"
#include "platform/ui/modalrun.h"
#include "tests/editor/channelviewfixture.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

constexpr int kChannelsPerGrid = 12;

using Window = MainWindowComponents;

// One channel grid with its popup, its items and the names of its channels.
struct GridCase {
  const char* name;
  grid::TProStringGrid* Window::*grid;
  controls::styledmenus::TProPopupMenu* Window::*popup;
  controls::styledmenus::TMenuItem* Window::*deleteItem;
  controls::styledmenus::TMenuItem* Window::*editItem;  // null: the grid's popup edits nothing
  const char* prefix;                                // its channels are prefix1 .. prefix12
};

const GridCase kGrids[] = {
    {"kan", &Window::kan, &Window::popkan, &Window::Usukana1, &Window::Edytujkana1, "T"},
    {"rad", &Window::rad, &Window::poprad, &Window::Usukana2, &Window::Edytujkana2, "R"},
    {"kantt", &Window::kantt, &Window::popkantt, &Window::usunkantt, nullptr, "E"},
    {"radtt", &Window::radtt, &Window::popradtt, &Window::MenuItem1, nullptr, "Q"},
};

QString NameOf(const GridCase& c, int number) { return QString::fromLatin1(c.prefix) + QString::number(number); }

class RightClickTest : public ChannelViewTest {
 protected:
  RightClickTest()
      : fkanalyts(model, form->TvChannelView(), form->GroupNamesGrid(), form->SaveForDialogs()),
        fkanalyrs(model, form->RadioChannelView(), form->GroupNamesGrid(), form->SaveForDialogs()) {
    form->AttachDialogs({.fkanalyts = &fkanalyts, .fkanalyrs = &fkanalyrs});
    platform::ui::SetShowModalHook([this](QDialog& dialog) {
      shown.push_back(&dialog);
      dialog.show();
      return 0;
    });
  }
  ~RightClickTest() override { platform::ui::SetShowModalHook({}); }

  // Twelve channels in each channel grid. TV channels 4, 8 and 11 and radio
  // channels 3 and 9 are in group 1; TV channels 2, 7 and 12 and radio
  // channels 5 and 6 are on satellite 2.
  void OpenChannels() {
    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1}, {.satellite = 2}};
    list.groupNames[0] = "Sport";
    const std::pair<Grid, const char*> grids[] = {
        {Grid::Tv, "T"}, {Grid::Radio, "R"}, {Grid::TerrTv, "E"}, {Grid::TerrRadio, "Q"}};
    for (const auto& [kind, prefix] : grids) {
      for (int i = 1; i <= kChannelsPerGrid; ++i) {
        const bool tv = kind == Grid::Tv, radio = kind == Grid::Radio;
        const bool onSecond = (tv && (i == 2 || i == 7 || i == 12)) || (radio && (i == 5 || i == 6));
        listbuilder::ChannelSpec c = Named(prefix + std::to_string(i), kind, onSecond ? 1 : 0);
        if ((tv && (i == 4 || i == 8 || i == 11)) || (radio && (i == 3 || i == 9))) c.favouriteMask = 1;
        list.channels.push_back(c);
      }
    }
    OpenList(list);
    ShowWindow();
  }

  // The grid of `c` on the page in front.
  grid::TProStringGrid* Show(const GridCase& c) {
    grid::TProStringGrid* g = (*ui).*c.grid;
    ui->pagecontrol1->SetActivePage(g == ui->kan || g == ui->rad ? ui->TabSheet1 : ui->TabSheet2);
    EXPECT_TRUE(g->isVisible());
    return g;
  }

  static void Press(grid::TProStringGrid* g, Qt::MouseButton button, QPoint at) {
    QTest::mouseClick(g->viewport(), button, Qt::NoModifier, at);
  }
  static void LeftClick(grid::TProStringGrid* g, int row) { Press(g, Qt::LeftButton, CellCentre(g, 1, row)); }
  // A right click on the name cell of `row`; the popup it opens is closed
  // again once `choose` has run.
  void RightClick(const GridCase& c, int row, const std::function<void()>& choose = {}) {
    grid::TProStringGrid* g = (*ui).*c.grid;
    QTest::mousePress(g->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(g, 1, row));
    QTest::mouseRelease(g->viewport(), Qt::RightButton, Qt::NoModifier, CellCentre(g, 1, row));
    EXPECT_TRUE(((*ui).*c.popup)->isVisible());
    if (choose) choose();
    ((*ui).*c.popup)->hide();
  }

  // Chooses the popup's Edit item; the name the channel dialog shows.
  QString Edit(const GridCase& c) {
    shown.clear();
    ((*ui).*c.editItem)->Click();
    if (shown.size() != 1) return QStringLiteral("<no dialog>");
    QDialog* dialog = shown.front();
    const QString name = dialog == &fkanalyts ? fkanalyts.knEdit->text() : fkanalyrs.knEdit->text();
    dialog->hide();
    return name;
  }

  QString MemoName() const { return ui->inf->toPlainText().section(QLatin1Char('\n'), 0, 0); }

  Tfkanalyts fkanalyts;
  Tfkanalyrs fkanalyrs;
  std::vector<QDialog*> shown;
};

TEST_F(RightClickTest, DeleteAndEditActOnTheRowRightClicked) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(c.name);
    OpenChannels();
    grid::TProStringGrid* g = Show(c);
    LeftClick(g, 5);

    RightClick(c, 10);
    EXPECT_EQ(g->Row(), 10);
    EXPECT_EQ(g->Selection().Top, 10);
    EXPECT_EQ(g->Selection().Bottom, 10);
    // The memo follows the row, as after a left click.
    if (c.editItem) {
      EXPECT_EQ(MemoName(), "Name: " + NameOf(c, 10));
      RightClick(c, 10, [&] { EXPECT_EQ(Edit(c), NameOf(c, 10)); });
    }

    RightClick(c, 10, [&] { ((*ui).*c.deleteItem)->Click(); });
    EXPECT_FALSE(Column(g, 1).contains(NameOf(c, 10)));
    EXPECT_TRUE(Column(g, 1).contains(NameOf(c, 5)));
    EXPECT_EQ(g->RowCount(), kChannelsPerGrid);
  }
}

TEST_F(RightClickTest, ARightClickOffTheChannelRowsChangesNothingAndNoneStartsARowDrag) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(c.name);
    OpenChannels();
    grid::TProStringGrid* g = Show(c);
    LeftClick(g, 5);
    const QStringList names = Column(g, 1);

    RightClick(c, 0);
    EXPECT_EQ(g->Row(), 5);
    const platform::ui::TRect last = g->CellRect(1, g->RowCount() - 1);
    const QPoint below(last.Left + 5, last.Bottom + 10);
    ASSERT_LT(below.y(), g->viewport()->height());
    QTest::mouseClick(g->viewport(), Qt::RightButton, Qt::NoModifier, below);
    ((*ui).*c.popup)->hide();
    EXPECT_EQ(g->Row(), 5);

    // A right press on a row's number, where a left press picks the row up,
    // let go of over another row: the row is chosen, nothing moves.
    QWidget* viewport = g->viewport();
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, CellCentre(g, 0, 3));
    QTest::mouseMove(viewport, CellCentre(g, 0, 6));
    QTest::mouseMove(viewport, CellCentre(g, 0, 8));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, CellCentre(g, 0, 8));
    ((*ui).*c.popup)->hide();
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(Column(g, 1), names);
  }
}

TEST_F(RightClickTest, WithRangeDeletionARightClickInsideTheRangeKeepsItAndOneOutsideSelectsItsRowAlone) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(c.name);
    OpenChannels();
    if (!ui->pozw->Checked()) form->pozwClick();
    grid::TProStringGrid* g = Show(c);
    auto selectRange = [&] {
      Drag(g, {1, 3}, {1, 6});
      ASSERT_EQ(g->Selection().Top, 3);
      ASSERT_EQ(g->Selection().Bottom, 6);
    };

    selectRange();
    RightClick(c, 9);
    EXPECT_EQ(g->Row(), 9);
    EXPECT_EQ(g->Selection().Top, 9);
    EXPECT_EQ(g->Selection().Bottom, 9);

    selectRange();
    RightClick(c, 4, [&] { ((*ui).*c.deleteItem)->Click(); });
    QStringList expected;
    for (int i : {1, 2, 7, 8, 9, 10, 11, 12}) expected << NameOf(c, i);
    EXPECT_EQ(Column(g, 1), expected);
  }
  form->pozwClick();
}

TEST_F(RightClickTest, InAFilteredViewEditOpensTheChannelTheRowShows) {
  struct FilterCase {
    const char* name;
    void (*filter)(TForm1&);
    QStringList tv, radio;  // the rows each grid shows
  };
  const FilterCase filters[] = {
      {"group", [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); }, {"T4", "T8", "T11"}, {"R3", "R9"}},
      {"satellite", [](TForm1& f) { f.sateClickCell(Ui(f).sate, 2, 1); }, {"T2", "T7", "T12"}, {"R5", "R6"}},
  };
  OpenChannels();
  for (const FilterCase& f : filters) {
    SCOPED_TRACE(f.name);
    f.filter(*form);
    for (const GridCase& c : {kGrids[0], kGrids[1]}) {
      SCOPED_TRACE(c.name);
      grid::TProStringGrid* g = Show(c);
      const QStringList& rows = g == ui->kan ? f.tv : f.radio;
      ASSERT_EQ(Column(g, 1), rows);
      LeftClick(g, 1);
      const int last = static_cast<int>(rows.size());
      RightClick(c, last, [&] { EXPECT_EQ(Edit(c), rows.last()); });
      EXPECT_EQ(g->Row(), last);
      EXPECT_EQ(MemoName(), "Name: " + rows.last());
    }
  }
}

}  // namespace
}  // namespace editor::testing
