// Drops on a real grid, made the way Qt delivers them to its client area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QFrame>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <utility>
#include <vector>

#include "grid/arrowwindow.h"
#include "grid/griddropsource.h"
#include "grid/griddroptarget.h"
#include "grid/griderror.h"
#include "grid/popupbutton.h"
#include "grid/prostringgrid.h"
#include "platform/exception/exception.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"
#include "progridprobe.h"

namespace grid {
namespace {

using gridtest::Fill;
using gridtest::Show;

// The fixture shows a grid of 4 columns and 8 rows without a frame and accepts drops. It captures
// each message box's text into messages instead of showing it.
class GridDrop : public testing::Test {
 protected:
  void SetUp() override {
    Fill(grid, 4, 8);
    grid.setFrameShape(QFrame::NoFrame);
    grid.DragDropSettings().OleDropTarget = true;
    grid.Navigation().AllowClipboardAlways = true;
    Show(grid, 300, 200);
    platform::ui::SetMessageBoxHook(
        [this](platform::ui::MessageKind, const QString&, const QString& text) { messages.append(text); });
  }
  // The hook captures this fixture, so it is cleared before the fixture is destroyed.
  void TearDown() override { platform::ui::SetMessageBoxHook(nullptr); }

  // Enters, moves and drops `data` on the centre of cell (col, row); the
  // drop action the grid chose, or IgnoreAction when it refused the drag.
  Qt::DropAction DropOn(int col, int row, QMimeData& data, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The drop point is the centre of the cell, in the viewport coordinates CellRect gives.
    const TRect r = grid.CellRect(col, row);
    const QPointF at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(grid.viewport(), &enter);
    // In a real drag the grid would never see the drop after refusing the enter, so the drop event
    // is not sent.
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    // The drop carries the same modifiers as the enter, so Ctrl held on both lets the grid choose
    // a copy.
    QDropEvent drop(at, actions, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(grid.viewport(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }
  // Writes the bytes to a file under the temporary directory, creating any folders named in the
  // relative path, and returns the full name. A failed open is reported, but the test goes on.
  QString WriteFile(const QString& relative, const QByteArray& bytes) {
    const QString name = dir.filePath(relative);
    QDir().mkpath(QFileInfo(name).path());
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return name;
  }
  // A drag payload of local file URLs, one per name; the caller owns it.
  static std::unique_ptr<QMimeData> Files(const QStringList& names) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& name : names) urls.append(QUrl::fromLocalFile(name));
    data->setUrls(urls);
    return data;
  }

  TProStringGrid grid;
  QTemporaryDir dir;
  QStringList messages;
};

TEST_F(GridDrop, DroppedTextPastesAtTheCellAndBecomesTheSelection) {
  TGridRect dropped;
  // OnOleDropped reports the rectangle the dropped text filled.
  grid.OnOleDropped = [&](QObject*, const TGridRect& rect) { dropped = rect; };
  QMimeData data;
  data.setText("a\tb\r\nc\td\r\n");
  // Two lines of two fields dropped at (2,3) fill columns 2 and 3 of rows 3 and 4. Without Ctrl,
  // the grid chooses a move.
  EXPECT_EQ(DropOn(2, 3, data), Qt::MoveAction);
  EXPECT_EQ(grid.Cells(2, 3), "a");
  EXPECT_EQ(grid.Cells(3, 4), "d");
  EXPECT_EQ(dropped, (TGridRect{2, 3, 3, 4}));
  EXPECT_EQ(grid.Selection(), dropped);
}

// A link dragged from a browser carries its address as text beside the URL;
// dragged files carry their paths as text but stay files.
TEST_F(GridDrop, TextIsTakenAlsoWhenTheDragCarriesALink) {
  struct Case {
    const char* name;
    bool acceptText, acceptFiles;
    QString text;
    QList<QUrl> urls;
    bool taken;
  };
  const QString path = dir.filePath("list.csv");
  const Case cases[] = {
      {"a link", true, true, "https://example.com/list", {QUrl("https://example.com/list")}, true},
      {"a link, text not accepted", false, true, "https://example.com/list", {QUrl("https://example.com/list")}, false},
      {"files with their paths, files not accepted", true, false, path, {QUrl::fromLocalFile(path)}, false},
  };
  // Each case resets the cell. A link is taken as its text when text is accepted. Local files
  // whose paths ride as text are refused when files are not accepted, even though text is.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.DragDropSettings().OleAcceptText = c.acceptText;
    grid.DragDropSettings().OleAcceptFiles = c.acceptFiles;
    grid.SetCells(2, 2, "2,2");
    QMimeData data;
    data.setUrls(c.urls);
    data.setText(c.text);
    EXPECT_EQ(DropOn(2, 2, data), c.taken ? Qt::MoveAction : Qt::IgnoreAction);
    EXPECT_EQ(grid.Cells(2, 2), c.taken ? c.text : QString("2,2"));
  }
}

TEST_F(GridDrop, ArrowsMarkWhereAColumnOrInsertedRowsWouldGo) {
  // Sends an enter and then a move but no drop, so the marker arrows are still shown when checked.
  auto moveOver = [&](int col, int row, QMimeData& data) {
    const TRect r = grid.CellRect(col, row);
    const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
  };
  auto leave = [&] {
    QDragLeaveEvent e;
    QApplication::sendEvent(grid.viewport(), &e);
  };
  QMimeData column;
  // A payload of the grid column MIME type.
  column.setData(GridColumnMimeType(), "1");
  moveOver(2, 3, column);
  // A column drag shows arrows 0 and 1, and arrow 1 is centred on viewport x 100.
  EXPECT_TRUE(grid.ArrowWindow(0)->isVisible());
  EXPECT_TRUE(grid.ArrowWindow(1)->isVisible());
  EXPECT_EQ(grid.ArrowWindow(1)->x() + grid.ArrowWindow(1)->width() / 2, grid.viewport()->mapToGlobal(QPoint(100, 0)).x());
  // Leaving the viewport hides both arrows again.
  leave();
  EXPECT_FALSE(grid.ArrowWindow(0)->isVisible());
  EXPECT_FALSE(grid.ArrowWindow(1)->isVisible());

  // With OleInsertRows, text shows arrow 2 instead of the column arrows.
  grid.DragDropSettings().OleInsertRows = true;
  QMimeData text;
  text.setText("a\r\nb\r\n");
  moveOver(1, 3, text);
  EXPECT_TRUE(grid.ArrowWindow(2)->isVisible());
  EXPECT_FALSE(grid.ArrowWindow(1)->isVisible());
  leave();
  EXPECT_FALSE(grid.ArrowWindow(2)->isVisible());
}

TEST_F(GridDrop, TheOwnerMayRefuseACellWhileTheDragMovesAndTheEdgesScroll) {
  QMimeData text;
  text.setText("x");
  std::vector<std::pair<int, int>> over;
  // The hook gets the row before the column. It refuses column 3, so the first point is accepted
  // and the second is refused.
  grid.OnOleDragOver = [&](QObject*, int row, int col, bool& allow) {
    over.emplace_back(row, col);
    allow = col != 3;
  };
  auto moveTo = [&](QPoint at) {
    QDragEnterEvent enter(at, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    return move.isAccepted();
  };
  // At y 70, x 125 falls in column 2 and x 175 in column 3, both in row 3, as the recorded pairs
  // confirm.
  EXPECT_TRUE(moveTo({125, 70}));
  EXPECT_FALSE(moveTo({175, 70})) << "column 3 is refused";
  EXPECT_EQ(over, (std::vector<std::pair<int, int>>{{3, 2}, {3, 3}}));
  ASSERT_EQ(grid.TopRow(), 1);
  // A point two pixels inside the bottom edge scrolls down one row; a point just below the fixed
  // rows scrolls back up, but no further than row 1.
  moveTo({125, grid.ClientHeight() - 2});
  EXPECT_EQ(grid.TopRow(), 2) << "near the bottom edge the grid scrolls a row";
  moveTo({125, grid.FixedRowsHeight() + 2});
  EXPECT_EQ(grid.TopRow(), 1) << "and near the top edge back";
  moveTo({125, grid.FixedRowsHeight() + 2});
  EXPECT_EQ(grid.TopRow(), 1) << "never into the fixed rows";
}

TEST_F(GridDrop, RowSelectDropsPasteFromTheFirstDataColumnOrWithEntireRowsFromTheFirstColumn) {
  // With row selection, OnOleDrop sees column 1, or column 0 with OleEntireRows. Either way the
  // two fields end up in columns 1 and 2, and the selection covers them.
  grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goRowSelect, true));
  for (const bool entireRows : {false, true}) {
    SCOPED_TRACE(entireRows);
    Fill(grid, 4, 8);
    grid.DragDropSettings().OleEntireRows = entireRows;
    int droppedCol = -2;
    // -2 marks a hook that was never called.
    grid.OnOleDrop = [&](QObject*, int, int col, const QString&, bool&) { droppedCol = col; };
    QMimeData data;
    data.setText("a\tb");
    // Dropped on column 3 of row 2, yet the text starts at the row's first column.
    DropOn(3, 2, data);
    EXPECT_EQ(droppedCol, entireRows ? 0 : 1);
    EXPECT_EQ(grid.Cells(1, 2), "a") << "fixed columns take no dropped text";
    EXPECT_EQ(grid.Cells(2, 2), "b");
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 2, 2, 2}));
  }
}

