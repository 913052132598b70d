// Deleting channels from the channel grids' popup menus: one row, or the
// selected rows with range deletion on. The model, its audio tracks, the
// count in the list image and the grids agree afterwards, and a save writes
// exactly the channels left.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <functional>

#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "grid/prostringgrid.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

class DeleteTest : public ChannelViewTest {
 protected:
  // `count` TV channels, audio track i belonging to channel C(i+1).
  void OpenTvChannelsWithTracks(int count) {
    listbuilder::ListSpec list = TvChannels(count);
    for (int i = 0; i < count; ++i) list.audioTracks.push_back({.channelIndex = static_cast<std::uint32_t>(i)});
    OpenList(list);
  }

  std::vector<std::string> NamesWithout(int count, std::initializer_list<int> deleted) const {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
      if (std::find(deleted.begin(), deleted.end(), i) == deleted.end()) names.push_back("C" + std::to_string(i));
    return names;
  }

  // Each track of a remaining channel still belongs to it; the tracks of a
  // deleted channel are free.
  void ExpectTracksFollowTheirChannels(int count) const {
    const std::vector<std::string> names = SlotNames();
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      const auto at = std::find(names.begin(), names.end(), "C" + std::to_string(i + 1));
      const listcore::TAudioTrackRec& track = model.AudioTracks[static_cast<std::size_t>(i)];
      if (at == names.end()) {
        EXPECT_FALSE(track.IsUsed());
      } else {
        EXPECT_TRUE(track.IsUsed());
        EXPECT_EQ(track.ChannelIndex(), static_cast<std::uint32_t>(at - names.begin()));
      }
    }
  }
};

TEST_F(DeleteTest, DeletingOneChannelDropsItsSlotLowersEveryCountAndFreesItsTracks) {
  struct Case {
    int count, row;
  };
  for (const Case c : {Case{20, 7}, Case{20, 20}, Case{20, 1}, Case{2, 2}}) {
    SCOPED_TRACE(::testing::Message() << "row " << c.row << " of " << c.count);
    OpenTvChannelsWithTracks(c.count);
    ui->Zapisz1->SetEnabled(false);
    ui->kan->SetRow(c.row);

    ui->Usukana1->Click();

    EXPECT_EQ(SlotNames(), NamesWithout(c.count, {c.row}));
    EXPECT_EQ(model.ChannelCount, c.count - 1);
    EXPECT_EQ(ImageChannelCount(), c.count - 1);
    ExpectTracksFollowTheirChannels(c.count);
    EXPECT_EQ(ui->kan->RowCount(), c.count);
    EXPECT_EQ(ui->kanView.nextRow, c.count);
    EXPECT_EQ(ui->pkants->Caption(), QString("TV channels: %1").arg(c.count - 1));
    EXPECT_EQ(Column(ui->kan, 0).last(), QString::number(c.count - 1));
    EXPECT_TRUE(ui->Zapisz1->Enabled());
  }
}

TEST_F(DeleteTest, TheCountInTheImageIsTheLoweredCountLittleEndian) {
  OpenTvChannelsWithTracks(20);
  ui->kan->SetRow(7);
  form->Usukana1Click();
  EXPECT_EQ(model.ImageStream[listcore::TListImage::ChannelCountOffset], 0x13);
  EXPECT_EQ(model.ImageStream[listcore::TListImage::ChannelCountOffset + 1], 0x00);

  Save();
  EXPECT_EQ(model.ChannelCount, 19);
  EXPECT_EQ(SlotNames(), NamesWithout(20, {7}));
  ExpectTracksFollowTheirChannels(20);
}

TEST_F(DeleteTest, DeletingTheOnlyChannelLeavesAnEmptyTableAndEmptyGrids) {
  OpenTvChannelsWithTracks(1);
  ui->kan->SetRow(1);
  ui->Usukana1->Click();
  EXPECT_EQ(model.ChannelCount, 0);
  EXPECT_EQ(ImageChannelCount(), 0);
  EXPECT_FALSE(model.AudioTracks[0].IsUsed());
  for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->kantt, ui->radtt}) {
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->Cells(0, 1), QString());
    EXPECT_EQ(g->Cells(1, 1), QString());
  }
  EXPECT_EQ(ui->pkants->Caption(), "TV channels: 0");
}

