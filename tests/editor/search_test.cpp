// The search panel (first match, next match, the end of a search and a new
// one) and the information memo of the channel selected in kan or rad.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <vector>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindowviewtexts.h"
#include "grid/prostringgrid.h"
#include "listcore/unscramble.h"
#include "tests/editor/channelviewfixture.h"

namespace editor::testing {
namespace {

class SearchTest : public ChannelViewTest {
 protected:
  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{.satellite = 1}};
    list.channels = {Named("Alfa"), Named("Beta"), Named("Radio Alfa", Grid::Radio), Named("Alfa 2"),
                     Named("Gamma")};
    OpenList(list);
    ShowWindow();
    form->Szukaj1Click();
  }

  void ClickSearch() { QTest::mouseClick(ui->SwareCtl1, Qt::LeftButton); }
  QString Caption() const { return ui->SwareCtl1->Caption(); }
};

TEST_F(SearchTest, TheSearchPanelSlidesInAndOut) {
  EXPECT_EQ(ui->psz->y(), 0);
  EXPECT_TRUE(ui->Szukaj1->Checked());
  ui->Edit2->setText("x");
  form->Szukaj1Click();
  EXPECT_EQ(ui->psz->y(), -MainWindowComponents::kSearchPanelHeight);
  EXPECT_FALSE(ui->Szukaj1->Checked());
  form->Szukaj1Click();
  EXPECT_EQ(ui->psz->y(), 0);
  EXPECT_EQ(ui->Edit2->text(), QString());
  EXPECT_EQ(Caption(), "Find");
}

TEST_F(SearchTest, FirstNextEndAndANewSearch) {
  QTest::keyClicks(ui->Edit2, "alfa");
  ClickSearch();
  EXPECT_EQ(ui->kan->Row(), 1);
  EXPECT_EQ(Caption(), "Find next");
  ClickSearch();
  EXPECT_EQ(ui->kan->Row(), 3);
  ClickSearch();
  // The continued search finds nothing more: it says so and the caption
  // offers a new search, which the next click starts.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "End of search: no more channels of that name.");
  EXPECT_EQ(Caption(), "Find");
  ClickSearch();
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(ui->kan->Row(), 1);
  EXPECT_EQ(Caption(), "Find next");
}

TEST_F(SearchTest, ChangingTheTextOrTheTargetStartsANewSearch) {
  QTest::keyClicks(ui->Edit2, "alfa");
  ClickSearch();
  ClickSearch();
  ASSERT_EQ(ui->kan->Row(), 3);
  QTest::keyClicks(ui->Edit2, " 2");
  EXPECT_FALSE(ui->SearchStarted);
  ClickSearch();
  EXPECT_EQ(ui->kan->Row(), 3);

  QTest::mouseClick(ui->scrad, Qt::LeftButton);
  EXPECT_TRUE(ui->scrad->Checked());
  EXPECT_FALSE(ui->sctv->Checked());
  EXPECT_FALSE(ui->SearchStarted);
  ui->Edit2->setText("alfa");
  ClickSearch();
  EXPECT_EQ(ui->rad->Row(), 1);
  EXPECT_EQ(ui->kan->Row(), 3);

  QTest::mouseClick(ui->sctv, Qt::LeftButton);
  EXPECT_TRUE(ui->sctv->Checked());
  EXPECT_FALSE(ui->scrad->Checked());
}

// Enter in the search box, and Space or Enter on the search button, search
// as the button's click does.
TEST_F(SearchTest, EnterInTheSearchBoxAndTheKeyboardOnTheButtonSearch) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ui->Edit2->setFocus();
  QTest::keyClicks(ui->Edit2, "alfa");
  QTest::keyClick(ui->Edit2, Qt::Key_Return);
  EXPECT_EQ(ui->kan->Row(), 1);
  EXPECT_EQ(Caption(), "Find next");
  ui->SwareCtl1->setFocus();
  QTest::keyClick(ui->SwareCtl1, Qt::Key_Space);
  EXPECT_EQ(ui->kan->Row(), 3);
  QTest::keyClick(ui->SwareCtl1, Qt::Key_Return);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "End of search: no more channels of that name.");

  // Enter in a grid is the grid's, not a search.
  ui->kan->setFocus();
  ui->kan->SetRow(2);
  QTest::keyClick(ui->kan, Qt::Key_Return);
  EXPECT_EQ(ui->kan->Row(), 2);
  EXPECT_EQ(messages.size(), 1u);
}

