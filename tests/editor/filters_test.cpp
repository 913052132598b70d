// The favourite, satellite and transponder filters of the satellite channel
// grids, and the clicks that bring the full view back.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "grid/prostringgrid.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

using platform::ui::TGridOption;

constexpr platform::ui::TColor kFreeToAir = 0xEAFFEF;
constexpr platform::ui::TColor kScrambled = 0xFFEAF8;

class FilterTest : public ChannelViewTest {
 protected:
  bool RowMoving(grid::TProStringGrid* g) const { return g->Options().Contains(TGridOption::goRowMoving); }

  // The full view as a load leaves it.
  void ExpectFullView() {
    EXPECT_FALSE(model.ViewFiltered);
    for (grid::TProStringGrid* g : {ui->kan, ui->rad}) {
      EXPECT_TRUE(RowMoving(g));
      EXPECT_EQ(g->Cells(0, 0), "No.");
      EXPECT_EQ(g->Cells(1, 0), "Channel name");
      EXPECT_EQ(g->Cells(2, 0), "FTA");
    }
    EXPECT_TRUE(ui->Usukana1->Visible());
    EXPECT_TRUE(ui->Usukana2->Visible());
    EXPECT_EQ(ui->ulu->Cells(1, 0), "Name");
  }

  void ExpectFilteredView() {
    EXPECT_TRUE(model.ViewFiltered);
    EXPECT_FALSE(RowMoving(ui->kan));
    EXPECT_FALSE(RowMoving(ui->rad));
    EXPECT_TRUE(RowMoving(ui->kantt));
    EXPECT_FALSE(ui->Usukana1->Visible());
    EXPECT_FALSE(ui->Usukana2->Visible());
    EXPECT_TRUE(ui->usunkantt->Visible());
  }
};

listbuilder::ChannelSpec InGroups(std::string name, Grid grid, std::uint32_t mask) {
  listbuilder::ChannelSpec c = Named(std::move(name), grid);
  c.favouriteMask = mask;
  return c;
}

TEST_F(FilterTest, AGroupShowsItsSatelliteChannelsNumberedAsInTheFullGrid) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}};
  list.channels = {InGroups("A", Grid::Tv, 0x8001),       InGroups("B", Grid::Radio, 0x8000),
                   InGroups("C", Grid::Tv, 0x0002),       InGroups("D", Grid::Tv, 0x8000),
                   InGroups("E", Grid::TerrTv, 0x8000),   InGroups("F", Grid::Radio, 0x0001)};
  list.groupNames[0] = "Sport";
  list.groupNames[15] = "Ostatnia";
  OpenList(list);

  form->uluClickCell(ui->ulu, 16, 1);
  ExpectFilteredView();
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"A", "D"}));
  EXPECT_EQ(Column(ui->kan, 0), (QStringList{"1", "3"}));
  EXPECT_EQ(Column(ui->rad, 1), (QStringList{"B"}));
  for (grid::TProStringGrid* g : {ui->kan, ui->rad}) {
    EXPECT_EQ(g->Cells(0, 0), "No.");
    EXPECT_EQ(g->Cells(1, 0), "Group: Ostatnia");
    EXPECT_EQ(g->Cells(2, 0), "FTA");
  }
  EXPECT_EQ(ui->ulu->Cells(1, 0), "Click here: all channels");
  EXPECT_EQ(ui->pkants->Caption(), "TV channels: 2");
  EXPECT_EQ(ui->pkanrs->Caption(), "Radio stations: 1");
  EXPECT_EQ(Column(ui->kantt, 1), (QStringList{"E"}));  // the terrestrial grids are never filtered

  // Another group replaces the shown one directly.
  form->uluClickCell(ui->ulu, 1, 1);
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"A"}));
  EXPECT_EQ(Column(ui->rad, 1), (QStringList{"F"}));
  EXPECT_EQ(Column(ui->rad, 0), (QStringList{"2"}));

  form->uluClickCell(ui->ulu, 0, 1);
  ExpectFullView();
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"A", "C", "D"}));
  EXPECT_EQ(Column(ui->rad, 1), (QStringList{"B", "F"}));
  EXPECT_EQ(ui->pkants->Caption(), "TV channels: 3");
}

