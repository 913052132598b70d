// The enhanced edit's lookup list, history, persistence and text dragging.
#include <gtest/gtest.h>

#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>

#include "controls/enhancededit/autocompletelist.h"
#include "controls/enhancededit/editdragdrop.h"
#include "controls/enhancededit/enhancededit.h"
#include "platform/ini/inifile.h"
#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using controlstest::ActiveForm;

// Reads the rows of the edit's lookup list from top to bottom, so a test can compare what is shown
// with a QStringList; an empty list gives an empty result.
QStringList Shown(TProEdit& edit) {
  QStringList items;
  QListWidget& list = edit.LookupWindow().ListControl();
  for (int i = 0; i < list.count(); ++i) items.append(list.item(i)->text());
  return items;
}

// An active form holding two edits. The first has the lookup turned on and a mixed-case list in
// which "Athens" never matches the "b" prefixes used below. The second exists only so that the
// focus can leave the first. The first edit gets the focus so that typed keys reach it.
struct LookupForm : ActiveForm {
  LookupForm() {
    edit = new TProEdit(&window);
    other = new TProEdit(&window);
    // Places the second edit below the first so that the two do not overlap.
    other->move(0, 100);
    edit->Lookup().Enabled = true;
    edit->Lookup().DisplayList = {"Berlin", "bonn", "Athens", "Bremen"};
    edit->show();
    other->show();
    edit->setFocus();
  }
  TProEdit* edit;
  TProEdit* other;
};

// Only prefix matches are listed, and with the default settings only from the second typed
// character. "b" shows nothing. "br" matches "Bremen" but not "Berlin". A backspace back to "b"
// hides the list again. "bo" matches "bonn". "box" matches nothing.
TEST(ProEditLookup, ListShowsMatchesFromTheSecondCharacter) {
  LookupForm form;
  ASSERT_TRUE(form.active);
  TProEdit& edit = *form.edit;
  QTest::keyClicks(&edit, "b");
  EXPECT_FALSE(edit.LookupVisible());
  QTest::keyClicks(&edit, "r");
  EXPECT_TRUE(edit.LookupVisible());
  EXPECT_EQ(Shown(edit), QStringList({"Bremen"}));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_FALSE(edit.LookupVisible());
  QTest::keyClicks(&edit, "o");
  EXPECT_EQ(Shown(edit), QStringList({"bonn"}));
  QTest::keyClicks(&edit, "x");
  EXPECT_FALSE(edit.LookupVisible()) << "no match hides it";

  // Without case sensitivity "BE" matches "Berlin" alone, since "Bremen" starts with "Br". With
  // CaseSensitive set, "be" matches nothing, because the only entry starting with a lower-case "b"
  // continues with "o".
  edit.SetText("");
  QTest::keyClicks(&edit, "BE");
  EXPECT_EQ(Shown(edit), QStringList({"Berlin"}));
  edit.Lookup().CaseSensitive = true;
  edit.SetText("");
  QTest::keyClicks(&edit, "be");
  EXPECT_FALSE(edit.LookupVisible());
}

TEST(ProEditLookup, KeysStepThroughTheListAndEnterTakesAnEntry) {
  LookupForm form;
  ASSERT_TRUE(form.active);
  TProEdit& edit = *form.edit;
  // NumChars of 1 opens the list on the first character. The value list covers only the first two
  // display entries, so an entry's value is taken from the same index while one exists.
  edit.Lookup().NumChars = 1;
  edit.Lookup().ValueList = {"BER", "BON"};
  QTest::keyClicks(&edit, "b");
  ASSERT_EQ(Shown(edit), QStringList({"Berlin", "bonn", "Bremen"}));
  EXPECT_EQ(edit.LookupWindow().CurrentRow(), 0) << "first highlighted";
  // Each key and the highlighted row it must leave. A second Down on the last row stays at 2, so
  // the highlight stops at the end rather than wrapping around. Home, End and PageUp jump straight
  // to the first or last row.
  const struct {
    Qt::Key key;
    int row;
  } steps[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Down, 2},  {Qt::Key_Up, 1},
               {Qt::Key_Home, 0}, {Qt::Key_End, 2},  {Qt::Key_PageUp, 0}};
  for (const auto& s : steps) {
    QTest::keyClick(&edit, s.key);
    EXPECT_EQ(edit.LookupWindow().CurrentRow(), s.row) << s.key;
  }
  // From row 0 this Down highlights "bonn" at row 1. Return then reports index 1 and puts "BON",
  // ValueList[1], into the text.
  QTest::keyClick(&edit, Qt::Key_Down);
  int selectedIndex = -1;
  edit.OnLookupIndexSelect = [&](QObject*, int index, QString&) { selectedIndex = index; };
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_FALSE(edit.LookupVisible());
  EXPECT_EQ(selectedIndex, 1);
  EXPECT_EQ(edit.Text(), "BON") << "the value at the entry's index";

  // An entry beyond the value list puts its own text in; a handler may
  // change what goes in.
  edit.SetText("");
  // "br" lists only "Bremen", which is at index 3 of DisplayList. The value list holds just two
  // entries, so the entry's own text is what goes in.
  QTest::keyClicks(&edit, "br");
  edit.OnLookupSelect = [](QObject*, QString& value) { value += "!"; };
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(edit.Text(), "Bremen!");
}