// The TV and radio boxes are a pair: Tab reaches them from the search box,
// and Space chooses the one with the focus as a click does, unchoosing the
// other; Space on the chosen one keeps it chosen.
TEST_F(SearchTest, SpaceChoosesTheSearchTargetAsAClickDoes) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  ui->Edit2->setFocus();
  const struct {
    int tabs;
    bool tv, radio;
  } steps[] = {{2, false, true}, {1, true, false}, {1, true, false}};
  for (const auto& step : steps) {
    for (int i = 0; i < step.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* box = QApplication::focusWidget();
    ASSERT_EQ(box, step.tv ? ui->sctv : ui->scrad);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(ui->sctv->Checked(), step.tv);
    EXPECT_EQ(ui->scrad->Checked(), step.radio);
    EXPECT_EQ(QApplication::focusWidget(), ui->Edit2) << "back in the search box, as after a click";
  }
}

TEST_F(SearchTest, ANameNotInTheGridIsNotFound) {
  QTest::keyClicks(ui->Edit2, "Delta");
  ClickSearch();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "No channel of that name was found.");
  EXPECT_EQ(Caption(), "Find");
}

TEST_F(SearchTest, WithNeitherGridChosenTheButtonSearchesNothing) {
  ui->sctv->SetChecked(false);
  const int tvRow = ui->kan->Row(), radioRow = ui->rad->Row();
  QTest::keyClicks(ui->Edit2, "Gamma");
  ClickSearch();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ui->kan->Row(), tvRow);
  EXPECT_EQ(ui->rad->Row(), radioRow);
  EXPECT_EQ(Caption(), "Find");
  EXPECT_TRUE(ui->SearchStarted);
}

// Escape anywhere in the panel puts it away as the menu's command does, and
// the keyboard goes back to the grid the panel searched (the TV grid when
// it searched none), on its page.
TEST_F(SearchTest, EscapeInThePanelPutsItAwayAndTheKeyboardGoesBackToTheSearchedGrid) {
  ShowActiveWindow();
  using W = MainWindowComponents;
  const struct {
    const char* name;
    bool tv, radio;
    grid::TProStringGrid* W::*searched;
  } targets[] = {{"TV", true, false, &W::kan}, {"radio", false, true, &W::rad}, {"neither", false, false, &W::kan}};
  for (const auto& target : targets) {
    for (QWidget* pressedIn : {static_cast<QWidget*>(ui->Edit2), static_cast<QWidget*>(ui->sctv),
                               static_cast<QWidget*>(ui->scrad), static_cast<QWidget*>(ui->SwareCtl1)}) {
      for (const int page : {0, 1}) {
        SCOPED_TRACE(::testing::Message()
                     << target.name << ", in " << pressedIn->metaObject()->className() << ", page " << page);
        ui->pagecontrol1->SetActivePageIndex(page);
        if (!ui->Szukaj1->Checked()) form->Szukaj1Click();
        ui->sctv->SetChecked(target.tv);
        ui->scrad->SetChecked(target.radio);
        pressedIn->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), pressedIn);

        QTest::keyClick(pressedIn, Qt::Key_Escape);

        EXPECT_EQ(ui->psz->y(), -MainWindowComponents::kSearchPanelHeight);
        EXPECT_FALSE(ui->Szukaj1->Checked());
        EXPECT_EQ(ui->pagecontrol1->ActivePageIndex(), 0);
        EXPECT_TRUE(ShowsTheFocus(ui->*target.searched));
      }
    }
  }
}