TEST_F(FilterTest, AGroupWithoutChannelsLeavesOneEmptyRow) {
  OpenList(TvChannels(3));
  form->uluClickCell(ui->ulu, 5, 1);
  EXPECT_EQ(ui->kan->RowCount(), 2);
  EXPECT_EQ(ui->kan->Cells(1, 1), QString());
  EXPECT_EQ(ui->pkants->Caption(), "TV channels: 0");
  // A click on a group's number, like one on the header, ends the view.
  form->uluClickCell(ui->ulu, 3, 0);
  ExpectFullView();
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"C1", "C2", "C3"}));
}

// Satellite 2 has transponder slots 2 and 3; slot 2 has FEC 7 and the bit
// above its symbol rate set.
class SatelliteFilterTest : public FilterTest {
 protected:
  void SetUp() override { OpenSatellites(); }

  void OpenSatellites() {
    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1, .frequency = 10700},
                         {.satellite = 2, .polarisation = 1, .fec = 7, .symbolRate = 22000, .frequency = 11000},
                         {.satellite = 2, .fec = 2, .symbolRate = 27500, .frequency = 12000}};
    list.channels = {Named("One", Grid::Tv, 0), Named("Two", Grid::Tv, 1), Named("Three", Grid::Radio, 2),
                     Named("Four", Grid::Tv, 2), Named("Five", Grid::TerrTv, 1)};
    list.channels[0].favouriteMask = 1;
    list.groupNames[0] = "Sport";
    Open(WriteEditedList("satellites.bin", list, [](listcore::ByteStream& image) {
      auto symbolRateTop = [&](std::size_t slot) -> std::uint8_t& {
        return image[listcore::TListImage::RecordOffset(listcore::TListImage::TranspondersOffset, 20, slot) + 10];
      };
      symbolRateTop(2) |= 0x02;
      symbolRateTop(3) &= static_cast<std::uint8_t>(~0x02);
    }));
    ASSERT_TRUE(messages.empty());
  }
};

TEST_F(SatelliteFilterTest, ASatelliteShowsItsTranspondersAndChannels) {
  ASSERT_EQ(ui->tp->Cells(3, 2), "22000");
  form->sateClickCell(ui->sate, 2, 0);
  ExpectFilteredView();
  EXPECT_EQ(ui->sate->Cells(1, 0), "All data");
  const std::vector<QStringList> transponders = {
      {"No.", "Freq.", "Pol.", "SR", "FEC", ""},
      {"1", "11000", " V", "22000", "8/9", "2"},  // the rate without the bit above it, as the full view
      {"2", "12000", " H", "27500", "2/3", "3"},
  };
  EXPECT_EQ(Cells(ui->tp, 6), transponders);
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"Two", "Four"}));
  EXPECT_EQ(Column(ui->kan, 0), (QStringList{"2", "3"}));
  EXPECT_EQ(Column(ui->rad, 1), (QStringList{"Three"}));
  EXPECT_EQ(ui->pkants->Caption(), "TV channels: 2");

  // Only the header of the name column leads back.
  form->sateClickCell(ui->sate, 0, 0);
  form->sateClickCell(ui->sate, 0, 2);
  EXPECT_TRUE(model.ViewFiltered);
  EXPECT_EQ(ui->tp->RowCount(), 3);

  form->sateClickCell(ui->sate, 0, 1);
  ExpectFullView();
  EXPECT_EQ(ui->sate->Cells(1, 0), "Satellite name");
  EXPECT_EQ(ui->tp->RowCount(), 4);
  EXPECT_EQ(Column(ui->tp, 1), (QStringList{"10700", "11000", "12000"}));
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"One", "Two", "Four"}));
}

TEST_F(SatelliteFilterTest, ASatelliteWithoutTranspondersShowsEmptyGrids) {
  form->sateClickCell(ui->sate, 5, 1);
  EXPECT_EQ(ui->tp->RowCount(), 1);
  for (grid::TProStringGrid* g : {ui->kan, ui->rad}) {
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->Cells(1, 1), QString());
    EXPECT_EQ(g->GetCellType(2, 1), grid::TCellType::ctEmpty);
  }
}

