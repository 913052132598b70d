// The arrow keys in the windows' groups of check boxes: they move within
// the group, by its rows and columns where the boxes stand in a grid, and
// stop at its ends, so a Space meant for a box never presses a button the
// arrows ran onto; Tab goes on its own way, out of the group after its last
// box. No arrow turns a box over.
#include <QList>
#include <functional>
#include <string>

#include "editor/printdialog.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

class CheckBoxArrows : public DialogTest {
 public:
  // The cases below reach the windows.
  using DialogTest::esat;
  using DialogTest::fkanalyts;
  using DialogTest::form;

  CheckBoxArrows() : print(model, form->PrintSources()) {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    list.channels = {{.name = "Kanal"}};
    OpenList(list);
  }

  // Shows the window whose boxes a case works in, active, as its command does.
  void ShowTv() {
    form->kanDblClickCell(ui->kan, 1, 1);
    Activate(fkanalyts);
  }
  void ShowPrint() {
    print.show();
    Activate(print);
  }
  void ShowSatellite() {
    esat.SateClickRow = 1;
    platform::ui::ShowModal(esat);
    Activate(esat);
  }
  void ShowSearch() {
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    if (!Ui(*form).Szukaj1->Checked()) form->Szukaj1Click();
  }

  TDrukowanie print;
};

// A control as the failure names it: its name, else its caption.
std::string NameOf(const QWidget* widget) {
  if (!widget) return "nothing";
  if (!widget->objectName().isEmpty()) return widget->objectName().toStdString();
  if (auto* box = dynamic_cast<const controls::TEwCheckBox*>(widget)) return box->Caption().toStdString();
  if (auto* button = dynamic_cast<const controls::TSwareCtl*>(widget)) return button->Caption().toStdString();
  return widget->metaObject()->className();
}

struct ArrowCase {
  const char* name;
  std::function<void(CheckBoxArrows&)> show;
  std::function<QWidget*(CheckBoxArrows&)> start;
  QList<Qt::Key> keys;
  std::function<QWidget*(CheckBoxArrows&)> expected;
};

template <typename Pick>
std::function<QWidget*(CheckBoxArrows&)> At(Pick pick) {
  return [pick](CheckBoxArrows& t) -> QWidget* { return pick(t); };
}

auto Print = [](CheckBoxArrows& t) { t.ShowPrint(); };
auto Tv = [](CheckBoxArrows& t) { t.ShowTv(); };
auto Satellite = [](CheckBoxArrows& t) { t.ShowSatellite(); };
auto Search = [](CheckBoxArrows& t) { t.ShowSearch(); };
auto Fav = [](int group) { return At([group](CheckBoxArrows& t) { return t.fkanalyts.fav[group - 1]; }); };