// The search looks in the satellite page's grids. Started or continued
// from the terrestrial page, its match brings that page to the front with
// the matching row on screen, and the keyboard stays in the search box for
// the next match; a search that finds nothing leaves the page as it was.
TEST_F(SearchTest, AMatchFoundFromTheTerrestrialPageIsShownOnTheSatellitePage) {
  listbuilder::ListSpec list = TvChannels(60);
  list.channels[44].name = "Target one";
  list.channels[57].name = "Target two";
  list.channels.push_back(Named("Radio target", Grid::Radio));
  list.channels.push_back(Named("Terrestrial", Grid::TerrTv));
  OpenList(list);
  ShowActiveWindow();
  // Ctrl+Tab to the terrestrial page, the search box, the text and Enter.
  auto searchFromTheTerrestrialPage = [&](const QString& typed) {
    ui->pagecontrol1->SetActivePageIndex(1);
    ui->Edit2->setFocus(Qt::ShortcutFocusReason);
    if (!typed.isEmpty()) {
      ui->Edit2->clear();
      QTest::keyClicks(ui->Edit2, typed);
    }
    QTest::keyClick(ui->Edit2, Qt::Key_Return);
  };

  using W = MainWindowComponents;
  const struct {
    const char* name;
    bool radio;
    QString typed;  // none: the search goes on
    grid::TProStringGrid* W::*grid;
    int row;
  } steps[] = {
      {"first TV match", false, "target", &W::kan, 45},
      {"next TV match", false, QString(), &W::kan, 58},
      {"radio match", true, "target", &W::rad, 1},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.radio != ui->scrad->Checked()) step.radio ? form->scradClick() : form->sctvClick();
    searchFromTheTerrestrialPage(step.typed);
    grid::TProStringGrid* g = ui->*step.grid;
    EXPECT_EQ(ui->pagecontrol1->ActivePageIndex(), 0);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->Row(), step.row);
    EXPECT_FALSE(g->CellRect(1, step.row).IsEmpty()) << "the match is on screen";
    EXPECT_EQ(QApplication::focusWidget(), ui->Edit2);
    EXPECT_EQ(Caption(), "Find next");
  }
  EXPECT_TRUE(messages.empty());

  searchFromTheTerrestrialPage("Delta");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "No channel of that name was found.");
  EXPECT_EQ(ui->pagecontrol1->ActivePageIndex(), 1);
}

class MemoTest : public ChannelViewTest {
 protected:
  QStringList Memo() const { return ui->inf->toPlainText().split('\n', Qt::SkipEmptyParts); }
};

listbuilder::ChannelSpec WithPids(std::string name, Grid grid, std::uint32_t audioSelection) {
  listbuilder::ChannelSpec c = Named(std::move(name), grid, 1);
  c.videoPid = 512;
  c.audioPid = 650;
  c.pcrPid = 513;
  c.teletextPid = 8190;
  c.pmtPid = 32;
  c.serviceId = 54321;
  c.audioTrackSelection = audioSelection;
  return c;
}

TEST_F(MemoTest, TheSelectedChannelsDataAndSatellite) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}};
  list.channels = {WithPids("Own audio", Grid::Tv, 0), WithPids("Second", Grid::Radio, 2),
                   WithPids("Missing", Grid::Tv, 2)};
  list.audioTracks = {{.channelIndex = 1, .pid = 700}, {.channelIndex = 2, .pid = 701},
                      {.channelIndex = 1, .pid = 702, .used = false}, {.channelIndex = 1, .pid = 703}};
  OpenList(list);
  const QString satellite = ui->sate->Cells(1, 2);

  bool canSelect = true;
  form->kanSelectCell(ui->kan, 1, 1, canSelect);
  EXPECT_EQ(Memo(), (QStringList{"Name: Own audio", "Video PID: 512", "Audio PID: 650", "PCR PID: 513",
                                 "TXT PID: 8190", "PMT PID: 32", "SID: 54321", "Satellite: " + satellite}));

  // The second used track of the channel, in table order.
  form->radSelectCell(ui->rad, 1, 1, canSelect);
  EXPECT_EQ(Memo()[2], "Audio PID: 703");

  // Selection 2 with only one used track: no audio line.
  form->kanSelectCell(ui->kan, 1, 2, canSelect);
  EXPECT_EQ(Memo()[0], "Name: Missing");
  EXPECT_EQ(Memo()[2], "PCR PID: 513");
  EXPECT_EQ(Memo().size(), 7);

  form->kanSelectCell(ui->kan, 1, 0, canSelect);
  EXPECT_TRUE(Memo().isEmpty());
  EXPECT_TRUE(canSelect);

  form->Niemiecki1Click();
  form->kanSelectCell(ui->kan, 1, 1, canSelect);
  EXPECT_EQ(Memo().last(), "Satellit: " + satellite);
}