// Each way back to every transponder after a satellite without any brings
// the transponder grid's header row back.
TEST_F(SatelliteFilterTest, TheTransponderHeaderRowOutlivesASatelliteWithoutTransponders) {
  struct Case {
    const char* name;
    void (*back)(TForm1&);
  };
  const Case cases[] = {
      {"satellite header", [](TForm1& f) { f.sateClickCell(Ui(f).sate, 0, 1); }},
      {"favourite group", [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->sateClickCell(ui->sate, 5, 1);
    ASSERT_EQ(ui->tp->RowCount(), 1);
    c.back(*form);
    EXPECT_EQ(ui->tp->FixedRows(), 1);
    EXPECT_EQ(Column(ui->tp, 1), (QStringList{"10700", "11000", "12000"}));
    EXPECT_GE(ui->tp->Row(), 1);
  }
}

TEST_F(SatelliteFilterTest, ATransponderShowsItsChannelsUntilTheSatelliteHeaderIsClicked) {
  form->tpClickCell(ui->tp, 3, 1);  // slot 3
  ExpectFilteredView();
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"Four"}));
  EXPECT_EQ(Column(ui->kan, 0), (QStringList{"3"}));
  EXPECT_EQ(Column(ui->rad, 1), (QStringList{"Three"}));
  EXPECT_EQ(ui->tp->RowCount(), 4);  // tp itself stays as it is
  EXPECT_EQ(ui->sate->Cells(1, 0), "All data");

  // From the satellite view to one of its transponders: tp keeps the
  // satellite's rows, and its hidden column still names the slot.
  form->sateClickCell(ui->sate, 2, 1);
  form->tpClickCell(ui->tp, 1, 1);  // slot 2
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"Two"}));
  EXPECT_EQ(Column(ui->rad, 1), QStringList{QString()});

  form->sateClickCell(ui->sate, 0, 1);
  ExpectFullView();
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"One", "Two", "Four"}));
}

TEST_F(SatelliteFilterTest, AGroupAfterASatelliteShowsEveryTransponderAgain) {
  form->sateClickCell(ui->sate, 2, 1);
  form->uluClickCell(ui->ulu, 1, 1);
  EXPECT_EQ(ui->sate->Cells(1, 0), "Satellite name");
  EXPECT_EQ(Column(ui->tp, 1), (QStringList{"10700", "11000", "12000"}));
  form->uluClickCell(ui->ulu, 0, 1);
  ExpectFullView();
}

// A language switch re-captions the headers and caption panels; a filtered
// view keeps the header whose click leads back, so the full view is one
// click away in any language, and the panels and headers keep telling what
// the grids show.
TEST_F(SatelliteFilterTest, AfterALanguageSwitchTheFilteredHeaderStillLeadsBack) {
  using Click = void (*)(TForm1&);
  struct Case {
    const char* name;
    Click filter;
    Click back;
    QString groupHeader;
    QString satelliteHeader;
    QString channelHeader;
    int tvRows;
    int radioRows;
  };
  const Case cases[] = {
      {"group", [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); }, [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 0, 1); },
       "Kliknij tu: wszystkie kanały", "Nazwa satelity", "Grupa: Sport", 1, 0},
      {"satellite", [](TForm1& f) { f.sateClickCell(Ui(f).sate, 2, 1); },
       [](TForm1& f) { f.sateClickCell(Ui(f).sate, 0, 1); }, "Nazwa", "Wszystkie dane",
       Text(MainText::ChannelNameHeader, listcore::LanguagePolish, listcore::kUnscrambleKey), 2, 1},
      {"transponder", [](TForm1& f) { f.tpClickCell(Ui(f).tp, 3, 1); },
       [](TForm1& f) { f.sateClickCell(Ui(f).sate, 0, 1); }, "Nazwa", "Wszystkie dane",
       Text(MainText::ChannelNameHeader, listcore::LanguagePolish, listcore::kUnscrambleKey), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.filter(*form);
    form->Polski1Click();
    EXPECT_EQ(ui->ulu->Cells(1, 0), c.groupHeader);
    EXPECT_EQ(ui->sate->Cells(1, 0), c.satelliteHeader);
    EXPECT_EQ(ui->kan->Cells(1, 0), c.channelHeader);
    EXPECT_EQ(ui->rad->Cells(1, 0), c.channelHeader);
    EXPECT_EQ(ui->pkants->Caption(), form->ChannelCaption(MainText::TvChannelsLabel, c.tvRows));
    EXPECT_EQ(ui->pkanrs->Caption(), form->ChannelCaption(MainText::RadioChannelsLabel, c.radioRows));
    EXPECT_EQ(ui->pkantstt->Caption(), form->ChannelCaption(MainText::TerrTvChannelsLabel, 1));

    c.back(*form);
    EXPECT_FALSE(model.ViewFiltered);
    EXPECT_EQ(ui->ulu->Cells(1, 0), "Nazwa");
    EXPECT_EQ(ui->sate->Cells(1, 0), "Nazwa satelity");
    EXPECT_EQ(Column(ui->kan, 1), (QStringList{"One", "Two", "Four"}));
    EXPECT_EQ(Column(ui->tp, 1), (QStringList{"10700", "11000", "12000"}));
    form->Angielski1Click();
    ExpectFullView();
  }
}