TEST_F(GridDrop, RichTextIsTakenOnlyWithOleDropRTF) {
  // A payload with only rich text is refused unless OleDropRTF is on; with it on, the rich text is
  // stored in the cell unchanged.
  const QByteArray rtf = "{\\rtf1 bold}";
  for (const bool dropRTF : {false, true}) {
    SCOPED_TRACE(dropRTF);
    grid.DragDropSettings().OleDropRTF = dropRTF;
    QMimeData data;
    data.setData("text/rtf", rtf);
    EXPECT_EQ(DropOn(2, 2, data), dropRTF ? Qt::MoveAction : Qt::IgnoreAction);
    EXPECT_EQ(grid.Cells(2, 2), dropRTF ? QString::fromLatin1(rtf) : QString("2,2"));
  }
}

TEST_F(GridDrop, WithOleInsertRowsDroppedLinesGetRowsOfTheirOwn) {
  // Two dropped lines at row 3 insert two new rows instead of overwriting rows 3 and 4, so 8 rows
  // become 10.
  grid.DragDropSettings().OleInsertRows = true;
  QMimeData data;
  data.setText("a\r\nb\r\n");
  DropOn(1, 3, data);
  EXPECT_EQ(grid.RowCount(), 10);
  EXPECT_EQ(grid.Cells(1, 3), "a");
  EXPECT_EQ(grid.Cells(1, 4), "b");
  EXPECT_EQ(grid.Cells(1, 5), "1,3") << "the rows there were move down";
}