// With Multi set, only the text after the last ';' is matched. "a;b" lists every entry starting
// with "b". Taking "bonn" replaces just that "b", giving "a;bonn", and leaves the cursor at 6, the
// end of the text.
TEST(ProEditLookup, MultiCompletesTheLastPart) {
  LookupForm form;
  ASSERT_TRUE(form.active);
  TProEdit& edit = *form.edit;
  edit.Lookup().Multi = true;
  edit.Lookup().NumChars = 1;
  QTest::keyClicks(&edit, "a;b");
  EXPECT_EQ(Shown(edit), QStringList({"Berlin", "bonn", "Bremen"}));
  QTest::keyClick(&edit, Qt::Key_Down);
  QTest::keyClick(&edit, Qt::Key_Return);
  EXPECT_EQ(edit.Text(), "a;bonn");
  EXPECT_EQ(edit.cursorPosition(), 6);

  // A click in the list takes the entry too.
  QTest::keyClicks(&edit, ";at");
  // ";at" makes the last part "at", so only "Athens" is listed, and a mouse click on that single
  // row appends it after the last ';'.
  QListWidget& list = edit.LookupWindow().ListControl();
  ASSERT_EQ(list.count(), 1);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
  EXPECT_EQ(edit.Text(), "a;bonn;Athens");
}

// With History set and an empty list, the text typed as " x " is added as "x" when the focus
// leaves, so surrounding blanks are trimmed. A second focus loss with the same text adds nothing,
// and the list still holds one entry.
TEST(ProEditLookup, HistoryKeepsEachValueOnce) {
  LookupForm form;
  ASSERT_TRUE(form.active);
  TProEdit& edit = *form.edit;
  edit.Lookup().History = true;
  edit.Lookup().DisplayList.clear();
  QTest::keyClicks(&edit, " x ");
  form.other->setFocus();
  EXPECT_EQ(edit.Lookup().DisplayList, QStringList({"x"}));
  edit.setFocus();
  form.other->setFocus();
  EXPECT_EQ(edit.Lookup().DisplayList, QStringList({"x"}));
}

// ---------------------------------------------------------------- persistence

class ProEditStore : public testing::Test {
 protected:
  // Points XDG_CONFIG_HOME at the temporary directory for the length of each test, so that
  // settings found through that variable are written there. The old value is put back in TearDown.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfigHome); }

  // An edit that keeps its text and history in `key`.
  static std::unique_ptr<TProEdit> Stored(const QString& key, TPersistenceLocation location) {
    // The object name "city" is the name the text is stored under, and "Form1" is the section. The
    // ini checks below read the text back with exactly these two names.
    auto edit = std::make_unique<TProEdit>();
    edit->setObjectName("city");
    edit->Persistence().Enable = true;
    edit->Persistence().Key = key;
    edit->Persistence().Section = "Form1";
    edit->Persistence().Location = location;
    edit->Lookup().Enabled = true;
    edit->Lookup().History = true;
    return edit;
  }

  QTemporaryDir dir;
  QByteArray oldConfigHome;
};