TEST_F(DeleteTest, RangeDeletionRemovesTheSelectedRowsWhicheverEndIsCurrent) {
  struct Case {
    int pressRow, releaseRow;
  };
  for (const Case c : {Case{3, 6}, Case{6, 3}}) {
    SCOPED_TRACE(::testing::Message() << c.pressRow << " -> " << c.releaseRow);
    OpenTvChannelsWithTracks(10);
    ShowWindow();
    if (!ui->pozw->Checked()) form->pozwClick();
    Drag(ui->kan, {1, c.pressRow}, {1, c.releaseRow});
    ASSERT_EQ(ui->kan->Selection().Top, 3);
    ASSERT_EQ(ui->kan->Selection().Bottom, 6);
    EXPECT_EQ(SlotNames(), NamesWithout(10, {}));  // a drag only selects while range deletion is on

    ui->Usukana1->Click();

    EXPECT_EQ(SlotNames(), NamesWithout(10, {3, 4, 5, 6}));
    EXPECT_EQ(ImageChannelCount(), 6);
    ExpectTracksFollowTheirChannels(10);
    EXPECT_EQ(Column(ui->kan, 1), (QStringList{"C1", "C2", "C7", "C8", "C9", "C10"}));
  }
}

TEST_F(DeleteTest, ATerrestrialDeleteRenumbersTheSatelliteChannelsBehindIt) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}};
  list.channels = {Named("T1", Grid::TerrTv), Named("S2"), Named("R3", Grid::TerrRadio), Named("S4")};
  list.audioTracks = {{.channelIndex = 1}, {.channelIndex = 3}};
  OpenList(list);
  ui->kantt->SetRow(1);
  form->usunkanttClick();
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"S2", "R3", "S4"}));
  EXPECT_EQ(ui->kanView.rowMap[0].slot, 1u);
  EXPECT_EQ(ui->kanView.rowMap[1].slot, 3u);
  EXPECT_EQ(TrackIndex(0), 0u);
  EXPECT_EQ(TrackIndex(1), 2u);
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"S2", "S4"}));
  EXPECT_EQ(ui->kantt->RowCount(), 2);
  EXPECT_EQ(ui->kantt->Cells(1, 1), QString());

  ui->radtt->SetRow(1);
  ui->MenuItem1->Click();
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"S2", "S4"}));
  EXPECT_EQ(TrackIndex(1), 1u);
}

// A terrestrial delete refills every channel grid. A filter shown over kan
// and rad ends with it: the full lists are not left under the filter's
// headers with their order locked, and tp shows every transponder again.
TEST_F(DeleteTest, ADeleteWhileAFilterIsShownEndsTheFilteredView) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1, .frequency = 10700}, {.satellite = 2, .frequency = 11000}};
  listbuilder::ChannelSpec inGroup = Named("S1", Grid::Tv, 0);
  inGroup.favouriteMask = 1;
  list.channels = {inGroup, Named("S2", Grid::Tv, 1), Named("T3", Grid::TerrTv), Named("R4", Grid::Radio, 1)};
  struct Case {
    const char* view;
    void (*show)(TForm1&);
  };
  const Case cases[] = {
      {"group", [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); }},
      {"satellite", [](TForm1& f) { f.sateClickCell(Ui(f).sate, 2, 1); }},
      {"transponder", [](TForm1& f) { f.tpClickCell(Ui(f).tp, 2, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    OpenList(list);
    c.show(*form);
    ASSERT_TRUE(model.ViewFiltered);
    ui->kantt->SetRow(1);
    form->usunkanttClick();
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"S1", "S2", "R4"}));
    EXPECT_FALSE(model.ViewFiltered);
    EXPECT_EQ(Column(ui->kan, 1), (QStringList{"S1", "S2"}));
    EXPECT_EQ(Column(ui->rad, 1), (QStringList{"R4"}));
    EXPECT_EQ(ui->kan->Cells(1, 0), "Channel name");
    EXPECT_EQ(ui->ulu->Cells(1, 0), "Name");
    EXPECT_EQ(ui->sate->Cells(1, 0), "Satellite name");
    EXPECT_EQ(Column(ui->tp, 1), (QStringList{"10700", "11000"}));
    EXPECT_TRUE(ui->kan->Options().Contains(platform::ui::TGridOption::goRowMoving));
    EXPECT_TRUE(ui->Usukana1->Visible());
  }
}

TEST_F(DeleteTest, TheMemoShowsTheChannelThatTakesTheDeletedRow) {
  OpenTvChannelsWithTracks(4);
  ui->kan->SetRow(2);
  ASSERT_TRUE(ui->inf->toPlainText().startsWith("Name: C2\n"));
  ui->Usukana1->Click();
  EXPECT_EQ(ui->kan->Row(), 2);
  EXPECT_TRUE(ui->inf->toPlainText().startsWith("Name: C3\n")) << ui->inf->toPlainText().toStdString();
}

