// The grid with its owner's events raising: whatever the user does with the
// keys, the mouse, the wheel, the scroll bars, the hover and panning timers,
// the editors and drags, each raise stops at the edge of the handler it came
// through and reaches the application as a report; none unwinds through Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "grid/editorcontrols.h"
#include "grid/editwithbutton.h"
#include "grid/griderror.h"
#include "grid/gridfooter.h"
#include "grid/htmlcontroleditors.h"
#include "grid/prostringgrid.h"
#include "platform/ui/application.h"
#include "platform/ui/messagebox.h"
#include "progridprobe.h"

namespace grid {
namespace {

using platform::ui::TGridOption;

// Set as an event, raises an error that names the event.
struct Raise {
  // The event's name, which each raise carries as its error text and which the test later looks
  // for among the reports.
  std::string event;
  // A variadic call operator accepts any argument list, so one Raise fits every event's signature.
  template <class... Arguments>
  void operator()(Arguments&&...) const {
    throw EProGridError(event);
  }
};

// Every owner event of `grid` raises, except the `quiet` ones a path needs
// to pass on its way to the event it is about.
void RaiseFromEveryEvent(TProStringGrid& grid, const std::set<std::string>& quiet) {
  // A generic lambda, so one helper can assign Raise to events of different types; a quiet event
  // keeps the handler it already had.
  auto set = [&](auto& event, const char* name) {
    if (!quiet.count(name)) event = Raise{name};
  };
  set(grid.OnGridHint, "OnGridHint");
  set(grid.OnGetCellColor, "OnGetCellColor");
  set(grid.OnGetCellPrintColor, "OnGetCellPrintColor");
  set(grid.OnGetCellBorder, "OnGetCellBorder");
  set(grid.OnGetCellPrintBorder, "OnGetCellPrintBorder");
  set(grid.OnGetAlignment, "OnGetAlignment");
  set(grid.OnGetFormat, "OnGetFormat");
  set(grid.OnGetEditorType, "OnGetEditorType");
  set(grid.OnIsFixedCell, "OnIsFixedCell");
  set(grid.OnCanEditCell, "OnCanEditCell");
  set(grid.OnIsPasswordCell, "OnIsPasswordCell");
  set(grid.OnGetCheckTrue, "OnGetCheckTrue");
  set(grid.OnGetCheckFalse, "OnGetCheckFalse");
  set(grid.OnResize, "OnResize");
  set(grid.OnCellsChanged, "OnCellsChanged");
  set(grid.OnCellValidate, "OnCellValidate");
  set(grid.OnUpdateColumnSize, "OnUpdateColumnSize");
  set(grid.OnSelectCell, "OnSelectCell");
  set(grid.OnRowChanging, "OnRowChanging");
  set(grid.OnColChanging, "OnColChanging");
  set(grid.OnCellChanging, "OnCellChanging");
  set(grid.OnEditingDone, "OnEditingDone");
  set(grid.OnEllipsClick, "OnEllipsClick");
  set(grid.OnGetFloatFormat, "OnGetFloatFormat");
  set(grid.OnGetEditorProp, "OnGetEditorProp");
  set(grid.OnSpinClick, "OnSpinClick");
  set(grid.OnFloatSpinClick, "OnFloatSpinClick");
  set(grid.OnDateSpinClick, "OnDateSpinClick");
  set(grid.OnTimeSpinClick, "OnTimeSpinClick");
  set(grid.OnRowMoved, "OnRowMoved");
  set(grid.OnColumnSize, "OnColumnSize");
  set(grid.OnRowSize, "OnRowSize");
  set(grid.OnEndColumnSize, "OnEndColumnSize");
  set(grid.OnEndRowSize, "OnEndRowSize");
  set(grid.OnCanAddRow, "OnCanAddRow");
  set(grid.OnAutoAddRow, "OnAutoAddRow");
  set(grid.OnAutoInsertCol, "OnAutoInsertCol");
  set(grid.OnCanInsertRow, "OnCanInsertRow");
  set(grid.OnCanDeleteRow, "OnCanDeleteRow");
  set(grid.OnAutoInsertRow, "OnAutoInsertRow");
  set(grid.OnAutoDeleteRow, "OnAutoDeleteRow");
  set(grid.OnCanSort, "OnCanSort");
  set(grid.OnClickSort, "OnClickSort");
  set(grid.OnCustomCompare, "OnCustomCompare");
  set(grid.OnRawCompare, "OnRawCompare");
  set(grid.OnFilterProgress, "OnFilterProgress");
  set(grid.OnFileProgress, "OnFileProgress");
  set(grid.OnScrollHint, "OnScrollHint");
  set(grid.OnClickCell, "OnClickCell");
  set(grid.OnDblClickCell, "OnDblClickCell");
  set(grid.OnRightClickCell, "OnRightClickCell");
  set(grid.OnCheckBoxClick, "OnCheckBoxClick");
  set(grid.OnCheckBoxMouseUp, "OnCheckBoxMouseUp");
  set(grid.OnRadioClick, "OnRadioClick");
  set(grid.OnRadioMouseUp, "OnRadioMouseUp");
  set(grid.OnButtonClick, "OnButtonClick");
  set(grid.OnExpandNode, "OnExpandNode");
  set(grid.OnContractNode, "OnContractNode");
  set(grid.OnAnchorClick, "OnAnchorClick");
  set(grid.OnAnchorEnter, "OnAnchorEnter");
  set(grid.OnAnchorExit, "OnAnchorExit");
  set(grid.OnAnchorHint, "OnAnchorHint");
  set(grid.OnControlClick, "OnControlClick");
  set(grid.OnControlComboList, "OnControlComboList");
  set(grid.OnControlEditDone, "OnControlEditDone");
  set(grid.OnComboChange, "OnComboChange");
  set(grid.OnComboObjectChange, "OnComboObjectChange");
  set(grid.OnComboCloseUp, "OnComboCloseUp");
  set(grid.OnClipboardCut, "OnClipboardCut");
  set(grid.OnClipboardCopy, "OnClipboardCopy");
  set(grid.OnClipboardPaste, "OnClipboardPaste");
  set(grid.OnClipboardBeforePasteCell, "OnClipboardBeforePasteCell");
  set(grid.OnDrawCell, "OnDrawCell");
  set(grid.OnCustomCellDraw, "OnCustomCellDraw");
  set(grid.OnGetCellBorderProp, "OnGetCellBorderProp");
  set(grid.OnOleDragStart, "OnOleDragStart");
  set(grid.OnOleDrag, "OnOleDrag");
  set(grid.OnOleDragStop, "OnOleDragStop");
  set(grid.OnOleDragOver, "OnOleDragOver");
  set(grid.OnOleDrop, "OnOleDrop");
  set(grid.OnOleDropped, "OnOleDropped");
  set(grid.OnOleDropCol, "OnOleDropCol");
  set(grid.OnOleDropFile, "OnOleDropFile");
  set(grid.OnPrintStart, "OnPrintStart");
  set(grid.OnPrintCancel, "OnPrintCancel");
  set(grid.OnPrintPage, "OnPrintPage");
  set(grid.OnPrintNewPage, "OnPrintNewPage");
  set(grid.OnPrintPageDone, "OnPrintPageDone");
  set(grid.OnPrintSetColumnWidth, "OnPrintSetColumnWidth");
  set(grid.OnPrintSetRowHeight, "OnPrintSetRowHeight");
  set(grid.OnFitToPage, "OnFitToPage");
  set(grid.OnMouseMove, "OnMouseMove");
  set(grid.OnGetDisplText, "OnGetDisplText");
}

// The grid under test: its editor kind is chosen by the test rather than
// by an event, and a drag from it ends with a drop on its own cell (1, 5).
class EdgeGrid : public gridtest::ProbeGrid {
 public:
  using ProbeGrid::ProbeGrid;
  // The editor kind a case chooses before it opens an editor.
  TEditorType kind = TEditorType::edNormal;