TEST_F(ProEditStore, TextAndHistoryComeBack) {
  // Runs the same round trip for both locations. For the ini file the key is a file path, and for
  // the registry it is a key path.
  for (const auto location : {TPersistenceLocation::plInifile, TPersistenceLocation::plRegistry}) {
    const QString key = location == TPersistenceLocation::plInifile ? dir.filePath("edit.ini") : "Software\\Edits";
    {
      // The inner block destroys the saved edit before the loaded one is made, so everything it
      // wrote is in place when loading starts.
      auto saved = Stored(key, location);
      // The prefix is stored together with the text, so the file holds "[a=b@c". An edit given the
      // same prefix reads back "a=b@c". The '=' and '@' in texts and entries check that these
      // characters survive the trip.
      saved->SetPrefix("[");
      saved->SetText("a=b@c");
      saved->Lookup().DisplayList = {"x=1", "@"};
      saved->Lookup().ValueList = {"v@1", "v=2"};
      EXPECT_EQ(saved->SavePersist(), 0);
    }  // leaving saves once more: nothing changes
    auto loaded = Stored(key, location);
    loaded->SetPrefix("[");
    loaded->Loaded();
    EXPECT_EQ(loaded->Text(), "a=b@c");
    EXPECT_EQ(loaded->Lookup().DisplayList, QStringList({"x=1", "@"}));
    EXPECT_EQ(loaded->Lookup().ValueList, QStringList({"v@1", "v=2"}));
  }
  // In the file the text sits under the object name, the entry count under LOOKUPCOUNT, and
  // entries and values under keys counted from 1. "@" is the second display entry, so it is under
  // LOOKUPDISPL2.
  const platform::IniFile file(dir.filePath("edit.ini").toStdString());
  EXPECT_EQ(file.ReadString("Form1", "city", ""), "[a=b@c");
  EXPECT_EQ(file.ReadInteger("Form1", "LOOKUPCOUNT", 0), 2);
  EXPECT_EQ(file.ReadString("Form1", "LOOKUPDISPL2", ""), "@");
  EXPECT_EQ(file.ReadString("Form1", "LOOKUPVAL2", ""), "v=2");
}

// Saving three entries and then shorter lists must remove the now unused keys. Entry 3 loses both
// its keys, and since only one value is left, LOOKUPVAL2 goes too.
TEST_F(ProEditStore, AShorterListLeavesNoStaleEntries) {
  const QString key = dir.filePath("edit.ini");
  auto edit = Stored(key, TPersistenceLocation::plInifile);
  edit->Lookup().DisplayList = {"a", "b", "c"};
  edit->Lookup().ValueList = {"1", "2", "3"};
  ASSERT_EQ(edit->SavePersist(), 0);
  edit->Lookup().DisplayList = {"a", "b"};
  edit->Lookup().ValueList = {"1"};
  ASSERT_EQ(edit->SavePersist(), 0);
  const platform::IniFile file(key.toStdString());
  EXPECT_EQ(file.ReadString("Form1", "LOOKUPDISPL3", "none"), "none");
  EXPECT_EQ(file.ReadString("Form1", "LOOKUPVAL3", "none"), "none");
  EXPECT_EQ(file.ReadString("Form1", "LOOKUPVAL2", "none"), "none");

  // Entries and values read back at the same index; a missing value
  // after the last stored one reads back as nothing.
  auto loaded = Stored(key, TPersistenceLocation::plInifile);
  loaded->Loaded();
  EXPECT_EQ(loaded->Lookup().DisplayList, QStringList({"a", "b"}));
  EXPECT_EQ(loaded->Lookup().ValueList, QStringList({"1"}));
}

// The file is filled by hand with data a numeric edit refuses. "12x" as the text is not taken, so
// the "5" set before loading stays. Of the four entries "x" is left out, while "eight", stored
// with the value "8", stays. Entry 1, with no stored value, shows up as "7" in the value list too.
// Entry 4 comes after the last stored value and adds no value.
TEST_F(ProEditStore, StoredTextTheEditRefusesIsLeftOut) {
  const QString key = dir.filePath("edit.ini");
  platform::IniFile file(key.toStdString());
  ASSERT_EQ(file.WriteString("Form1", "city", "12x"), 0);
  ASSERT_EQ(file.WriteInteger("Form1", "LOOKUPCOUNT", 4), 0);
  ASSERT_EQ(file.WriteString("Form1", "LOOKUPDISPL1", "7"), 0);
  ASSERT_EQ(file.WriteString("Form1", "LOOKUPDISPL2", "x"), 0);
  ASSERT_EQ(file.WriteString("Form1", "LOOKUPDISPL3", "eight"), 0);
  ASSERT_EQ(file.WriteString("Form1", "LOOKUPVAL3", "8"), 0);
  ASSERT_EQ(file.WriteString("Form1", "LOOKUPDISPL4", "9"), 0);
  auto edit = Stored(key, TPersistenceLocation::plInifile);
  edit->SetEditType(TProEditType::etNumeric);
  edit->SetText("5");
  edit->Loaded();
  EXPECT_EQ(edit->Text(), "5");
  EXPECT_EQ(edit->Lookup().DisplayList, QStringList({"7", "eight", "9"}));
  EXPECT_EQ(edit->Lookup().ValueList, QStringList({"7", "8"}));

  ASSERT_EQ(file.WriteString("Form1", "city", "-3"), 0);
  // An unsigned numeric edit turns the stored "-3" into "0".
  auto unsignedEdit = Stored(key, TPersistenceLocation::plInifile);
  unsignedEdit->SetEditType(TProEditType::etNumeric);
  unsignedEdit->Loaded();
  EXPECT_EQ(unsignedEdit->Text(), "0");
  unsignedEdit->Persistence().Enable = false;  // keep the file for the next edit
  // A signed numeric edit reads the same stored "-3" back unchanged.
  auto signedEdit = Stored(key, TPersistenceLocation::plInifile);
  signedEdit->SetEditType(TProEditType::etNumeric);
  signedEdit->SetSigned(true);
  signedEdit->Loaded();
  EXPECT_EQ(signedEdit->Text(), "-3");
}