// A language switch re-labels the memo at once, over the channel it shows,
// and leaves an empty memo empty.
TEST_F(MemoTest, TheMemoFollowsALanguageSwitchAtOnce) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}};
  list.channels = {WithPids("First", Grid::Tv, 0), WithPids("Second", Grid::Tv, 0)};
  OpenList(list);
  const QString satellite = ui->sate->Cells(1, 2);
  bool canSelect = true;
  form->kanSelectCell(ui->kan, 1, 2, canSelect);
  const QStringList data = Memo().mid(1, Memo().size() - 2);
  ASSERT_EQ(data.size(), 6);

  struct Case {
    void (TForm1::*choose)();
    int language;
  };
  for (const Case& c : {Case{&TForm1::Polski1Click, 1}, Case{&TForm1::Grecki1Click, 3},
                        Case{&TForm1::Niemiecki1Click, 4}, Case{&TForm1::Angielski1Click, 2}}) {
    SCOPED_TRACE(c.language);
    (form.get()->*c.choose)();
    auto label = [&](ListViewText key) { return Text(key, c.language, listcore::kUnscrambleKey); };
    EXPECT_EQ(Memo(), QStringList{label(ListViewText::MemoNameLabel) + "Second"}
                          << data << label(ListViewText::MemoSatelliteLabel) + satellite);
  }

  form->kanSelectCell(ui->kan, 1, 0, canSelect);
  form->Polski1Click();
  EXPECT_TRUE(Memo().isEmpty());
}

TEST_F(MemoTest, AFilteredRowShowsTheChannelItsNumberNames) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}};
  list.channels = {Named("First", Grid::Tv, 0), Named("Second", Grid::Tv, 1), Named("Third", Grid::Tv, 1)};
  OpenList(list);
  form->sateClickCell(ui->sate, 2, 1);
  ASSERT_EQ(Column(ui->kan, 0), (QStringList{"2", "3"}));
  ShowWindow();
  // A click on a row selects it; the memo follows the selection.
  QTest::mouseClick(ui->kan->viewport(), Qt::LeftButton, {}, CellCentre(ui->kan, 1, 2));
  EXPECT_EQ(Memo()[0], "Name: Third");
}

// A filter, its way back, a save (which ends a filter) and a language switch
// refill or re-caption kan and rad: the memo then shows the channel in the
// current row of the grid it follows, the one last selected, or nothing
// when that grid holds no channel; never the channel it showed before. A
// filter and its way back leave each grid on the channel it stood on when
// it still shows it, on its first row otherwise.
TEST_F(MemoTest, AfterAFilterOrItsResetTheMemoShowsTheCurrentRowOfItsGrid) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}, {.satellite = 3}};
  auto inGroup = [](listbuilder::ChannelSpec c) {
    c.favouriteMask = 1;
    return c;
  };
  list.channels = {Named("R-A", Grid::Radio, 1),          inGroup(Named("R-B", Grid::Radio, 0)),
                   Named("R-C", Grid::Radio, 1),          Named("R-D", Grid::Radio, 1),
                   inGroup(Named("R-E", Grid::Radio, 0)), Named("T-A", Grid::Tv, 1),
                   inGroup(Named("T-B", Grid::Tv, 0)),    Named("T-C", Grid::Tv, 2)};
  using Step = std::function<void(TForm1&)>;
  const Step selectRadio4 = [](TForm1& f) { Ui(f).rad->SetRow(4); };  // R-D, on satellite 2
  const Step selectRadio2 = [](TForm1& f) { Ui(f).rad->SetRow(2); };  // in the full view R-B, in a filtered one R-E
  const Step selectTv3 = [](TForm1& f) { Ui(f).kan->SetRow(3); };     // T-C, on satellite 3
  const Step satellite1 = [](TForm1& f) { f.sateClickCell(Ui(f).sate, 1, 1); };
  const Step satellite3 = [](TForm1& f) { f.sateClickCell(Ui(f).sate, 3, 1); };
  const Step transponder1 = [](TForm1& f) { f.tpClickCell(Ui(f).tp, 1, 1); };
  const Step allData = [](TForm1& f) { f.sateClickCell(Ui(f).sate, 0, 1); };
  const Step group1 = [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); };
  const Step allGroups = [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 0, 1); };
  const Step polish = [](TForm1& f) { f.Polski1Click(); };
  using Grids = MainWindowComponents;
  struct Case {
    const char* name;
    std::vector<Step> steps;
    grid::TProStringGrid* Grids::*followed;
    QString channel;  // none: the memo is empty
    int satellite;
  };
  const Case cases[] = {
      {"satellite", {selectRadio4, satellite1}, &Grids::rad, "R-B", 1},
      {"transponder", {selectRadio4, transponder1}, &Grids::rad, "R-B", 1},
      {"group", {selectRadio4, group1}, &Grids::rad, "R-B", 1},
      {"no radio on the satellite", {selectRadio4, satellite3}, &Grids::rad, QString(), 0},
      {"TV selected last", {selectRadio4, selectTv3, satellite1}, &Grids::kan, "T-B", 1},
      {"satellite and back", {satellite1, selectRadio2, allData}, &Grids::rad, "R-E", 1},
      {"TV selected, satellite and back", {selectTv3, satellite1, allData}, &Grids::kan, "T-B", 1},
      {"group and back", {group1, selectRadio2, allGroups}, &Grids::rad, "R-E", 1},
      {"language", {selectRadio2, satellite1, polish}, &Grids::rad, "R-B", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenList(list);
    for (const Step& step : c.steps) step(*form);
    if (c.channel.isEmpty()) {
      EXPECT_TRUE(Memo().isEmpty()) << Memo().join(", ").toStdString();
    } else {
      grid::TProStringGrid* g = ui->*c.followed;
      EXPECT_EQ(g->Cells(1, g->Row()).toStdString(), c.channel.toStdString());
      auto label = [&](ListViewText key) { return Text(key, model.UILanguage, listcore::kUnscrambleKey); };
      EXPECT_EQ(Memo().value(0).toStdString(), (label(ListViewText::MemoNameLabel) + c.channel).toStdString());
      EXPECT_EQ(Memo().value(Memo().size() - 1).toStdString(),
                (label(ListViewText::MemoSatelliteLabel) + ui->sate->Cells(1, c.satellite)).toStdString());
    }
    form->Angielski1Click();
  }
}