  // The grid's lookup of the editor kind answers with kind.
  void GetCellEditor(int, int, TEditorType& editor) override { editor = kind; }

 protected:
  // Instead of running a drag loop, sends a drag-enter and a drop to the viewport, each
  // synchronously, at 2 pixels inside the top-left corner of cell (1, 5), then frees the data and
  // reports a move, so a drag from the grid ends on its own cell within the test.
  Qt::DropAction ExecDrag(QMimeData* data, Qt::DropActions allowed) override {
    const TRect r = CellRect(1, 5);
    const QPointF at(r.Left + 2, r.Top + 2);
    QDragEnterEvent enter(at.toPoint(), allowed, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &enter);
    QDropEvent drop(at, allowed, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &drop);
    delete data;
    return Qt::MoveAction;
  }
};

// A shown 5 x 9 grid on its form, with one fixed row and column, the
// current cell (1, 1), a check box in (2, 2), a sortable header, insert,
// delete and clipboard keys, scroll hints, row moving and sizing, and drag
// and drop both ways.
class OwnerExceptions : public testing::Test {
 protected:
  void SetUp() override {
    // std::exchange installs a handler that records the error text of each report and keeps the
    // handler it replaced for TearDown.
    heard_ = std::exchange(App().OnException, [this](const std::exception& error) { reported.insert(error.what()); });
    // A hook that ignores every message box request; TearDown clears it with an empty one.
    platform::ui::SetMessageBoxHook([](platform::ui::MessageKind, const QString&, const QString&) {});
    gridtest::Fill(grid, 5, 9);
    // Editing, row moving, column sizing and tabs are switched on so that the keys and drags of
    // the cases can reach their events.
    grid.SetOptions(grid.Options()
                        .With(TGridOption::goEditing, true)
                        .With(TGridOption::goRowMoving, true)
                        .With(TGridOption::goColSizing, true)
                        .With(TGridOption::goTabs, true));
    grid.Navigation().AllowInsertRow = true;
    grid.Navigation().AllowDeleteRow = true;
    grid.Navigation().AllowClipboardShortCuts = true;
    grid.SortSettings().Show = true;
    grid.SetScrollHints(TScrollHintType::shBoth);
    grid.DragDropSettings().OleDropTarget = true;
    grid.DragDropSettings().OleDropSource = true;
    // The check box the SpaceOnACheckBox case moves onto.
    grid.CreateCellGraphic(2, 2)->CellType = TCellType::ctCheckBox;
    grid.SetCol(1);
    grid.SetRow(1);
    form.resize(420, 160);
    grid.setGeometry(0, 0, 400, 140);
    form.show();
    form.activateWindow();
    // Keys go to the focused widget of the active window, so the test stops here if the form never
    // becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    grid.setFocus();
    // Lets the show, the focus change and the first paint finish before a case starts.
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    platform::ui::SetMessageBoxHook({});
    // Puts back the handler saved in SetUp, so the next test starts with it.
    App().OnException = heard_;
  }