TEST_F(GridDrop, AQuotedCellOfSeveralLinesGetsOneInsertedRow) {
  grid.DragDropSettings().OleInsertRows = true;
  // The quoted field keeps its line break inside one cell, stored as CR/LF, so only one row is
  // inserted and the selection covers that row's two fields.
  grid.SetQuoteMultiLineCells(true);
  QMimeData data;
  data.setText("\"a\nb\"\tc");
  DropOn(1, 3, data);
  EXPECT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.Cells(1, 3), "a\r\nb");
  EXPECT_EQ(grid.Cells(2, 3), "c");
  EXPECT_EQ(grid.Cells(1, 4), "1,3") << "no empty row is left behind";
  EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 2, 3}));
}

TEST_F(GridDrop, CtrlMakesTheDropACopy) {
  QMimeData data;
  data.setText("x");
  // Ctrl gives a copy, and the same drop without it gives a move, because DropOn sends the
  // modifiers on both events.
  EXPECT_EQ(DropOn(1, 1, data, Qt::ControlModifier), Qt::CopyAction);
  EXPECT_EQ(DropOn(1, 1, data), Qt::MoveAction);
}

TEST_F(GridDrop, NothingIsTakenWhileTheGridIsNoDropTarget) {
  // With OleDropTarget off the enter is refused, so DropOn returns IgnoreAction and the cell keeps
  // its fill.
  grid.DragDropSettings().OleDropTarget = false;
  QMimeData data;
  data.setText("x");
  EXPECT_EQ(DropOn(1, 1, data), Qt::IgnoreAction);
  EXPECT_EQ(grid.Cells(1, 1), "1,1");
}

