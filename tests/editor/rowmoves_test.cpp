// Dragging a channel row: the model's slots, the audio tracks and the row
// maps follow the row the grid moved, and a save writes that order.
#include <QKeySequence>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "grid/prostringgrid.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

class RowMoveTest : public ChannelViewTest {
 protected:
  // The 0-based slot index of the channel named `name`.
  std::uint32_t IndexOf(const std::string& name) const {
    const std::vector<std::string> names = SlotNames();
    return static_cast<std::uint32_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
};

// Slots 1..10 named S1..S10: odd slots TV (kan rows 1-5 hold slots 1, 3, 5,
// 7, 9), even slots radio. Moving kan row 5 to row 2 takes slot 9 to slot 3.
TEST_F(RowMoveTest, AMoveUpShiftsTheSlotsBetweenAndTheirAudioTracks) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}};
  for (int slot = 1; slot <= 10; ++slot)
    list.channels.push_back(Named("S" + std::to_string(slot), slot % 2 ? Grid::Tv : Grid::Radio, slot == 9 ? 1 : 0));
  list.audioTracks = {{.channelIndex = 8}, {.channelIndex = 2}, {.channelIndex = 7}, {.channelIndex = 1},
                      {.channelIndex = 9}, {.channelIndex = 8, .used = false},
                      // no channel's index: the move leaves it alone
                      {.channelIndex = 4050, .used = false}};
  OpenList(list);
  // Bits that share the reference's bytes are not the move's to change.
  for (listcore::TAudioTrackRec& track : model.AudioTracks) track.bytes[1] |= 0xE0;
  const auto before = model.AudioTracks;
  ui->Zapisz1->SetEnabled(false);
  ui->PCOdbiornik1->SetEnabled(false);

  ShowWindow();
  DragRow(ui->kan, 5, 2);

  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"S1", "S2", "S9", "S3", "S4", "S5", "S6", "S7", "S8", "S10"}));
  const std::uint32_t expectedIndex[] = {2, 3, 8, 1, 9, 2, 4050};
  for (std::size_t i = 0; i < std::size(expectedIndex); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(TrackIndex(i), expectedIndex[i]);
    EXPECT_EQ(model.AudioTracks[i].bytes[1] & 0xE0, 0xE0);
    EXPECT_EQ(model.AudioTracks[i].IsUsed(), before[i].IsUsed());
    EXPECT_TRUE(std::equal(model.AudioTracks[i].bytes.begin() + 2, model.AudioTracks[i].bytes.end(),
                           before[i].bytes.begin() + 2));
  }
  EXPECT_EQ(model.ChannelSlots[2].Name(), "S9");  // the moved channel's new slot
  EXPECT_TRUE(ui->Zapisz1->Enabled());
  EXPECT_TRUE(ui->PCOdbiornik1->Enabled());

  // The grid moved the row; the maps follow the new slot order in all grids.
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"S1", "S9", "S3", "S5", "S7"}));
  EXPECT_EQ(Column(ui->kan, 0), (QStringList{"1", "5", "2", "3", "4"}));
  const std::uint32_t kanSlots[] = {1, 3, 4, 6, 8}, radSlots[] = {2, 5, 7, 9, 10};
  for (std::uint32_t row = 1; row <= 5; ++row) {
    EXPECT_EQ(ui->kanView.rowMap[row - 1].key, row);
    EXPECT_EQ(ui->kanView.rowMap[row - 1].slot, kanSlots[row - 1]);
    EXPECT_EQ(ui->radView.rowMap[row - 1].slot, radSlots[row - 1]);
    EXPECT_EQ(ui->rad->Cells(1, static_cast<int>(row)),
              QString::fromStdString(model.ChannelSlots[radSlots[row - 1] - 1].Name()));
  }
  EXPECT_EQ(ui->ChannelSatelliteMap[2].slot, 3);
  EXPECT_EQ(ui->ChannelSatelliteMap[2].satelliteCode, 3);  // S9's transponder is on satellite 2
  EXPECT_EQ(ui->ChannelSatelliteMap[8].satelliteCode, 1);

  const std::vector<QStringList> shown = ChannelNames();
  Save();
  EXPECT_EQ(ChannelNames(), shown);
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"S1", "S2", "S9", "S3", "S4", "S5", "S6", "S7", "S8", "S10"}));
  for (std::size_t i = 0; i < std::size(expectedIndex); ++i) EXPECT_EQ(TrackIndex(i), expectedIndex[i]) << i;
}