 public:
  static platform::ui::Application& App() {
    // The tests run under platform::ui::Application, whose OnException receives the reports.
    return *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  }
  QPoint CellCentre(int col, int row) const {
    const TRect r = grid.CellRect(col, row);
    // Integer midpoints of the cell's rectangle: Left 10 and Right 75 give x 42.
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // The editor control the grid shows for the current cell, opened with F2.
  QWidget* OpenEditor() {
    // F2 opens the editor of the current cell, (1, 1) unless a case has moved it.
    QTest::keyClick(&grid, Qt::Key_F2);
    return grid.ShownEditorControl();
  }

  QWidget form;
  // Declared after form, so it is built with form already there as its parent and destroyed before
  // it.
  EdgeGrid grid{&form};
  std::set<std::string> reported;  // the events whose raise reached the application

 private:
  // The application's handler from before SetUp.
  std::function<void(const std::exception&)> heard_;
};

struct EdgeCase {
  const char* name;
  std::set<std::string> quiet;  // the events a path passes on its way
  std::string raising;          // the event the path is about
  std::function<void(OwnerExceptions&)> drive;
  std::function<void(OwnerExceptions&)> prepare = {};  // before the events raise
};

// Lets gtest print a case by its name.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class OwnerEventRaises : public OwnerExceptions, public testing::WithParamInterface<EdgeCase> {};

TEST_P(OwnerEventRaises, TheRaiseStopsAtTheEdgeAndIsReported) {
  const EdgeCase& c = GetParam();
  // Preparing runs while no event raises yet; the repaint and event pass let its changes be drawn
  // with the events still quiet.
  if (c.prepare) {
    c.prepare(*this);
    grid.repaint();
    QCoreApplication::processEvents();
  }
  // From here on, only this path's quiet events keep their handlers.
  RaiseFromEveryEvent(grid, c.quiet);
  // Queued events run inside the check too, so work the grid posts for later must not let a raise
  // escape either.
  EXPECT_NO_THROW({
    c.drive(*this);
    QCoreApplication::processEvents();
  });
  std::string heard;
  for (const std::string& event : reported) heard += " " + event;
  // The message lists every event heard, to show which raise stopped the path early.
  EXPECT_TRUE(reported.count(c.raising)) << c.raising << " was not reached; raised:" << heard;
}

// Takes the set by value, so the base set is left unchanged.
std::set<std::string> With(std::set<std::string> events, std::initializer_list<const char*> more) {
  events.insert(more.begin(), more.end());
  return events;
}

// The asks and changing events a move to another cell passes before
// OnSelectCell, and then that one too.
const std::set<std::string> kMoving = {"OnRowChanging", "OnColChanging", "OnCellChanging", "OnCanEditCell",
                                       "OnIsFixedCell"};
// Each set builds on the one before, so a path that presses the cells also passes every move and
// select event.
const std::set<std::string> kSelecting = With(kMoving, {"OnSelectCell"});
// A press on the cells reads the cell it hits as it is painted.
const std::set<std::string> kPressing =
    With(kSelecting, {"OnGetDisplText", "OnGetFloatFormat", "OnIsPasswordCell", "OnGetCellColor", "OnGetAlignment",
                      "OnGetCellBorder", "OnGetCellBorderProp", "OnDrawCell", "OnCustomCellDraw"});
// What opens an editor: the moves, the asks and the editor's value.
const std::set<std::string> kEditing = With(kPressing, {"OnGetEditorProp"});
// A drag from the grid carries the selection's texts as a copy reads them.
const std::set<std::string> kDragging = With(kPressing, {"OnClickCell", "OnMouseMove"});

void Click(OwnerExceptions& t, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(t.grid.viewport(), button, Qt::NoModifier, at);
  // Waiting past the double-click interval keeps a later click from joining this one into a double
  // click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
}

// One notch of the wheel towards the user.
void Wheel(OwnerExceptions& t) {
  const QPoint at = t.CellCentre(1, 1);
  // Qt counts the angle delta in eighths of a degree, so 120 is one 15-degree notch; the empty
  // pixel delta leaves the angle to decide the scroll.
  QWheelEvent e(at, t.grid.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(t.grid.viewport(), &e);
}

// A left drag on the viewport from one point to another.
void Drag(OwnerExceptions& t, QPoint from, QPoint to) {
  QTest::mousePress(t.grid.viewport(), Qt::LeftButton, Qt::NoModifier, from);
  // Two moves, one through the midpoint, so the grid sees motion before the release.
  QTest::mouseMove(t.grid.viewport(), (from + to) / 2);
  QTest::mouseMove(t.grid.viewport(), to);
  QTest::mouseRelease(t.grid.viewport(), Qt::LeftButton, Qt::NoModifier, to);
  QTest::qWait(QApplication::doubleClickInterval() + 50);
}

// The selection is dragged only while the cells are not edited.
void NoEditing(OwnerExceptions& t) {
  // With editing off, cells (1, 1) to (2, 2) are selected so that a press inside them can start a
  // drag.
  t.grid.SetOptions(t.grid.Options().With(TGridOption::goEditing, false));
  t.grid.SetSelection({1, 1, 2, 2});
}

// Starts in the selected cell (1, 1) and ends 12 pixels lower.
void DragTheSelection(OwnerExceptions& t) { Drag(t, t.CellCentre(1, 1), t.CellCentre(1, 1) + QPoint(0, 12)); }

const EdgeCase kCases[] = {
    {"ArrowKeys", kMoving, "OnSelectCell", [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_Down); }},
    {"TabKey", kMoving, "OnSelectCell", [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_Tab); }},
    {"InsertKey", {}, "OnCanInsertRow", [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_Insert); }},
    {"DeleteKey", {}, "OnCanDeleteRow", [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_Delete); }},
    {"CopyKey", {}, "OnClipboardCopy",
     [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_C, Qt::ControlModifier); }},
    {"PasteKey", {}, "OnClipboardPaste",
     [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_V, Qt::ControlModifier); }},
    {"SpaceOnACheckBox", kSelecting, "OnCheckBoxClick",
     [](OwnerExceptions& t) { QTest::keyClick(&t.grid, Qt::Key_Space); },
     [](OwnerExceptions& t) {
       // Makes the check box cell (2, 2) current, so the Space key lands on it.
       t.grid.SetCol(2);
       t.grid.SetRow(2);
     }},
    {"ClickOnACell", kPressing, "OnClickCell", [](OwnerExceptions& t) { Click(t, t.CellCentre(3, 3)); }},
    {"RightClick", kPressing, "OnRightClickCell",
     [](OwnerExceptions& t) { Click(t, t.CellCentre(3, 3), Qt::RightButton); }},
    {"DoubleClick", With(kPressing, {"OnClickCell"}), "OnDblClickCell",
     [](OwnerExceptions& t) { QTest::mouseDClick(t.grid.viewport(), Qt::LeftButton, {}, t.CellCentre(3, 3)); }},
    {"ClickOnACellButton", kPressing, "OnButtonClick",
     [](OwnerExceptions& t) {
       const TRect r = t.grid.GetCellGraphicRect(3, 3);
       // The button must have an area to click; the case stops if it has none.
       ASSERT_FALSE(r.IsEmpty());
       Click(t, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
     },
     [](OwnerExceptions& t) {
       TCellGraphic* button = t.grid.CreateCellGraphic(3, 3);
       button->CellType = TCellType::ctButton;
       button->CellIndex = (16 << 16) | 40;
     }},
    // Contracting the node takes its rows out of the grid: the owner hears of row moves.
    {"ClickOnANode", kPressing, "OnRowMoved", [](OwnerExceptions& t) { Click(t, t.CellCentre(0, 2)); },
     [](OwnerExceptions& t) {
       // A press in the fixed column would move the row.
       t.grid.SetOptions(t.grid.Options().With(TGridOption::goRowMoving, false));
       // The node sits in the fixed column of row 2, where the click lands at the cell's centre.
       TCellGraphic* node = t.grid.CreateCellGraphic(0, 2);
       node->CellType = TCellType::ctNode;
       node->CellIndex = 2;
     }},
    {"ClickOnAnAnchor", kPressing, "OnAnchorClick",
     [](OwnerExceptions& t) {
       const TRect r = t.grid.CellRect(3, 3);
       // 8 pixels in from the left edge, over the start of the link text the cell begins with.
       Click(t, QPoint(r.Left + 8, (r.Top + r.Bottom) / 2));
     },
     [](OwnerExceptions& t) { t.grid.SetCells(3, 3, "<A HREF=\"CELL://R4C2\">go</A>"); }},
    {"ClickOnTheHeaderSorts", {"OnClickCell"}, "OnCanSort", [](OwnerExceptions& t) { Click(t, t.CellCentre(2, 0)); }},
    {"SizingAColumn", {"OnClickCell"}, "OnColumnSize",
     [](OwnerExceptions& t) {
       const TRect r = t.grid.CellRect(1, 0);
       // Drags from the right edge of header cell (1, 0), 15 pixels to the right along the cell's
       // vertical middle.
       Drag(t, QPoint(r.Right, (r.Top + r.Bottom) / 2), QPoint(r.Right + 15, (r.Top + r.Bottom) / 2));
     }},
    {"MovingARow", {"OnClickCell"}, "OnRowMoved",
     [](OwnerExceptions& t) { Drag(t, t.CellCentre(0, 2), t.CellCentre(0, 4)); }},
    {"Wheel", kMoving, "OnSelectCell", [](OwnerExceptions& t) { Wheel(t); }},
    {"ScrollBarThumb", {}, "OnScrollHint",
     [](OwnerExceptions& t) {
       QScrollBar* bar = t.grid.verticalScrollBar();
       // Holding the slider down while its position changes makes the change a user's thumb drag,
       // the path this case expects to reach OnScrollHint.
       bar->setSliderDown(true);
       bar->setSliderPosition(3);
       bar->setSliderDown(false);
     }},
    {"HoverTimer", kMoving, "OnSelectCell",
     [](OwnerExceptions& t) {
       // With hovering on, the cursor is put over cell (3, 4) and the test waits 700 ms for the
       // hover timer.
       t.grid.SetHovering(true);
       QCursor::setPos(t.grid.viewport()->mapToGlobal(t.CellCentre(3, 4)));
       QTest::qWait(700);
     }},
    {"MiddleButtonPanning", With(kMoving, {"OnCheckBoxMouseUp"}), "OnSelectCell",
     [](OwnerExceptions& t) {
       const QPoint origin = t.CellCentre(2, 2);
       // A middle click at cell (2, 2), then the cursor 60 pixels lower for 100 ms while the
       // panning timer runs, then a left click at the starting point.
       QTest::mousePress(t.grid.viewport(), Qt::MiddleButton, Qt::NoModifier, origin);
       QTest::mouseRelease(t.grid.viewport(), Qt::MiddleButton, Qt::NoModifier, origin);
       QCursor::setPos(t.grid.viewport()->mapToGlobal(origin + QPoint(0, 60)));
       QTest::qWait(100);
       QTest::mouseClick(t.grid.viewport(), Qt::LeftButton, Qt::NoModifier, origin);
     }},
    {"HTMLControlEdit", With(kPressing, {"OnClickCell", "OnAnchorEnter", "OnControlClick"}), "OnControlEditDone",
     [](OwnerExceptions& t) {
       const TRect r = t.grid.CellRect(3, 3);
       // 10 pixels in from the cell's top-left corner, where the cell's HTML places its edit
       // control.
       Click(t, QPoint(r.Left + 10, r.Top + 10));
       // The control's editor is a TControlEdit child of the viewport; Return ends its edit.
       auto* edit = t.grid.viewport()->findChild<TControlEdit*>();
       ASSERT_NE(edit, nullptr);
       QTest::keyClick(edit, Qt::Key_Return);
     },
     [](OwnerExceptions& t) {
       // Grid editing is off for this case, and column 3 and row 3 are enlarged to hold the
       // 80-pixel control.
       t.grid.SetOptions(t.grid.Options().With(TGridOption::goEditing, false));
       t.grid.SetColWidths(3, 150);
       t.grid.SetRowHeights(3, 40);
       t.grid.SetCells(3, 3, R"(<CONTROL ID="e1" VALUE="old" WIDTH="80" TYPE="EDIT"> <I>note</I>)");
     }},
    {"FooterPaint", {}, "OnGetCellColor", [](OwnerExceptions& t) { t.grid.FooterPanel()->repaint(); },
     [](OwnerExceptions& t) { t.grid.FloatingFooter().SetVisible(true); }},
    {"TextEditorEnter", kEditing, "OnCellValidate",
     [](OwnerExceptions& t) {
       QTest::keyClick(&t.grid, Qt::Key_F2);
       // The open editor holds the focus, so the typed x and the Return go to it.
       QTest::keyClicks(QApplication::focusWidget(), "x");
       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
     }},
    {"ComboChoice", kEditing, "OnComboChange",
     [](OwnerExceptions& t) {
       t.grid.kind = TEditorType::edComboList;
       // The combo's items are replaced with a and b, so index 1 is b.
       t.grid.Combobox().clear();
       t.grid.Combobox().addItems({"a", "b"});
       auto* combo = qobject_cast<QComboBox*>(t.OpenEditor());
       ASSERT_NE(combo, nullptr);
       emit combo->activated(1);  // the user picks the item in the open list
     }},
    {"EditButtonPress", kEditing, "OnEllipsClick",
     [](OwnerExceptions& t) {
       t.grid.kind = TEditorType::edEditBtn;
       QWidget* edit = t.OpenEditor();
       ASSERT_NE(edit, nullptr);
       // The edit's button is a QToolButton child; a press and a release on it make one click.
       auto* button = edit->findChild<QToolButton*>();
       ASSERT_NE(button, nullptr);
       QTest::mousePress(button, Qt::LeftButton);
       QTest::mouseRelease(button, Qt::LeftButton);
     }},
    {"EditButtonF4", kEditing, "OnEllipsClick",
     [](OwnerExceptions& t) {
       t.grid.kind = TEditorType::edEditBtn;
       QWidget* edit = t.OpenEditor();
       ASSERT_NE(edit, nullptr);
       // F4 on the edit itself is the key route to the same event.
       QTest::keyClick(edit, Qt::Key_F4);
     }},
    {"SpinButton", kEditing, "OnSpinClick",
     [](OwnerExceptions& t) {
       t.grid.kind = TEditorType::edSpinEdit;
       // The cell holds 5, so the spin editor opens on a number.
       t.grid.SetCells(1, 1, "5");
       QWidget* spin = t.OpenEditor();
       ASSERT_NE(spin, nullptr);
       const auto buttons = spin->findChildren<QToolButton*>();
       ASSERT_FALSE(buttons.isEmpty());
       // Clicks the first of the spin editor's tool buttons.
       QTest::mouseClick(buttons.front(), Qt::LeftButton);
     }},
    {"DropOnTheGrid", {}, "OnOleDragOver",
     [](OwnerExceptions& t) {
       // The data lives on the stack; each event is sent synchronously, so it outlives all three.
       QMimeData data;
       data.setText("dropped");
       const QPoint at = t.CellCentre(2, 3);
       // Enter, move and drop at the centre of cell (2, 3), each offering a copy.
       QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(t.grid.viewport(), &enter);
       QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(t.grid.viewport(), &move);
       QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
       QApplication::sendEvent(t.grid.viewport(), &drop);
     }},
    {"DragFromTheGrid", kDragging, "OnOleDragStart", DragTheSelection, NoEditing},
    {"DragFromTheGridToItsCell", With(kDragging, {"OnOleDragStart"}), "OnOleDragStop", DragTheSelection, NoEditing},
};