TEST_F(GridDrop, OnOleDropMayRefuseText) {
  // A refusing OnOleDrop leaves the cell as filled.
  grid.OnOleDrop = [](QObject*, int, int, const QString&, bool& allow) { allow = false; };
  QMimeData data;
  data.setText("x");
  DropOn(1, 1, data);
  EXPECT_EQ(grid.Cells(1, 1), "1,1");
}

TEST_F(GridDrop, AnOwnersExceptionDuringADropIsShownAndTheNextDropWorks) {
  std::vector<QString> shown;
  // The application's exception handler is swapped for one that records messages; the old one is
  // put back at the end.
  auto& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& error) { shown.push_back(QString::fromUtf8(error.what())); });
  bool fail = true;
  grid.OnOleDrop = [&](QObject*, int, int, const QString&, bool&) {
    if (fail) throw platform::Exception("owner failed");
  };
  QMimeData data;
  data.setText("x");
  DropOn(1, 1, data);  // must not unwind through Qt
  // The owner's exception reaches the handler exactly once and the cell is left unchanged. The
  // grid must still take the next drop.
  EXPECT_EQ(shown, std::vector<QString>{"owner failed"});
  EXPECT_EQ(grid.Cells(1, 1), "1,1");
  fail = false;
  EXPECT_EQ(DropOn(1, 1, data), Qt::MoveAction);
  EXPECT_EQ(grid.Cells(1, 1), "x");
  // Put back so that later tests report exceptions as before.
  app.OnException = failTest;
}

TEST_F(GridDrop, ADroppedColumnReachesOnOleDropCol) {
  std::vector<int> columns;
  // Records the target column and the column number the payload carries.
  grid.OnOleDropCol = [&](QObject*, int, int col, int dropCol) { columns = {col, dropCol}; };
  QMimeData data;
  data.setData(GridColumnMimeType(), "2");
  DropOn(3, 2, data);
  // Dropped on column 3, the payload's 2 arrives as dropCol.
  EXPECT_EQ(columns, (std::vector<int>{3, 2}));
}

// A file is loaded by its extension alone, in any case.
TEST_F(GridDrop, AFileDropLoadsByTheFileExtension) {
  struct Case {
    const char* path;
    bool loaded;
  };
  // Only a final .csv extension loads, in any letter case; .csv in a folder name or before another
  // extension does not. Cell (0,0) is reset each time, and it shows the file's first field when
  // the file loads.
  for (const Case c : {Case{"list.csv", true}, Case{"LIST.CSV", true}, Case{"notes.csv.txt", false},
                       Case{"old.csv/notes.txt", false}, Case{"export.Csv", true}}) {
    SCOPED_TRACE(c.path);
    grid.SetCells(0, 0, "before");
    const auto data = Files({WriteFile(c.path, "dropped,file\r\n")});
    DropOn(1, 1, *data);
    EXPECT_EQ(grid.Cells(0, 0), c.loaded ? "dropped" : "before");
  }
}

TEST_F(GridDrop, TwoFilesDoNothing) {
  bool asked = false;
  grid.OnOleDropFile = [&](QObject*, int, int, const QString&, bool&) { asked = true; };
  // Two files at once are ignored before any hook is asked.
  const auto data = Files({WriteFile("a.csv", "x\r\n"), WriteFile("b.csv", "y\r\n")});
  DropOn(1, 1, *data);
  EXPECT_FALSE(asked);
  EXPECT_EQ(grid.Cells(0, 0), "0,0");
}