// Six TV channels C1..C6, audio track i belonging to channel C(i+1): after
// any move each track still belongs to its channel.
TEST_F(RowMoveTest, EveryMoveKeepsTheOtherChannelsInOrderAndTheTracksWithTheirChannels) {
  struct Case {
    int from, to;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {2, 5, {"C1", "C3", "C4", "C5", "C2", "C6"}}, {5, 2, {"C1", "C5", "C2", "C3", "C4", "C6"}},
      {1, 6, {"C2", "C3", "C4", "C5", "C6", "C1"}}, {6, 1, {"C6", "C1", "C2", "C3", "C4", "C5"}},
      {3, 4, {"C1", "C2", "C4", "C3", "C5", "C6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
    listbuilder::ListSpec list = TvChannels(6);
    for (std::uint32_t i = 0; i < 6; ++i) list.audioTracks.push_back({.channelIndex = i});
    OpenList(list);
    ShowWindow();
    DragRow(ui->kan, c.from, c.to);
    EXPECT_EQ(SlotNames(), c.names);
    for (std::uint32_t i = 0; i < 6; ++i) EXPECT_EQ(TrackIndex(i), IndexOf("C" + std::to_string(i + 1))) << i;
    for (std::uint32_t row = 1; row <= 6; ++row) EXPECT_EQ(ui->kanView.rowMap[row - 1].slot, row);
  }
}

TEST_F(RowMoveTest, DroppingARowOnItselfChangesNothingButEnablesSaving) {
  listbuilder::ListSpec list = TvChannels(4);
  list.audioTracks = {{.channelIndex = 2}, {.channelIndex = 3}};
  OpenList(list);
  const auto tracks = model.AudioTracks;
  ui->Zapisz1->SetEnabled(false);
  form->kanRowMoved(ui->kan, 3, 3);
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"C1", "C2", "C3", "C4"}));
  EXPECT_EQ(model.AudioTracks[0].bytes, tracks[0].bytes);
  EXPECT_EQ(model.AudioTracks[1].bytes, tracks[1].bytes);
  EXPECT_TRUE(ui->Zapisz1->Enabled());
}

TEST_F(RowMoveTest, RenumberingAfterAMoveCountsColumnZeroOfThatGridOnly) {
  for (const bool renumber : {false, true}) {
    SCOPED_TRACE(renumber);
    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1}};
    list.channels = {Named("K1"), Named("T1", Grid::TerrTv), Named("T2", Grid::TerrTv), Named("K2"),
                     Named("T3", Grid::TerrTv), Named("T4", Grid::TerrTv)};
    OpenList(list);
    if (renumber != ui->RenumberAfterMove) form->sorClick();
    EXPECT_EQ(ui->sor->Checked(), renumber);
    ui->kan->SetCells(0, 1, "x");  // only the grid of the move is renumbered

    ui->pagecontrol1->SetActivePageIndex(1);
    ShowWindow();
    DragRow(ui->kantt, 4, 1);

    EXPECT_EQ(Column(ui->kantt, 1), (QStringList{"T4", "T1", "T2", "T3"}));
    EXPECT_EQ(Column(ui->kantt, 0), renumber ? (QStringList{"1", "2", "3", "4"}) : (QStringList{"4", "1", "2", "3"}));
    EXPECT_EQ(ui->kan->Cells(0, 1), "x");
    // The channels of kan sit between those of kantt and shift with them.
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"K1", "T4", "T1", "T2", "K2", "T3"}));
    EXPECT_EQ(ui->kanView.rowMap[1].slot, 5u);
  }
}

