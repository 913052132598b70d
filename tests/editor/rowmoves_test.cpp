// Dragging a channel row: the model's slots, the audio tracks and the row
// maps follow the row the grid moved, and a save writes that order.
#include <algorithm>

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

}  // namespace
}  // namespace editor::testing
