// A main window with a list open, for the tests of what the user does to the
// channel views: small lists of named channels, and readers of the model's
// slots, the audio tracks and the grids.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <string>
#include <vector>

#include "grid/prostringgrid.h"
#include "listcore/bytes.h"
#include "listcore/listimage.h"
#include "tests/editor/mainwindowfixture.h"

namespace editor::testing {

enum class Grid { Tv, Radio, TerrTv, TerrRadio, Nowhere };

inline listbuilder::ChannelSpec Named(std::string name, Grid grid = Grid::Tv, std::uint32_t transponder = 0) {
  listbuilder::ChannelSpec c;
  c.name = std::move(name);
  c.radio = grid == Grid::Radio || grid == Grid::TerrRadio;
  c.satellite = grid == Grid::Tv || grid == Grid::Radio;
  c.terrestrial = grid == Grid::TerrTv || grid == Grid::TerrRadio;
  c.transponderIndex = transponder;
  return c;
}

// `perKind` channels of each kind, interleaved: with kinds {"K", Tv} and
// {"R", Radio}, the slots hold K1 R1 K2 R2 ...
struct ChannelKind {
  std::string prefix;
  Grid grid;
};
inline listbuilder::ListSpec Interleaved(int perKind, const std::vector<ChannelKind>& kinds) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}};
  for (int i = 1; i <= perKind; ++i)
    for (const ChannelKind& kind : kinds) list.channels.push_back(Named(kind.prefix + std::to_string(i), kind.grid));
  return list;
}

// `count` TV channels of the satellite list named "C1".."C<count>".
inline listbuilder::ListSpec TvChannels(int count) { return Interleaved(count, {{"C", Grid::Tv}}); }

class ChannelViewTest : public MainWindowTest {
 protected:
  void OpenList(const listbuilder::ListSpec& list) {
    Open(WriteList("list.bin", list));
    ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
  }

  // The names of slots 1..ChannelCount.
  std::vector<std::string> SlotNames() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < model.ChannelCount; ++i) names.push_back(model.ChannelSlots[i].Name());
    return names;
  }

  std::uint32_t TrackIndex(std::size_t entry) const { return model.AudioTracks[entry].ChannelIndex(); }

  // Column `col` of the data rows of `g`.
  static QStringList Column(grid::TProStringGrid* g, int col) {
    QStringList cells;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) cells << g->Cells(col, r);
    return cells;
  }

  // The channel names of the four channel grids, row by row.
  std::vector<QStringList> ChannelNames() const {
    std::vector<QStringList> grids;
    for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->kantt, ui->radtt}) grids.push_back(Column(g, 1));
    return grids;
  }

  static QPoint CellCentre(grid::TProStringGrid* g, int col, int row) {
    const platform::ui::TRect r = g->CellRect(col, row);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }

  // Presses the left button on one cell of `g`, moves to another and
  // releases there, as a user drags.
  static void Drag(grid::TProStringGrid* g, QPoint fromCell, QPoint toCell) {
    QWidget* viewport = g->viewport();
    const QPoint from = CellCentre(g, fromCell.x(), fromCell.y()), to = CellCentre(g, toCell.x(), toCell.y());
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
  }

  // Drags row `from` of `g` by its number in column 0 and drops it on row `to`.
  static void DragRow(grid::TProStringGrid* g, int from, int to) { Drag(g, {0, from}, {0, to}); }

  // Shows the window with the satellite page in front, for tests that use
  // the mouse.
  void ShowWindow() {
    form->resize(1000, 680);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  // Shows the window as the active one, where the focus is the keyboard's
  // and the focused grid shows it.
  void ShowActiveWindow() {
    ShowWindow();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Whether the user sees the keyboard in `g`: it has the focus, and its
  // current row is on screen with the focus frame round it (its top edge
  // navy against the selection colour, away from the text).
  static ::testing::AssertionResult ShowsTheFocus(grid::TProStringGrid* g) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused != g)
      return ::testing::AssertionFailure()
             << "the focus is on " << (focused ? focused->metaObject()->className() : "nothing");
    const platform::ui::TRect row = g->CellRect(1, g->Row());
    if (row.IsEmpty()) return ::testing::AssertionFailure() << "row " << g->Row() << " is out of view";
    QImage shown(g->viewport()->size(), QImage::Format_RGB32);
    g->viewport()->render(&shown);
    const QColor frame = shown.pixelColor(row.Left + 35, row.Top);
    if (frame != QColor(Qt::darkBlue))
      return ::testing::AssertionFailure()
             << "no focus frame round row " << g->Row() << ": " << frame.name().toStdString();
    return ::testing::AssertionSuccess();
  }

  std::uint16_t ImageChannelCount() const {
    return listcore::ReadU16(model.ImageStream, listcore::TListImage::ChannelCountOffset);
  }

  // Saves the list to a new file; the window then shows (and the model
  // holds) the list read back from that file.
  void Save() {
    answers.push_back(PathOf("saved.bin"));
    form->Zapisz1Click();
    ASSERT_TRUE(messages.empty()) << messages.front().toStdString();
  }
};

}  // namespace editor::testing