TEST_F(FilterTest, AFilteredViewTakesFreeToAirFromTheFirstCaSystem) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}};
  listbuilder::ChannelSpec flagged = InGroups("Flagged", Grid::Tv, 1);  // free-to-air flag with a CA system
  flagged.caSystems = {5, 0, 0, 0};
  listbuilder::ChannelSpec open = InGroups("Open", Grid::Tv, 1);
  open.freeToAir = false;  // scrambled flag without one
  list.channels = {flagged, open};
  OpenList(list);
  EXPECT_EQ(ui->kan->CellColors(2, 1), kFreeToAir);
  EXPECT_EQ(ui->kan->CellColors(2, 2), kScrambled);
  form->uluClickCell(ui->ulu, 1, 1);
  EXPECT_EQ(ui->kan->CellColors(2, 1), kScrambled);
  EXPECT_EQ(ui->kan->CellColors(2, 2), kFreeToAir);
  EXPECT_EQ(ui->kan->GetCellType(2, 1), grid::TCellType::ctBitmap);
}

TEST_F(FilterTest, LoadingAListEndsAFilteredView) {
  OpenList(TvChannels(4));
  form->uluClickCell(ui->ulu, 1, 1);
  ASSERT_TRUE(model.ViewFiltered);
  OpenList(TvChannels(3));
  ExpectFullView();
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"C1", "C2", "C3"}));

  form->sateClickCell(ui->sate, 1, 1);
  OpenList(TvChannels(2));
  ExpectFullView();
  EXPECT_EQ(ui->sate->Cells(1, 0), "Satellite name");
}

TEST_F(FilterTest, RangeDeletionOffInAFilteredViewKeepsRowMovingOff) {
  OpenList(TvChannels(4));
  form->pozwClick();
  form->uluClickCell(ui->ulu, 1, 1);
  form->pozwClick();
  EXPECT_FALSE(RowMoving(ui->kan));
  EXPECT_FALSE(RowMoving(ui->rad));
  EXPECT_TRUE(RowMoving(ui->kantt));
  form->uluClickCell(ui->ulu, 0, 1);
  EXPECT_TRUE(RowMoving(ui->kan));

  // Leaving a filter while range deletion is on keeps the rows selecting.
  form->pozwClick();
  form->uluClickCell(ui->ulu, 1, 1);
  form->uluClickCell(ui->ulu, 0, 1);
  EXPECT_FALSE(RowMoving(ui->kan));
  EXPECT_TRUE(ui->kan->Options().Contains(TGridOption::goRangeSelect));
}

// The filters and their way back by the keyboard, in a shown window.
class FilterKeyTest : public SatelliteFilterTest {
 protected:
  void SetUp() override { ShowActiveWindow(); }

  // The list opened afresh in the full view, the keyboard come into `g`
  // (which selects its current row, as the focus coming in always does).
  void StartIn(grid::TProStringGrid* g) {
    OpenSatellites();
    ASSERT_FALSE(model.ViewFiltered);
    ui->pagecontrol1->SetActivePageIndex(g == ui->kantt ? 1 : 0);
    ui->pagecontrol1->setFocus(Qt::TabFocusReason);
    g->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), g);
  }

  void Click(grid::TProStringGrid* g, int col, int row) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, CellCentre(g, col, row));
  }
};