TEST_F(RowMoveTest, DraggingARowByItsNumberMovesTheChannel) {
  listbuilder::ListSpec list = TvChannels(5);
  for (std::uint32_t i = 0; i < 5; ++i) list.audioTracks.push_back({.channelIndex = i});
  OpenList(list);
  ShowWindow();

  DragRow(ui->kan, 4, 1);

  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"C4", "C1", "C2", "C3", "C5"}));
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"C4", "C1", "C2", "C3", "C5"}));
  for (std::uint32_t i = 0; i < 5; ++i) EXPECT_EQ(TrackIndex(i), IndexOf("C" + std::to_string(i + 1))) << i;
}

// Alt+Up and Alt+Down on the current channel: the edit a drag of that row
// by one place makes, refused wherever a drag is.
class KeyRowMoveTest : public RowMoveTest {
 protected:
  // Slots K1 R1 T1 U1 K2 R2 T2 U2 K3 R3 T3 U3: kan, rad, kantt and radtt
  // hold three channels each; K1 and K3 are in group 1.
  void OpenFourGrids() {
    listbuilder::ListSpec list =
        Interleaved(3, {{"K", Grid::Tv}, {"R", Grid::Radio}, {"T", Grid::TerrTv}, {"U", Grid::TerrRadio}});
    list.channels[0].favouriteMask = list.channels[8].favouriteMask = 0x0001;
    list.groupNames[0] = "News";
    OpenList(list);
  }

  // Drags row `from` of `g` by its number to row `to`, however far apart:
  // the mouse held beyond the grid's top or bottom edge scrolls the view a
  // row at each move, as a user holds it there, until `to` is on screen.
  static void DragRowFar(grid::TProStringGrid* g, int from, int to) {
    QWidget* viewport = g->viewport();
    g->SetRow(from);
    const QPoint start = CellCentre(g, 0, from);
    const QPoint beyondEdge(start.x(), to < from ? 1 : viewport->height() + 5);  // the header, or below the rows
    auto shown = [g, to] { return to >= g->TopRow() && to < g->TopRow() + g->VisibleRowCount(); };
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    while (!shown()) QTest::mouseMove(viewport, beyondEdge);
    QTest::mouseMove(viewport, CellCentre(g, 0, to));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, CellCentre(g, 0, to));
  }

  // Saves the list into the test's file `name` and answers the file's bytes.
  QByteArray SaveAs(const QString& name) {
    answers.push_back(PathOf(name));
    form->Zapisz1Click();
    EXPECT_TRUE(messages.empty());
    return ReadAll(PathOf(name));
  }

  // What a move leaves behind: the model's order and the four grids.
  struct Outcome {
    std::vector<std::string> slotOrder;
    std::vector<QStringList> names;
    QStringList numbers;  // column 0 of the grid of the move
    bool operator==(const Outcome&) const = default;
  };
  Outcome After(grid::TProStringGrid* g) const { return {SlotNames(), ChannelNames(), Column(g, 0)}; }
};