TEST_F(GridDrop, AFileThatCannotBeReadShowsWhyAndChangesNothing) {
  // A .xls name over content that is not a workbook gives exactly one message, which starts with
  // the cannot-open text.
  const auto data = Files({WriteFile("sheet.xls", "not a workbook")});
  DropOn(1, 1, *data);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Cannot open file ")) << messages[0].toStdString();
  EXPECT_EQ(grid.Cells(1, 1), "1,1");
}

// A dropped file the grid does not import is never passed over in silence.
TEST_F(GridDrop, AFileThatIsNotImportedSaysWhy) {
  const QByteArray zip = QByteArray::fromHex("504B0304") + "a newer workbook";
  QByteArray compound = QByteArray::fromHex("D0CF11E0A1B11AE1");
  // compound holds its leading bytes plus 600 filler bytes; as broken.xls it draws the
  // damaged-workbook message.
  compound.append(QByteArray(600, '\x7F'));
  struct Case {
    const char* file;
    QByteArray bytes;
    QString why;  // %1: the file's path
  };
  const QString notImported = "Cannot import file %1: only .csv files and .xls workbooks (Excel 97-2003) can be imported";
  const QString notAWorkbook = "Cannot open file %1: it is not an .xls workbook (Excel 97-2003)";
  const Case cases[] = {
      {"book.xlsx", zip, notImported},
      {"sheet.ods", zip, notImported},
      {"notes.txt", "x", notImported},
      {"renamed.xls", zip, notAWorkbook},
      {"empty.xls", "", notAWorkbook},
      {"broken.xls", compound, "Cannot open file %1: the workbook is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    messages.clear();
    const QString name = WriteFile(c.file, c.bytes);
    const auto data = Files({name});
    // Each drop is still accepted as a move, yet exactly one message names the file and cell (1,1)
    // stays as filled.
    EXPECT_EQ(DropOn(1, 1, *data), Qt::MoveAction);
    EXPECT_EQ(messages, QStringList{c.why.arg(name)});
    EXPECT_EQ(grid.Cells(1, 1), "1,1");
  }
  // A file the owner takes care of itself goes without a word.
  messages.clear();
  // An owner hook that refuses the file also suppresses the message.
  grid.OnOleDropFile = [](QObject*, int, int, const QString&, bool& allow) { allow = false; };
  DropOn(1, 1, *Files({WriteFile("book.xlsx", zip)}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GridDrop, OnOleDropFileMayRefuse) {
  grid.OnOleDropFile = [](QObject*, int, int, const QString&, bool& allow) { allow = false; };
  const auto data = Files({WriteFile("a.csv", "x\r\n")});
  DropOn(1, 1, *data);
  EXPECT_EQ(grid.Cells(0, 0), "0,0");
}

TEST(ImportXLS, MissingWorkbooksAndSheetsRaiseTheirErrors) {
  TProStringGrid grid;
  QTemporaryDir dir;
  const QString missing = dir.filePath("none.xls");
  // Opening a missing path throws EProGridError naming that path, and the grid keeps its 5 rows.
  try {
    grid.ImportXLS(missing, {});
    FAIL();
  } catch (const EProGridError& e) {
    EXPECT_EQ(QString::fromStdString(e.what()), "Cannot open file " + missing);
  }
  EXPECT_EQ(grid.RowCount(), 5);
}


// What the column drag window showed while a drag ran.
struct DragWindowSeen {
  // Whether the column drag window was showing when the drag began.
  bool visible = false;
  QString caption;
  QRect geometry;
  // The cursor position at that moment, to compare with the window's corner.
  QPoint cursor;
};

// A grid whose drags end at once with the effect a test chooses.
class DragSource : public TProStringGrid {
 public:
  // The effect that ExecDrag reports the drag ended with.
  Qt::DropAction effect = Qt::MoveAction;
  // The text of each drag's payload, in order.
  std::vector<QString> dragged;
  int dropOnRow = -1;  // the drag ends with a drop on this grid's row
  DragWindowSeen window;
  Qt::DropActions offered;  // the effects the last drag allowed

 protected:
  // Stands in for the drag loop: it records what was offered and the column window's state, and
  // drops the payload on its own row dropOnRow if one is set. It then deletes the payload, which
  // it owns here, and returns effect.
  Qt::DropAction ExecDrag(QMimeData* data, Qt::DropActions allowed) override {
    dragged.push_back(data->text());
    offered = allowed;
    window = {ColumnDragButton()->isVisible(), ColumnDragButton()->Caption(), ColumnDragButton()->geometry(),
              QCursor::pos()};
    if (dropOnRow >= 0) {
      const TRect r = CellRect(1, dropOnRow);
      const QPointF at(r.Left + 2, r.Top + 2);
      // The drop point is two pixels inside column 1 of row dropOnRow.
      QDragEnterEvent enter(at.toPoint(), allowed, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport(), &enter);
      QDropEvent drop(at, allowed, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(viewport(), &drop);
    }
    delete data;
    return effect;
  }
};

class GridDrag : public testing::Test {
 protected:
  // Three columns and eight rows with row selection, the grid acting as a drag source, and rows 2
  // and 3 selected so that a press on them starts a drag.
  void SetUp() override {
    Fill(grid, 3, 8);
    grid.setFrameShape(QFrame::NoFrame);
    grid.SetOptions(grid.Options().With(platform::ui::TGridOption::goRowSelect, true));
    grid.DragDropSettings().OleDropSource = true;
    Show(grid, 300, 200);
    grid.SetSelection({1, 2, 2, 3});
  }
  // Presses at the centre of column 1 in the given row, moves dy pixels down and releases; the
  // grid judges from the distance whether this is a drag.
  void Drag(int row, int dy) {
    const TRect r = grid.CellRect(1, row);
    const QPoint from((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(grid.viewport(), from + QPoint(0, dy));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
  }
  DragSource grid;
};

TEST_F(GridDrag, APressOnTheSelectionDragsItsRows) {
  std::vector<Qt::DropAction> stopped;
  grid.OnOleDragStop = [&](QObject*, Qt::DropAction effect) { stopped.push_back(effect); };
  Drag(2, 10);
  ASSERT_EQ(grid.dragged.size(), 1u);
  // Rows 2 and 3 of columns 1 and 2 go as text, with CR/LF between rows but none after the last.
  EXPECT_EQ(grid.dragged[0], "1,2\t2,2\r\n1,3\t2,3");
  EXPECT_EQ(stopped, std::vector<Qt::DropAction>{Qt::MoveAction});
  EXPECT_EQ(grid.RowCount(), 8) << "rows stay without OleRemoveRows";
}

TEST_F(GridDrag, OleCopyAlwaysOffersOnlyACopy) {
  for (const bool copyAlways : {false, true}) {
    grid.DragDropSettings().OleCopyAlways = copyAlways;
    Drag(2, 10);
    // OleCopyAlways limits the offer to a copy; otherwise both copy and move are offered.
    EXPECT_EQ(grid.offered, copyAlways ? Qt::DropActions(Qt::CopyAction) : Qt::CopyAction | Qt::MoveAction);
    grid.SetSelection({1, 2, 2, 3});
    // Waiting past the double-click interval keeps the next press from counting as a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
  }
}

TEST_F(GridDrag, MovedRowsLeaveWithOleRemoveRows) {
  grid.DragDropSettings().OleRemoveRows = true;
  // Dragging rows 2 and 3 with a reported move removes them, so 8 rows become 6 and row 4's text
  // rises to row 2.
  Drag(3, -10);
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Cells(1, 2), "1,4");
  // With a copy effect, the selected row stays.
  grid.effect = Qt::CopyAction;
  grid.SetSelection({1, 2, 2, 2});
  Drag(2, 10);
  EXPECT_EQ(grid.RowCount(), 6) << "a copy removes nothing";
}

// Rows dragged up within their own grid: the copies go in above, and the
// rows removed afterwards are the originals, now further down.
TEST_F(GridDrag, RowsMovedUpInTheirOwnGridLeaveFromWhereTheyWentTo) {
  grid.DragDropSettings().OleDropTarget = true;
  grid.DragDropSettings().OleInsertRows = true;
  grid.DragDropSettings().OleRemoveRows = true;
  grid.Navigation().AllowClipboardAlways = true;
  grid.dropOnRow = 1;
  Drag(2, 10);
  ASSERT_EQ(grid.RowCount(), 8);
  // The drop on row 1 inserts copies of rows 2 and 3 above it, pushing the originals down to rows
  // 4 and 5. Those are the rows then removed, so the old row 1 ends up third.
  const QStringList expected = {"1,2", "1,3", "1,1", "1,4", "1,5", "1,6", "1,7"};
  for (int row = 1; row < 8; ++row) EXPECT_EQ(grid.Cells(1, row), expected[row - 1]) << "row " << row;
}

TEST_F(GridDrag, SmallMovesAndRefusalsSelectInstead) {
  // A 2-pixel move only selects row 3.
  Drag(3, 2);
  EXPECT_TRUE(grid.dragged.empty()) << "within 3 pixels no drag starts";
  EXPECT_EQ(grid.Selection().Top, 3);
  EXPECT_EQ(grid.Selection().Bottom, 3);
  grid.SetSelection({1, 2, 2, 3});
  // With OnOleDragStart refusing, even a 30-pixel move starts no drag, and the current row stays
  // at the pressed row 2.
  grid.OnOleDragStart = [](QObject*, int, int, bool& allow) { allow = false; };
  Drag(2, 30);
  EXPECT_TRUE(grid.dragged.empty());
  EXPECT_EQ(grid.Row(), 2) << "the refused drag selects from the press";
}

// A header pressed and dragged with OleColumnDragDrop: its text rides in
// the column drag window beside the cursor, and the window goes when the
// drag ends, cancelled here.
TEST_F(GridDrag, ADraggedColumnShowsItsWindowAtTheCursorUntilTheDragEnds) {
  grid.DragDropSettings().OleColumnDragDrop = true;
  grid.SetCells(2, 0, "Name");
  // IgnoreAction makes ExecDrag report a cancelled drag.
  grid.effect = Qt::IgnoreAction;
  std::vector<Qt::DropAction> stopped;
  grid.OnOleDragStop = [&](QObject*, Qt::DropAction effect) { stopped.push_back(effect); };
  // The cursor is set away from the header, so the window's place can be checked against it.
  QCursor::setPos(grid.viewport()->mapToGlobal(QPoint(40, 120)));
  const TRect header = grid.CellRect(2, 0);
  const QPoint from(header.Left + 10, header.Top + 5);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(grid.viewport(), from + QPoint(10, 0));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(10, 0));
  ASSERT_EQ(grid.dragged.size(), 1u);
  EXPECT_TRUE(grid.window.visible);
  EXPECT_EQ(grid.window.caption, "Name");
  // The window takes the header cell's size and sits with its left edge at the cursor's x and its
  // bottom edge at the cursor's y.
  EXPECT_EQ(grid.window.geometry.size(), QSize(header.Width(), header.Height()));
  EXPECT_EQ(grid.window.geometry.left(), grid.window.cursor.x());
  EXPECT_EQ(grid.window.geometry.top() + grid.window.geometry.height(), grid.window.cursor.y());
  EXPECT_FALSE(grid.ColumnDragButton()->isVisible()) << "a cancelled drag leaves no window behind";
  EXPECT_EQ(stopped, std::vector<Qt::DropAction>{Qt::IgnoreAction});
}

TEST_F(GridDrag, ASelectionDragShowsNoColumnWindow) {
  Drag(2, 10);
  ASSERT_EQ(grid.dragged.size(), 1u);
  EXPECT_FALSE(grid.window.visible);
}

// The drag-moved hook: the window's left edge goes to the cursor, its
// bottom edge to the cursor's height, and the grid hears of each move.
TEST(GridDropSource, TheDragMovedHookCarriesTheColumnWindowAndFiresOnOleDrag) {
  TProStringGrid grid;
  // Sized by hand, since no column drag has started here.
  grid.ColumnDragButton()->resize(60, 20);
  std::vector<QObject*> senders;
  grid.OnOleDrag = [&](QObject* sender) { senders.push_back(sender); };
  TGridDropSource source(grid);
  struct Case {
    TPoint cursor;
    QPoint topLeft;
  };
  // Each top-left lies 20 pixels above the cursor, the window's height, so its bottom meets the
  // cursor; at y 20 the top goes to 0.
  for (const Case c : {Case{{200, 150}, {200, 130}}, Case{{15, 20}, {15, 0}}, Case{{640, 480}, {640, 460}}}) {
    source.DragMoved(c.cursor);
    EXPECT_EQ(grid.ColumnDragButton()->pos(), c.topLeft) << c.cursor.X << "," << c.cursor.Y;
    EXPECT_EQ(grid.ColumnDragButton()->size(), QSize(60, 20)) << "the window keeps its size";
  }
  // OnOleDrag fires once per DragMoved, with the grid as sender.
  EXPECT_EQ(senders, std::vector<QObject*>(3, &grid));
}

// The grid's own drag loop, on a platform that drops nothing (offscreen):
// the drag ends as refused and the column window goes with it.
TEST(GridDropSource, ADragThatNothingTakesEndsIgnoredWithoutTheColumnWindow) {
  TProStringGrid grid;
  gridtest::Fill(grid, 3, 4);
  grid.DragDropSettings().OleDropSource = true;
  grid.DragDropSettings().OleColumnDragDrop = true;
  Show(grid, 300, 200);
  std::vector<Qt::DropAction> stopped;
  // Only IgnoreAction may be reported, once.
  grid.OnOleDragStop = [&](QObject*, Qt::DropAction effect) { stopped.push_back(effect); };
  const TRect header = grid.CellRect(2, 0);
  const QPoint from(header.Left + 10, header.Top + 5);
  QTest::mousePress(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(grid.viewport(), from + QPoint(10, 0));
  QTest::mouseRelease(grid.viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(10, 0));
  EXPECT_EQ(stopped, std::vector<Qt::DropAction>{Qt::IgnoreAction});
  EXPECT_FALSE(grid.ColumnDragButton()->isVisible());
  EXPECT_EQ(grid.Cells(2, 1), "2,1") << "nothing moved";
}

// The drag loop keeps the mouse to itself; the watch sees the cursor move
// anyway, once per new position, and a hook that throws is reported and
// does not stop it.
TEST(GridDropSource, TheCursorWatchReportsEachNewPosition) {
  std::vector<QString> shown;
  auto& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  const auto failTest =
      std::exchange(app.OnException, [&](const std::exception& error) { shown.push_back(QString::fromUtf8(error.what())); });
  // The starting position; the watch must report nothing while the cursor stays here.
  QCursor::setPos(100, 100);
  std::vector<QPoint> seen;
  bool raise = false;
  const CursorWatch watch(
      [&](QPoint cursor) {
        // Records every position the watch reports, and throws while raise is set.
        seen.push_back(cursor);
        if (raise) throw EProGridError("hook failed");
      },
      5);
  QTest::qWait(30);
  EXPECT_TRUE(seen.empty()) << "a cursor that stays put is no move";
  QCursor::setPos(130, 90);
  // qWaitFor runs the event loop until the move is seen or a second passes; the 30 ms wait
  // afterwards checks that the same place is not reported twice.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.empty(); }, 1000));
  QTest::qWait(30);
  EXPECT_EQ(seen, std::vector<QPoint>{QPoint(130, 90)});
  raise = true;
  // This move's hook throws; the error reaches the application's OnException handler, not the
  // test.
  QCursor::setPos(140, 95);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, 1000));
  raise = false;
  QCursor::setPos(150, 99);
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 3; }, 1000)) << "the watch goes on after a failed hook";
  EXPECT_EQ(shown, std::vector<QString>{"hook failed"});
  // Put back so that later tests report exceptions as before.
  app.OnException = failTest;
}

}  // namespace
}  // namespace grid