TEST_F(ProEditStore, APasswordIsNeverWritten) {
  const QString key = dir.filePath("edit.ini");
  {
    // The inner block lets the edit be destroyed, which would save it. Even with a list entry set,
    // no file is created for a password edit.
    auto edit = Stored(key, TPersistenceLocation::plInifile);
    edit->SetEditType(TProEditType::etPassword);
    edit->SetText("secret");
    edit->Lookup().DisplayList = {"secret"};
  }
  EXPECT_FALSE(QFile::exists(key));
}

// ---------------------------------------------------------------- drag and drop

QMimeData* TextData(const QString& text) {
  // Returns a new QMimeData holding plain text; the caller owns it and wraps it in a unique_ptr.
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

// Drops `text` on `edit` at character `position` through the edit's drag
// events, as a drag over it would.
void DropAt(TProEdit& edit, const QString& text, int position, Qt::KeyboardModifiers keys = {}) {
  // The same data object is passed with the enter, move and drop events, the way a single drag
  // carries it.
  std::unique_ptr<QMimeData> data(TextData(text));
  // The point is found from the edit itself so that it lands on `position`.
  QPoint at;
  // Scans columns at y = 5 from the left and takes the first column that maps to `position`. If
  // none does, the point stays at (0, 0).
  for (int x = 0; x < edit.width(); ++x)
    if (edit.cursorPositionAt(QPoint(x, 5)) == position) {
      at = QPoint(x, 5);
      break;
    }
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, keys);
  QApplication::sendEvent(&edit, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, keys);
  QApplication::sendEvent(&edit, &move);
  // During the move the edit shows where the text would go. After the drop the drop caret is
  // cleared to -1.
  EXPECT_EQ(edit.DropCaret(), position);
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, keys);
  QApplication::sendEvent(&edit, &drop);
  EXPECT_EQ(edit.DropCaret(), -1);
}

// Only "XY", the part before the line break of "XY\r\nsecond", goes in at position 2 of "abcd".
// The drop marks the edit as modified.
TEST(ProEditDragDrop, DroppedTextGoesInAtThePointerFirstLineOnly) {
  TProEdit edit;
  edit.resize(300, 24);
  edit.SetOleDropTarget(true);
  edit.SetText("abcd");
  DropAt(edit, "XY\r\nsecond", 2);
  EXPECT_EQ(edit.Text(), "abXYcd");
  EXPECT_TRUE(edit.IsModified());

  // A numeric edit refuses the letter "x" but takes "5" at position 1 of "12", giving "152".
  TProEdit numeric;
  numeric.resize(300, 24);
  numeric.SetOleDropTarget(true);
  numeric.SetEditType(TProEditType::etNumeric);
  numeric.SetText("12");
  DropAt(numeric, "x", 1);
  EXPECT_EQ(numeric.Text(), "12") << "dropped text meets the edit's rules";
  DropAt(numeric, "5", 1);
  EXPECT_EQ(numeric.Text(), "152");

  // The edit is never made a drop target, so even the enter event is refused.
  TProEdit closed;
  std::unique_ptr<QMimeData> data(TextData("x"));
  QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&closed, &enter);
  EXPECT_FALSE(enter.isAccepted()) << "no drops without OleDropTarget";
}