TEST_F(DeleteTest, ADeleteOnAGridWithoutChannelsOnlySaysSo) {
  OpenTvChannelsWithTracks(3);
  ui->Zapisz1->SetEnabled(false);
  form->MenuItem1Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The list is empty: there is nothing to delete.");
  EXPECT_EQ(SlotNames(), NamesWithout(3, {}));
  EXPECT_EQ(ImageChannelCount(), 3);
  EXPECT_FALSE(ui->Zapisz1->Enabled());
  EXPECT_EQ(Column(ui->kan, 1), (QStringList{"C1", "C2", "C3"}));
}

// Moves and deletes in several grids, then a save: the file read back shows
// the same grids, and every audio track still belongs to its channel.
TEST_F(DeleteTest, ASaveAfterMovesAndDeletesWritesWhatTheGridsShow) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}};
  const Grid kinds[] = {Grid::Tv, Grid::Radio, Grid::TerrTv, Grid::TerrRadio};
  for (int i = 1; i <= 16; ++i) list.channels.push_back(Named("C" + std::to_string(i), kinds[i % 4]));
  for (int i = 0; i < 16; ++i) list.audioTracks.push_back({.channelIndex = static_cast<std::uint32_t>(i)});
  OpenList(list);
  ShowWindow();

  DragRow(ui->kan, 4, 1);
  DragRow(ui->rad, 1, 3);
  ui->kan->SetRow(2);
  form->Usukana1Click();
  ui->rad->SetRow(4);
  ui->Usukana2->Click();
  ui->pagecontrol1->SetActivePageIndex(1);
  DragRow(ui->kantt, 2, 4);
  ui->radtt->SetRow(1);
  ui->MenuItem1->Click();

  const std::vector<QStringList> shown = ChannelNames();
  EXPECT_EQ(shown[0], (QStringList{"C16", "C8", "C12"}));
  EXPECT_EQ(shown[1], (QStringList{"C5", "C9", "C1"}));
  EXPECT_EQ(shown[2], (QStringList{"C2", "C10", "C14", "C6"}));
  EXPECT_EQ(shown[3], (QStringList{"C7", "C11", "C15"}));
  const std::vector<std::string> kept = SlotNames();
  Save();
  EXPECT_EQ(ChannelNames(), shown);
  EXPECT_EQ(SlotNames(), kept);
  EXPECT_EQ(model.ChannelCount, 13);
  ExpectTracksFollowTheirChannels(16);
}

// The Delete key on a channel grid, in a shown window: what the grid's
// popup delete item does, where the popup offers it.
class DeleteKeyTest : public DeleteTest {
 protected:
  // Slots K1 R1 T1 K2 R2 T2 K3 R3 T3: kan, rad and kantt hold three
  // channels each, radtt none; K1 and K3 are in group 1.
  void OpenThreeGrids() {
    listbuilder::ListSpec list = Interleaved(3, {{"K", Grid::Tv}, {"R", Grid::Radio}, {"T", Grid::TerrTv}});
    list.channels[0].favouriteMask = list.channels[6].favouriteMask = 0x0001;
    OpenList(list);
  }

  // What a delete leaves behind.
  struct Outcome {
    std::vector<std::string> slotOrder;
    std::vector<QStringList> names;
    std::uint16_t imageCount = 0;
    std::vector<QString> messages;
    bool saveEnabled = false;
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& o, std::ostream* out) {
      *out << "slots";
      for (const std::string& name : o.slotOrder) *out << ' ' << name;
      *out << ", count in the image " << o.imageCount << ", " << o.messages.size() << " messages, save "
           << (o.saveEnabled ? "enabled" : "disabled");
    }
  };
  Outcome After() const { return {SlotNames(), ChannelNames(), ImageChannelCount(), messages, ui->Zapisz1->Enabled()}; }
};