// A save reloads the list, which ends a filter: the memo shows the channel
// that then stands in the current row.
TEST_F(MemoTest, ASaveThatEndsAFilterLeavesTheMemoOnTheCurrentRow) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}};
  list.channels = {Named("R-A", Grid::Radio, 1), Named("R-B", Grid::Radio, 0), Named("R-C", Grid::Radio, 1),
                   Named("R-D", Grid::Radio, 0)};
  OpenList(list);
  form->sateClickCell(ui->sate, 1, 1);
  ui->rad->SetRow(2);
  ASSERT_EQ(Memo().value(0), "Name: R-D");
  Save();
  ASSERT_FALSE(model.ViewFiltered);
  EXPECT_EQ(ui->rad->Row(), 2);
  EXPECT_EQ(Memo().value(0), "Name: R-B");
}

TEST_F(MemoTest, AGridWithoutChannelsClearsTheMemo) {
  OpenList(TvChannels(2));
  bool canSelect = true;
  form->kanSelectCell(ui->kan, 1, 1, canSelect);
  ASSERT_FALSE(Memo().isEmpty());
  form->radSelectCell(ui->rad, 1, 1, canSelect);
  EXPECT_TRUE(Memo().isEmpty());
}

// A channel whose transponder slot is empty, or whose transponder index
// lies past the table, is on no satellite: the memo names none, in the full
// view as in a group's view, rather than the satellite grid's header.
TEST_F(MemoTest, AChannelOnNoSatelliteNamesNone) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}};
  listbuilder::ChannelSpec emptySlot = Named("Empty slot", Grid::Tv, 7);
  listbuilder::ChannelSpec pastTable = Named("Past table", Grid::Tv, 4095);
  listbuilder::ChannelSpec onSatellite = Named("On satellite", Grid::Tv, 0);
  for (listbuilder::ChannelSpec* c : {&emptySlot, &pastTable, &onSatellite}) c->favouriteMask = 1;
  list.channels = {emptySlot, pastTable, onSatellite};
  OpenList(list);
  const QString satellite = ui->sate->Cells(1, 1);
  ASSERT_FALSE(satellite.isEmpty());

  struct Case {
    const char* view;
    void (*show)(TForm1&);
  };
  const Case cases[] = {{"full", [](TForm1&) {}}, {"group", [](TForm1& f) { f.uluClickCell(Ui(f).ulu, 1, 1); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    c.show(*form);
    bool canSelect = true;
    for (int row : {1, 2}) {
      form->kanSelectCell(ui->kan, 1, row, canSelect);
      EXPECT_EQ(Memo().last(), "Satellite: ") << row;
    }
    form->kanSelectCell(ui->kan, 1, 3, canSelect);
    EXPECT_EQ(Memo().last(), "Satellite: " + satellite);
  }
}

}  // namespace
}  // namespace editor::testing