// Space on a row is a click on it; Enter stays what a double click on a
// satellite is: nothing. The keyboard stays where it was pressed, and shows.
TEST_F(FilterKeyTest, SpaceOnARowFiltersAsAClickOnItDoes) {
  using W = MainWindowComponents;
  struct Case {
    const char* name;
    grid::TProStringGrid* W::*grid;
    int row;
    Qt::Key key;
    bool filters;
  };
  const Case cases[] = {
      {"a satellite", &W::sate, 2, Qt::Key_Space, true},
      {"a transponder", &W::tp, 3, Qt::Key_Space, true},
      {"a group", &W::ulu, 1, Qt::Key_Space, true},
      {"a group without channels", &W::ulu, 9, Qt::Key_Space, true},
      {"Enter on a satellite", &W::sate, 2, Qt::Key_Return, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid::TProStringGrid* g = ui->*c.grid;
    StartIn(g);
    g->SetRow(c.row);
    const WindowView before = Seen(*form);
    QTest::keyClick(g, c.key);
    const WindowView keyed = Seen(*form);
    EXPECT_EQ(model.ViewFiltered, c.filters);
    EXPECT_TRUE(ShowsTheFocus(g));
    if (!c.filters) {
      EXPECT_EQ(keyed, before);
      continue;
    }
    EXPECT_NE(keyed, before);

    StartIn(g);
    g->SetRow(c.row);
    Click(g, 1, c.row);
    EXPECT_EQ(keyed, Seen(*form)) << "as a click on the row";
  }
}

// Escape in any grid of the filtered view (kan, rad, sate, tp, ulu) is a
// click on the header that leads back: the group grid's after a group, the
// satellite grid's after a satellite or a transponder. Without a filter,
// and in the terrestrial grids, it changes nothing.
TEST_F(FilterKeyTest, EscapeInAGridOfTheFilteredViewShowsEveryChannelAsTheHeaderDoes) {
  using W = MainWindowComponents;
  struct Filter {
    const char* name;
    std::function<void(TForm1&)> show;
    grid::TProStringGrid* W::*header;  // the grid whose header leads back
  };
  const Filter filters[] = {
      {"a group", [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); }, &W::ulu},
      {"a satellite", [](TForm1& f) { f.sateClickCell(Ui(f).sate, 2, 1); }, &W::sate},
      {"a transponder", [](TForm1& f) { f.tpClickCell(Ui(f).tp, 3, 1); }, &W::sate},
  };
  for (const Filter& filter : filters) {
    for (grid::TProStringGrid* W::*pressedIn : {&W::kan, &W::rad, &W::sate, &W::tp, &W::ulu}) {
      grid::TProStringGrid* g = ui->*pressedIn;
      SCOPED_TRACE(::testing::Message() << filter.name << ", Escape in " << g->Cells(1, 0).toStdString());
      StartIn(g);
      filter.show(*form);
      ASSERT_TRUE(model.ViewFiltered);
      QTest::keyClick(g, Qt::Key_Escape);
      const WindowView keyed = Seen(*form);
      ExpectFullView();
      EXPECT_TRUE(ShowsTheFocus(g));

      StartIn(g);
      filter.show(*form);
      Click(ui->*filter.header, 1, 0);
      EXPECT_EQ(keyed, Seen(*form)) << "as a click on the header";
    }
  }

  for (grid::TProStringGrid* W::*pressedIn : {&W::kan, &W::sate, &W::ulu, &W::kantt}) {
    grid::TProStringGrid* g = ui->*pressedIn;
    SCOPED_TRACE(::testing::Message() << "no filter, Escape in " << g->Cells(1, 0).toStdString());
    StartIn(g);
    const WindowView before = Seen(*form);
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(Seen(*form), before);
  }
  StartIn(ui->kantt);
  filters[1].show(*form);
  QTest::keyClick(ui->kantt, Qt::Key_Escape);
  EXPECT_TRUE(model.ViewFiltered) << "the terrestrial grids are no part of the filtered view";
}

