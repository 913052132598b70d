// The favourite, satellite and transponder filters of the satellite channel
// grids, and the clicks that bring the full view back.
#include "controls/menus/menuitem.h"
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
  void SetUp() override {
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

}  // namespace
}  // namespace editor::testing