// The case names become the test names, so each must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, OwnerEventRaises, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The edit with a button outside the grid: its button and F4 call its
// owner's OnClickBtn, whose raise stops there too.
TEST(EditWithButton, ARaisingClickStopsAtTheEdge) {
  std::vector<std::string> reported;
  // The same application handler the fixture swaps, swapped here by hand because this test has no
  // fixture.
  platform::ui::Application& app = *dynamic_cast<platform::ui::Application*>(QCoreApplication::instance());
  const auto heard = std::exchange(app.OnException, [&](const std::exception& e) { reported.push_back(e.what()); });
  TPsgEditBtn edit;
  edit.OnClickBtn = Raise{"OnClickBtn"};
  edit.show();
  auto* button = edit.findChild<QToolButton*>();
  ASSERT_NE(button, nullptr);
  // The press alone must carry the raise from OnClickBtn to the report; the release follows
  // outside the check.
  EXPECT_NO_THROW(QTest::mousePress(button, Qt::LeftButton));
  QTest::mouseRelease(button, Qt::LeftButton);
  EXPECT_NO_THROW(QTest::keyClick(&edit, Qt::Key_F4));
  // The old handler is put back before the check, so a failed expectation still leaves it
  // restored.
  app.OnException = heard;
  // One report from the button press and one from F4.
  EXPECT_EQ(reported, (std::vector<std::string>{"OnClickBtn", "OnClickBtn"}));
}

}  // namespace
}  // namespace grid