TEST_F(DeleteKeyTest, DeleteDoesWhatTheGridsPopupDeleteItemDoes) {
  using W = MainWindowComponents;
  using Item = controls::styledmenus::TMenuItem* W::*;
  struct Case {
    const char* name;
    grid::TProStringGrid* W::*grid;
    Item item;
    std::function<void()> before;  // the view and options the user chose
    int row;
    int extendDown;  // rows added to the selection with Shift+Down
    Qt::KeyboardModifiers modifiers;
    bool asTheItem;  // otherwise nothing changes
  };
  const auto none = [] {};
  const auto filtered = [this] { form->uluClickCell(ui->ulu, 1, 1); };
  const auto rangeDeletion = [this] { form->pozwClick(); };
  const Case cases[] = {
      {"kan", &W::kan, &W::Usukana1, none, 2, 0, {}, true},
      {"rad", &W::rad, &W::Usukana2, none, 3, 0, {}, true},
      {"kantt", &W::kantt, &W::usunkantt, none, 1, 0, {}, true},
      {"radtt without channels: the message", &W::radtt, &W::MenuItem1, none, 1, 0, {}, true},
      {"range deletion in kan", &W::kan, &W::Usukana1, rangeDeletion, 1, 2, {}, true},
      {"range deletion in kantt", &W::kantt, &W::usunkantt, rangeDeletion, 2, 1, {}, true},
      {"kantt while a filter is shown", &W::kantt, &W::usunkantt, filtered, 2, 0, {}, true},
      {"kan while a filter is shown, where the item is hidden", &W::kan, &W::Usukana1, filtered, 1, 0, {}, false},
      {"rad while a filter is shown, where the item is hidden", &W::rad, &W::Usukana2, filtered, 1, 0, {}, false},
      {"Ctrl+Delete", &W::kan, &W::Usukana1, none, 2, 0, Qt::ControlModifier, false},
      {"Alt+Delete", &W::kantt, &W::usunkantt, none, 2, 0, Qt::AltModifier, false},
  };
  // The list opened afresh in the full view with range deletion off, then
  // the case's choices, with the keyboard on the case's row.
  auto start = [&](const Case& c) {
    messages.clear();
    OpenThreeGrids();
    if (ui->pozw->Checked()) form->pozwClick();
    c.before();
    grid::TProStringGrid* g = ui->*c.grid;
    ui->pagecontrol1->SetActivePageIndex(g == ui->kantt || g == ui->radtt ? 1 : 0);
    g->setFocus(Qt::TabFocusReason);
    g->SetRow(c.row);
    for (int i = 0; i < c.extendDown; ++i) QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g->Selection().Bottom - g->Selection().Top, c.extendDown);
    ui->Zapisz1->SetEnabled(false);
  };
  ShowActiveWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid::TProStringGrid* g = ui->*c.grid;

    start(c);
    const Outcome untouched = After();
    QTest::keyClick(g, Qt::Key_Delete, c.modifiers);
    const Outcome keyed = After();
    EXPECT_EQ(QApplication::focusWidget(), g) << "the keyboard stays in the grid";
    if (!c.asTheItem) {
      EXPECT_EQ(keyed, untouched);
      continue;
    }
    EXPECT_NE(keyed, untouched);

    start(c);
    (ui->*c.item)->Click();
    EXPECT_EQ(keyed, After()) << "as the popup's delete item";
  }
}

// A Delete held down sends its press and then repeats until it is let go:
// the press deletes (with range deletion every selected row), the repeats
// nothing. The next delete takes a press of its own.
TEST_F(DeleteKeyTest, AHeldDeleteDeletesOnceAndEachFurtherDeleteTakesAPress) {
  using W = MainWindowComponents;
  struct Case {
    const char* name;
    grid::TProStringGrid* W::*grid;
    controls::styledmenus::TMenuItem* W::*item;
    bool rangeDeletion;
    int extendDown;  // rows added to the selection with Shift+Down
  };
  const Case cases[] = {
      {"kan", &W::kan, &W::Usukana1, false, 0},
      {"kantt", &W::kantt, &W::usunkantt, false, 0},
      {"range deletion in rad", &W::rad, &W::Usukana2, true, 1},
  };
  auto start = [&](const Case& c) {
    messages.clear();
    OpenThreeGrids();
    if (ui->pozw->Checked() != c.rangeDeletion) form->pozwClick();
    grid::TProStringGrid* g = ui->*c.grid;
    ui->pagecontrol1->SetActivePageIndex(g == ui->kantt ? 1 : 0);
    g->setFocus(Qt::TabFocusReason);
    g->SetRow(1);
    for (int i = 0; i < c.extendDown; ++i) QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
  };
  // What the keyboard sends while the key is down: the press, then a
  // release and a press for each repeat, both marked as the repeat.
  auto hold = [](QWidget* w, int repeats) {
    QTest::simulateEvent(w, true, Qt::Key_Delete, {}, QString(), false);
    for (int i = 0; i < repeats; ++i) {
      QTest::simulateEvent(w, false, Qt::Key_Delete, {}, QString(), true);
      QTest::simulateEvent(w, true, Qt::Key_Delete, {}, QString(), true);
    }
    QTest::simulateEvent(w, false, Qt::Key_Delete, {}, QString(), false);
  };
  ShowActiveWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid::TProStringGrid* g = ui->*c.grid;

    start(c);
    (ui->*c.item)->Click();
    const Outcome once = After();
    (ui->*c.item)->Click();
    const Outcome twice = After();

    start(c);
    hold(g, 5);
    EXPECT_EQ(After(), once) << "held down, it deletes as one choice of the popup's item";
    EXPECT_EQ(QApplication::focusWidget(), g);
    hold(g, 0);
    EXPECT_EQ(After(), twice) << "the next press deletes again";
  }
}

}  // namespace
}  // namespace editor::testing