TEST_F(KeyRowMoveTest, TheKeysMakeTheEditOfADragOfTheSameDistanceWhereADragIsAllowed) {
  struct Case {
    const char* name;
    grid::TProStringGrid* MainWindowComponents::*grid;
    std::function<void()> before;  // the view and options the user chose
    int row;
    Qt::Key key;
    int to;               // the row the key names, where a drag of the same distance drops
    QStringList names;    // the grid's column 1 afterwards
    QStringList numbers;  // its column 0
  };
  const auto none = [] {};
  const auto renumbering = [this] { form->sorClick(); };
  const auto filtered = [this] { form->uluClickCell(ui->ulu, 1, 1); };
  const auto rangeDeletion = [this] { form->pozwClick(); };
  using W = MainWindowComponents;
  const Case cases[] = {
      {"kan down", &W::kan, none, 2, Qt::Key_Down, 3, {"K1", "K3", "K2"}, {"1", "3", "2"}},
      {"rad up", &W::rad, none, 3, Qt::Key_Up, 2, {"R1", "R3", "R2"}, {"1", "3", "2"}},
      {"kantt down", &W::kantt, none, 1, Qt::Key_Down, 2, {"T2", "T1", "T3"}, {"2", "1", "3"}},
      {"radtt up", &W::radtt, none, 2, Qt::Key_Up, 1, {"U2", "U1", "U3"}, {"2", "1", "3"}},
      {"kantt down, renumbered", &W::kantt, renumbering, 2, Qt::Key_Down, 3, {"T1", "T3", "T2"}, {"1", "2", "3"}},
      {"kan to the first row", &W::kan, none, 3, Qt::Key_Home, 1, {"K3", "K1", "K2"}, {"3", "1", "2"}},
      {"rad to the last row", &W::rad, none, 1, Qt::Key_End, 3, {"R2", "R3", "R1"}, {"2", "3", "1"}},
      // The whole grid is on screen: a page reaches past either end and stops there.
      {"kantt a page down", &W::kantt, none, 1, Qt::Key_PageDown, 3, {"T2", "T3", "T1"}, {"2", "3", "1"}},
      {"radtt a page up", &W::radtt, none, 3, Qt::Key_PageUp, 1, {"U3", "U1", "U2"}, {"3", "1", "2"}},
      {"radtt to the first row, renumbered",
       &W::radtt,
       renumbering,
       2,
       Qt::Key_Home,
       1,
       {"U2", "U1", "U3"},
       {"1", "2", "3"}},
      {"the first row up", &W::kan, none, 1, Qt::Key_Up, 0, {"K1", "K2", "K3"}, {"1", "2", "3"}},
      {"the first row to the first row", &W::rad, none, 1, Qt::Key_Home, 1, {"R1", "R2", "R3"}, {"1", "2", "3"}},
      {"the last row down", &W::radtt, none, 3, Qt::Key_Down, 4, {"U1", "U2", "U3"}, {"1", "2", "3"}},
      {"the last row a page down", &W::kan, none, 3, Qt::Key_PageDown, 3, {"K1", "K2", "K3"}, {"1", "2", "3"}},
      {"a filtered view", &W::kan, filtered, 1, Qt::Key_Down, 2, {"K1", "K3"}, {"1", "3"}},
      {"a filtered view, to the first row", &W::kan, filtered, 2, Qt::Key_Home, 1, {"K1", "K3"}, {"1", "3"}},
      {"a filtered view, a page up", &W::kan, filtered, 2, Qt::Key_PageUp, 1, {"K1", "K3"}, {"1", "3"}},
      {"range deletion in kan", &W::kan, rangeDeletion, 1, Qt::Key_Down, 2, {"K1", "K2", "K3"}, {"1", "2", "3"}},
      {"range deletion in radtt", &W::radtt, rangeDeletion, 1, Qt::Key_Down, 2, {"U1", "U2", "U3"}, {"1", "2", "3"}},
      {"range deletion in kantt, to the last row",
       &W::kantt,
       rangeDeletion,
       1,
       Qt::Key_End,
       3,
       {"T1", "T2", "T3"},
       {"1", "2", "3"}},
      {"range deletion in rad, a page down",
       &W::rad,
       rangeDeletion,
       1,
       Qt::Key_PageDown,
       3,
       {"R1", "R2", "R3"},
       {"1", "2", "3"}},
  };
  // The list opened afresh in the full view with both options off, then the case's choices.
  auto start = [&](const Case& c) {
    OpenFourGrids();
    if (model.ViewFiltered) form->uluClickCell(ui->ulu, 0, 1);
    if (ui->sor->Checked()) form->sorClick();
    if (ui->pozw->Checked()) form->pozwClick();
    ASSERT_FALSE(model.ViewFiltered);
    c.before();
    grid::TProStringGrid* g = ui->*c.grid;
    ui->pagecontrol1->SetActivePageIndex(g == ui->kantt || g == ui->radtt ? 1 : 0);
    ShowWindow();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid::TProStringGrid* g = ui->*c.grid;
    const int to = c.to;

    // By the keys.
    start(c);
    const bool moves = Column(g, 1) != c.names;
    const std::vector<std::string> slotsBefore = SlotNames();
    ui->Zapisz1->SetEnabled(false);
    ui->PCOdbiornik1->SetEnabled(false);
    g->SetRow(c.row);
    QTest::keyClick(g, c.key, Qt::AltModifier);
    const Outcome keyed = After(g);
    EXPECT_EQ(Column(g, 1), c.names);
    EXPECT_EQ(Column(g, 0), c.numbers);
    EXPECT_EQ(ui->Zapisz1->Enabled(), moves) << "an edit can be saved";
    EXPECT_EQ(ui->PCOdbiornik1->Enabled(), moves);
    EXPECT_EQ(g->Row(), moves ? to : c.row) << "the channel stays current";
    if (!moves) {
      EXPECT_EQ(keyed.slotOrder, slotsBefore);
    }

    // By the mouse, from the same start; a row without that neighbour has no drag to compare.
    if (to < g->FixedRows() || to >= g->RowCount()) continue;
    start(c);
    DragRow(g, c.row, to);
    EXPECT_EQ(keyed, After(g)) << "the same as a drag";
  }
}