// Without modifiers a drop moves and with Ctrl it copies. Data without text is ignored both on
// entry and over the edit. Rich text is ignored until SetRichTextDragDrop(true). That setting is
// made through a free function rather than on the target, so it is switched off again and later
// tests start as before.
TEST(ProEditDragDrop, EffectFromTheKeys) {
  EXPECT_EQ(DropEffectFromKeys(Qt::NoModifier), Qt::MoveAction);
  EXPECT_EQ(DropEffectFromKeys(Qt::ControlModifier), Qt::CopyAction);
  TAEDropTarget target;
  QMimeData nothing;
  EXPECT_EQ(target.DragEnter(nothing, {}), Qt::IgnoreAction);
  EXPECT_EQ(target.DragOver(QPoint(), {}), Qt::IgnoreAction);
  QMimeData rich;
  rich.setData("text/rtf", "{\\rtf1 x}");
  EXPECT_EQ(target.DragEnter(rich, {}), Qt::IgnoreAction);
  SetRichTextDragDrop(true);
  EXPECT_EQ(target.DragEnter(rich, Qt::ControlModifier), Qt::CopyAction);
  SetRichTextDragDrop(false);
}

// The point of `edit` where a click lands before character `position`.
QPoint PointAt(TProEdit& edit, int position) {
  // Returns the first column at half height that maps to `position`, or (0, 0) if no column does.
  for (int x = 0; x < edit.width(); ++x)
    if (edit.cursorPositionAt(QPoint(x, edit.height() / 2)) == position) return QPoint(x, edit.height() / 2);
  return {};
}