// Where the user stands when a filter comes or goes: 80 TV channels K1..K80
// and 6 radio stations R1..R6, of which K20, K40, K60, K75, R2 and R5 are
// in the first favourite group. The TV grid holds more rows than it
// shows at once.
class FilterPlaceTest : public FilterTest {
 protected:
  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1}};
    const auto inGroup = [](std::string_view name) {
      for (const char* member : {"K20", "K40", "K60", "K75", "R2", "R5"})
        if (name == member) return true;
      return false;
    };
    for (const auto& [prefix, grid, count] : {std::tuple{"K", Grid::Tv, 80}, std::tuple{"R", Grid::Radio, 6}}) {
      for (int i = 1; i <= count; ++i) {
        const std::string name = prefix + std::to_string(i);
        list.channels.push_back(InGroups(name, grid, inGroup(name) ? 1 : 0));
      }
    }
    OpenList(list);
    ShowActiveWindow();
    ui->kan->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), ui->kan);
  }

  // Presses Tab (or Shift+Tab) until `target` has the keyboard, passing by
  // whatever lies between, as a user does.
  static void TabTo(QWidget* target, bool backwards = false) {
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != target; ++presses)
      QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                      backwards ? Qt::ShiftModifier : Qt::NoModifier);
    ASSERT_EQ(QApplication::focusWidget(), target);
  }

  static void Press(Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(QApplication::focusWidget(), key);
  }

  // The current row of `g` shows `channel`, on screen; and the memo, when
  // it is `g`'s to show, names it.
  void ExpectOn(grid::TProStringGrid* g, const QString& channel, bool memo) {
    EXPECT_EQ(g->Cells(1, g->Row()), channel);
    EXPECT_FALSE(g->CellRect(1, g->Row()).IsEmpty()) << "row " << g->Row() << " is out of view";
    if (memo) {
      EXPECT_EQ(ui->inf->toPlainText().section('\n', 0, 0), "Name: " + channel);
    }
  }
};

// A filter keeps each channel grid on its channel when the filter shows
// it, on the first row otherwise; the memo shows the TV grid's channel,
// where the user chose a row last, not the radio grid the keyboard only
// passed on its way to the group grid.
TEST_F(FilterPlaceTest, AFilterKeepsTheChannelTheUserWasOnWhenItShowsIt) {
  const struct {
    const char* name;
    int tvRow;
    QString tvShown;
  } cases[] = {
      {"the first channel, outside the group", 1, "K20"},  // where the keyboard starts
      {"a channel of the group", 40, "K40"},
      {"a channel outside the group", 2, "K20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->uluClickCell(ui->ulu, 0, 1);
    ui->kan->setFocus(Qt::TabFocusReason);
    ui->kan->SetRow(c.tvRow);
    TabTo(ui->ulu);
    ui->ulu->SetRow(1);
    Press(Qt::Key_Space);
    ASSERT_TRUE(model.ViewFiltered);
    ExpectOn(ui->kan, c.tvShown, true);
    ExpectOn(ui->rad, "R2", false);
    EXPECT_TRUE(ShowsTheFocus(ui->ulu));
  }
}

// Back in the full view each channel grid stands on the channel the user
// moved to in the filtered one, scrolled into view, and the memo shows the
// channel of the grid moved in last; by Escape and by the header alike.
TEST_F(FilterPlaceTest, TheFullViewComesBackOnTheChannelsTheUserMovedTo) {
  const struct {
    const char* name;
    std::function<void(TForm1&)> back;
  } ways[] = {
      {"Escape", [](TForm1&) { Press(Qt::Key_Escape); }},
      {"the header",
       [](TForm1& f) {
         QTest::mouseClick(Ui(f).ulu->viewport(), Qt::LeftButton, {}, CellCentre(Ui(f).ulu, 1, 0));
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    form->uluClickCell(ui->ulu, 0, 1);
    ui->kan->setFocus(Qt::TabFocusReason);
    ui->kan->SetRow(1);
    ui->rad->SetRow(1);
    TabTo(ui->ulu);
    ui->ulu->SetRow(1);
    Press(Qt::Key_Space);
    TabTo(ui->rad, true);
    Press(Qt::Key_Down);  // R5
    TabTo(ui->kan, true);
    Press(Qt::Key_Down, 2);  // K60
    ASSERT_EQ(ui->kan->Cells(1, ui->kan->Row()), "K60");

    way.back(*form);
    ASSERT_FALSE(model.ViewFiltered);
    ExpectOn(ui->kan, "K60", true);
    EXPECT_EQ(ui->kan->Row(), 60);
    ExpectOn(ui->rad, "R5", false);
    EXPECT_EQ(ui->rad->Row(), 5);
  }
}

}  // namespace
}  // namespace editor::testing