TEST_F(CheckBoxArrows, MoveWithinTheGroupByItsRowsAndColumnsAndStopAtItsEnds) {
  const auto tv = At([](CheckBoxArrows& t) { return t.print.ztv; });
  const auto radio = At([](CheckBoxArrows& t) { return t.print.zrad; });
  const auto satellites = At([](CheckBoxArrows& t) { return t.print.zsat; });
  const auto transponders = At([](CheckBoxArrows& t) { return t.print.ztra; });
  const auto printButton = At([](CheckBoxArrows& t) { return t.print.uok; });
  const auto locked = At([](CheckBoxArrows& t) { return t.fkanalyts.zab; });
  const auto skipped = At([](CheckBoxArrows& t) { return t.fkanalyts.pom; });
  const auto twelveVolt = At([](CheckBoxArrows& t) { return t.esat.nap12; });
  const auto searchTv = At([](CheckBoxArrows& t) { return Ui(*t.form).sctv; });
  const auto searchRadio = At([](CheckBoxArrows& t) { return Ui(*t.form).scrad; });
  const ArrowCase cases[] = {
      // The print dialog's four lists stand in one column.
      {"PrintDownFourTimesStopsAtTheLastList", Print, tv, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
       transponders},
      {"PrintUpFromTheFirstListStays", Print, tv, {Qt::Key_Up}, tv},
      {"PrintDownAndUp", Print, radio, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}, tv},
      {"PrintRightAndLeftGoAlongTheLists", Print, radio, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, satellites},
      {"PrintLeftFromTheFirstListStays", Print, tv, {Qt::Key_Left}, tv},
      {"PrintRightFromTheLastListStays", Print, transponders, {Qt::Key_Right}, transponders},
      {"PrintTabLeavesTheGroup", Print, transponders, {Qt::Key_Tab}, printButton},
      // The channel dialog's sixteen groups stand in rows of three.
      {"GroupsDownGoesToTheBoxBelow", Tv, Fav(2), {Qt::Key_Down}, Fav(5)},
      {"GroupsUpGoesToTheBoxAbove", Tv, Fav(5), {Qt::Key_Up}, Fav(2)},
      {"GroupsRightGoesToTheNextInTheRow", Tv, Fav(2), {Qt::Key_Right}, Fav(3)},
      {"GroupsRightAtARowsEndGoesOnToTheNextRow", Tv, Fav(3), {Qt::Key_Right}, Fav(4)},
      {"GroupsLeftAtARowsStartGoesBackToTheRowAbove", Tv, Fav(4), {Qt::Key_Left}, Fav(3)},
      {"GroupsDownToTheLastRow", Tv, Fav(1), {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
       Fav(16)},
      {"GroupsDownWhereTheLastRowHasNoBoxStays", Tv, Fav(14), {Qt::Key_Down}, Fav(14)},
      {"GroupsDownFromTheLastRowStays", Tv, Fav(16), {Qt::Key_Down}, Fav(16)},
      {"GroupsRightFromTheLastBoxStays", Tv, Fav(16), {Qt::Key_Right}, Fav(16)},
      {"GroupsUpFromTheFirstRowStays", Tv, Fav(3), {Qt::Key_Up}, Fav(3)},
      {"GroupsLeftFromTheFirstBoxStays", Tv, Fav(1), {Qt::Key_Left}, Fav(1)},
      // Locked and Skipped are a group of their own, one above the other.
      {"LockedDownToSkipped", Tv, locked, {Qt::Key_Down}, skipped},
      {"SkippedDownStays", Tv, skipped, {Qt::Key_Down, Qt::Key_Right}, skipped},
      {"LockedUpStays", Tv, locked, {Qt::Key_Up, Qt::Key_Left}, locked},
      // A box alone keeps the focus.
      {"TwelveVoltAlone", Satellite, twelveVolt, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}, twelveVolt},
      // The search panel's TV and Radio stand side by side.
      {"SearchRightToRadio", Search, searchTv, {Qt::Key_Right, Qt::Key_Right}, searchRadio},
      {"SearchDownStays", Search, searchTv, {Qt::Key_Down}, searchTv},
      {"SearchLeftBackToTv", Search, searchRadio, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up}, searchTv},
  };
  for (const ArrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.show(*this);
    QWidget* start = c.start(*this);
    start->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), start);
    // Every box of the window, checked or not.
    auto ticks = [&] {
      std::vector<bool> ticked;
      for (QWidget* child : start->window()->findChildren<QWidget*>())
        if (auto* box = dynamic_cast<controls::TEwCheckBox*>(child)) ticked.push_back(box->Checked());
      return ticked;
    };
    const std::vector<bool> before = ticks();
    for (Qt::Key key : c.keys) QTest::keyClick(QApplication::focusWidget(), key);
    QWidget* expected = c.expected(*this);
    EXPECT_EQ(QApplication::focusWidget(), expected)
        << "the focus is on " << NameOf(QApplication::focusWidget()) << ", not on " << NameOf(expected);
    EXPECT_EQ(ticks(), before) << "an arrow turned a box over";
  }
}

}  // namespace
}  // namespace editor::testing