// Drags the selection of `from` with the mouse; the hand that carries it
// lets it go over `to` before its character `position`, holding `dropKeys`
// then (the keys of the start when none are given).
void MouseDrag(TProEdit& from, TProEdit& to, int position, Qt::KeyboardModifiers keys = {},
               std::optional<Qt::KeyboardModifiers> dropKeys = std::nullopt) {
  // Puts a runner in place of the real drag loop. It sends the enter event with the start keys and
  // the drop with the drop keys. It returns the action the target took, or IgnoreAction if the
  // target refused, and the source acts on that answer.
  SetDragRunner([&](QDrag& drag, Qt::DropActions allowed) {
    const QPoint at = PointAt(to, position);
    const Qt::KeyboardModifiers atDrop = dropKeys.value_or(keys);
    QDragEnterEvent enter(at, allowed, drag.mimeData(), Qt::LeftButton, keys);
    QApplication::sendEvent(&to, &enter);
    if (!enter.isAccepted()) return Qt::IgnoreAction;
    QDropEvent drop(at, allowed, drag.mimeData(), Qt::LeftButton, atDrop);
    QApplication::sendEvent(&to, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  });
  // The press lands one pixel inside the selection's first character. A move of 20 pixels with the
  // left button held is what makes the edit start dragging. The runner is removed afterwards so
  // that no later drag uses it.
  const QPoint press = PointAt(from, from.selectionStart()) + QPoint(1, 0);
  QTest::mousePress(&from, Qt::LeftButton, keys, press);
  const QPointF moved(press + QPoint(20, 0));
  QMouseEvent move(QEvent::MouseMove, moved, from.mapToGlobal(moved), Qt::NoButton, Qt::LeftButton, keys);
  QApplication::sendEvent(&from, &move);
  SetDragRunner(nullptr);
}

// Two shown edits on the form, one above the other, each a drag source and
// a drop target; the form owns them.
std::pair<TProEdit*, TProEdit*> DragPair(ActiveForm& form) {
  // Both edits are 300 by 24 pixels, and the second is moved to y = 60 so that they do not
  // overlap. The form's window, as parent, deletes them.
  auto* from = new TProEdit(&form.window);
  auto* to = new TProEdit(&form.window);
  for (TProEdit* edit : {from, to}) {
    edit->resize(300, 24);
    edit->SetOleDropSource(true);
    edit->SetOleDropTarget(true);
    edit->show();
  }
  to->move(0, 60);
  return {from, to};
}

// The selection (6, 5) is "world". Dropped at 1 of "ab" it gives "aworldb", and because it is a
// move the source is left with "hello ".
TEST(ProEditDragDrop, MouseDragMovesBetweenEditsAndWithinOne) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto [from, to] = DragPair(form);
  from->SetText("hello world");
  to->SetText("ab");
  from->setFocus();
  from->setSelection(6, 5);

  MouseDrag(*from, *to, 1);
  EXPECT_EQ(to->Text(), "aworldb");
  EXPECT_EQ(from->Text(), "hello ") << "a move takes the text away";

  // Within one edit the text moves to the drop point, even behind itself.
  to->setFocus();
  to->setSelection(0, 1);
  MouseDrag(*to, *to, 7);
  EXPECT_EQ(to->Text(), "worldba");
  // With Ctrl it copies; onto its own selection nothing happens.
  to->setSelection(5, 2);
  MouseDrag(*to, *to, 0, Qt::ControlModifier);
  EXPECT_EQ(to->Text(), "baworldba");
  to->setSelection(2, 5);
  MouseDrag(*to, *to, 4);
  EXPECT_EQ(to->Text(), "baworldba");

  // A drag nobody takes (cancelled) leaves the source as it was.
  SetDragRunner([](QDrag&, Qt::DropActions) { return Qt::IgnoreAction; });
  // This runner answers IgnoreAction without sending any event, so the source must keep its text.
  to->setSelection(0, 2);
  const QPoint press = PointAt(*to, 0) + QPoint(1, 0);
  QTest::mousePress(to, Qt::LeftButton, {}, press);
  QMouseEvent move(QEvent::MouseMove, QPointF(press + QPoint(20, 0)), to->mapToGlobal(QPointF(press + QPoint(20, 0))),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(to, &move);
  SetDragRunner(nullptr);
  EXPECT_EQ(to->Text(), "baworldba");
}

// The source acts on what the drop really did: a drop the target refuses
// changes nothing anywhere, and the keys held at the drop (not at the start
// of the drag) choose between a move and a copy.
TEST(ProEditDragDrop, TheSourceFollowsTheEffectTheDropHad) {
  // In every case "ab", selection (0, 2), is dropped at 1 of the target. The numeric target
  // refuses letters. The "xyz" target with a maximum length of 4 has room for only one more
  // character and refuses both. The keys at the drop decide between a copy, where the source keeps
  // "ab12", and a move, where it drops to "12".
  const struct {
    const char* drag;
    QString source, target;
    TProEditType targetType;
    int targetMaxLength;
    Qt::KeyboardModifiers startKeys, dropKeys;
    QString sourceAfter, targetAfter;
  } cases[] = {
      {"letters onto a numeric edit", "ab12", "34", TProEditType::etNumeric, 0, {}, {}, "ab12", "34"},
      {"onto a full edit", "ab12", "xyz", TProEditType::etString, 4, {}, {}, "ab12", "xyz"},
      {"Ctrl pressed during the drag",
       "ab12",
       "xyz",
       TProEditType::etString,
       0,
       {},
       Qt::ControlModifier,
       "ab12",
       "xabyz"},
      {"Ctrl let go during the drag", "ab12", "xyz", TProEditType::etString, 0, Qt::ControlModifier, {}, "12", "xabyz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drag);
    ActiveForm form;
    ASSERT_TRUE(form.active);
    auto [from, to] = DragPair(form);
    to->SetEditType(c.targetType);
    to->SetMaxLength(c.targetMaxLength);
    from->SetText(c.source);
    to->SetText(c.target);
    from->setFocus();
    from->setSelection(0, 2);
    MouseDrag(*from, *to, 1, c.startKeys, c.dropKeys);
    EXPECT_EQ(from->Text(), c.sourceAfter);
    EXPECT_EQ(to->Text(), c.targetAfter);
  }
}

// The enter event takes plain text, but the numeric edit refuses "x" at the drop. The drop is then
// not accepted and the text stays "12".
TEST(ProEditDragDrop, ARefusedDropAnswersNoEffect) {
  TProEdit numeric;
  numeric.resize(300, 24);
  numeric.SetOleDropTarget(true);
  numeric.SetEditType(TProEditType::etNumeric);
  numeric.SetText("12");
  std::unique_ptr<QMimeData> data(TextData("x"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&numeric, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&numeric, &drop);
  EXPECT_FALSE(drop.isAccepted());
  EXPECT_EQ(numeric.Text(), "12");

  // A bare target accepts text on entry with MoveAction, but its Drop answers IgnoreAction.
  TAEDropTarget takesNothing;
  ASSERT_EQ(takesNothing.DragEnter(*data, {}), Qt::MoveAction);
  EXPECT_EQ(takesNothing.Drop(*data, QPoint(), {}), Qt::IgnoreAction);
}

}  // namespace
}  // namespace controls