TEST_F(KeyRowMoveTest, TheMovedChannelStaysCurrentAndInViewInALongList) {
  OpenList(TvChannels(4000));
  ShowWindow();
  grid::TProStringGrid* g = ui->kan;
  auto inView = [g] { return g->Row() >= g->TopRow() && g->Row() < g->TopRow() + g->VisibleRowCount(); };
  g->SetRow(1);
  const int steps = g->VisibleRowCount() + 5;  // past the bottom of the view
  for (int i = 0; i < steps; ++i) QTest::keyClick(g, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(g->Row(), 1 + steps);
  EXPECT_EQ(g->Cells(1, g->Row()), "C1");
  EXPECT_EQ(model.ChannelSlots[steps].Name(), "C1");
  EXPECT_TRUE(inView());

  g->SetRow(4000);
  QTest::keyClick(g, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(g->Row(), 4000) << "the last channel goes no further";
  g->SetTopRow(1);
  QTest::keyClick(g, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(g->Row(), 3999);
  EXPECT_EQ(g->Cells(1, 3999), "C4000");
  EXPECT_EQ(model.ChannelSlots[3998].Name(), "C4000");
  EXPECT_TRUE(inView());
}

// Moving channel 1,643 of 4,000 far: each key is one move of the row, and
// the list saved afterwards is the very file a drag of the same distance
// saves.
TEST_F(KeyRowMoveTest, InALongListEachKeyIsOneMoveThatSavesWhatADragOfTheSameDistanceSaves) {
  const listbuilder::ListSpec list = TvChannels(4000);
  constexpr int kFrom = 1643;
  grid::TProStringGrid* g = ui->kan;
  // The moves the window's own handler is called for.
  std::vector<std::pair<int, int>> moves;
  g->OnRowMoved = [&moves, handler = g->OnRowMoved](QObject* sender, int from, int to) {
    moves.emplace_back(from, to);
    handler(sender, from, to);
  };
  for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());

    OpenList(list);
    ShowWindow();
    const int page = g->VisibleRowCount();
    const int to = key == Qt::Key_Home     ? 1
                   : key == Qt::Key_End    ? 4000
                   : key == Qt::Key_PageUp ? kFrom - page
                                           : kFrom + page;
    moves.clear();
    g->SetRow(kFrom);
    QTest::keyClick(g, key, Qt::AltModifier);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{kFrom, to}}));
    EXPECT_EQ(g->Row(), to) << "the channel stays current";
    EXPECT_TRUE(g->Row() >= g->TopRow() && g->Row() < g->TopRow() + g->VisibleRowCount()) << "and in view";
    EXPECT_EQ(g->Cells(1, to), "C1643");
    EXPECT_EQ(model.ChannelSlots[static_cast<std::size_t>(to - 1)].Name(), "C1643");
    const QByteArray keyed = SaveAs("keyed.bin");

    OpenList(list);
    ShowWindow();
    moves.clear();
    DragRowFar(g, kFrom, to);
    EXPECT_EQ(moves, (std::vector<std::pair<int, int>>{{kFrom, to}}));
    const QByteArray dragged = SaveAs("dragged.bin");
    EXPECT_FALSE(keyed.isEmpty());
    EXPECT_TRUE(keyed == dragged) << "the saved lists differ";
  }
}

}  // namespace
}  // namespace editor::testing
