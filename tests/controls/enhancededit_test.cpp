/*
 * Drives TProEdit through typed keys, input-method commits, pastes, focus changes and program
 * writes, and checks which text each edit kind keeps. It also checks the free helpers
 * ClassifyText, MixedCase, FormatNumber, IntegerPartLength and TextFloatValue. Text() is the value
 * without prefix and suffix, while QLineEdit::text() is the whole line, so tests that care about
 * the wrapping read the base class. Tests that need focus, Esc or Enter place the edit in an
 * active window or dialog. The clipboard is process-wide, so each paste case writes it first.
 */
#include "controls/enhancededit/enhancededit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "tests/controls/widgettest.h"

namespace controls {
namespace {

using controlstest::ActiveForm;

// Types `keys` into the edit one key at a time; "\b" is Backspace.
void Type(TProEdit& edit, const QString& keys) {
  // One key per character runs the edit's per-key filter on each of them. Characters go through
  // toLatin1, so only Latin-1 keys can be typed this way.
  for (const QChar c : keys) {
    if (c == QLatin1Char('\b')) QTest::keyClick(&edit, Qt::Key_Backspace);
    else QTest::keyClick(&edit, c.toLatin1());
  }
}

TEST(ProEdit, TypedKeysPerEditType) {
  using Setup = std::function<void(TProEdit&)>;
  // A number kind zeroes an empty value when it is set; the cases start
  // from an empty edit.
  auto type = [](TProEditType t) {
    return [t](TProEdit& e) {
      e.SetEditType(t);
      // The base class setter skips the edit's formatting writer, so the edit really starts empty.
      e.QLineEdit::setText("");
    };
  };
  const struct {
    const char* name;
    Setup setup;
    QString keys;
    QString value;
  } cases[] = {
      {"string takes anything", type(TProEditType::etString), "a-1.,", "a-1.,"},
      {"numeric drops letters", type(TProEditType::etNumeric), "1a2", "12"},
      {"numeric unsigned drops minus", type(TProEditType::etNumeric), "1-2", "12"},
      {"numeric signed toggles",
       [](TProEdit& e) {
         // Typing 1, 2 and then a minus gives -12: the minus puts the sign before the value
         // wherever the caret is, and is not inserted as a character.
         e.SetEditType(TProEditType::etNumeric);
         e.SetSigned(true);
         e.QLineEdit::setText("");
       },
       "12-", "-12"},
      {"numeric signed toggles back",
       [](TProEdit& e) {
         // Each further minus flips the sign again, so 12-- ends unsigned.
         e.SetEditType(TProEditType::etNumeric);
         e.SetSigned(true);
         e.QLineEdit::setText("");
       },
       "12--", "12"},
      {"numeric backspace", type(TProEditType::etNumeric), "12\b3", "13"},
      {"numeric length limit",
       [](TProEdit& e) {
         e.SetEditType(TProEditType::etNumeric);
         // The limit of 3 stops the fourth and fifth digits, leaving 123.
         e.SetLengthLimit(3);
         e.QLineEdit::setText("");
       },
       "12345", "123"},
      {"float separator on empty text",
       [](TProEdit& e) {
         // On an empty float edit, the separator comes with a leading zero.
         e.SetEditType(TProEditType::etFloat);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       ".", "0."},
      {"float second separator jumps behind the first",
       [](TProEdit& e) {
         // The second dot is not inserted; it moves the caret behind the first one, so the 5
         // follows it and 1..5 gives 1.5.
         e.SetEditType(TProEditType::etFloat);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "1..5", "1.5"},
      {"float full decimal part",
       [](TProEdit& e) {
         // With precision 2, the third decimal (the 4) is refused once two digits follow the
         // separator.
         e.SetEditType(TProEditType::etFloat);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "1.234", "1.23"},
      {"float without precision takes no separator",
       [](TProEdit& e) {
         // No precision is set here, so the dot is dropped like the x and 1.2x ends as 12.
         e.SetEditType(TProEditType::etFloat);
         e.QLineEdit::setText("");
       },
       "1.2x", "12"},
      {"upper case", type(TProEditType::etUppercase), "abC1", "ABC1"},
      {"lower case", type(TProEditType::etLowerCase), "AbC1", "abc1"},
      {"mixed case", type(TProEditType::etMixedCase), "mcdonald henry ii", "McDonald Henry II"},
      {"mixed case backspace", type(TProEditType::etMixedCase), "ab\bc", "Ac"},
      {"money groups thousands",
       [](TProEdit& e) {
         // Thousands are grouped as the digits are typed, so seven digits come out as 1,234,567.
         e.SetEditType(TProEditType::etMoney);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "1234567", "1,234,567"},
      {"money with decimals",
       [](TProEdit& e) {
         e.SetEditType(TProEditType::etMoney);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "1234.5x", "1,234.5"},
      {"money backspace regroups",
       [](TProEdit& e) {
         // Deleting the last digit regroups: 1,234 becomes 123, with no separator left.
         e.SetEditType(TProEditType::etMoney);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "1234\b", "123"},
      {"float backspace in a full decimal part",
       [](TProEdit& e) {
         // Backspace in a full decimal part removes only the last decimal.
         e.SetEditType(TProEditType::etFloat);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "1.23\b", "1.2"},
      {"money drops letters and a second separator",
       [](TProEdit& e) {
         // The letter is dropped, and the second dot moves the caret behind the first, so the 4
         // goes in before the 3 and 12.3 becomes 12.43.
         e.SetEditType(TProEditType::etMoney);
         e.SetPrecision(2);
         e.QLineEdit::setText("");
       },
       "12a.3.4", "12.43"},
      {"hex", type(TProEditType::etHex), "1fzA-", "1fA-"},
      {"range", type(TProEditType::etRange), "1-3;5", "1-3;5"},
      {"range refuses two marks in a row", type(TProEditType::etRange), "1--;", "1-"},
      {"range refuses a leading mark", type(TProEditType::etRange), ",1", "1"},
      {"alphanumeric", type(TProEditType::etAlphaNumeric), "a1_b-", "a1b"},
      {"valid chars",
       [](TProEdit& e) {
         // This setup does not empty the text; it only names the allowed characters. The a and b
         // are dropped, and the final Backspace removes the y.
         e.SetEditType(TProEditType::etValidChars);
         e.SetValidChars("xy");
       },
       "xaybz\b", "x"},
      {"prefix backspace stops at the prefix",
       [](TProEdit& e) {
         // The caret starts after the 1 in P:1. The first Backspace removes the 1, the next two
         // stop at the prefix, and the 2 then becomes the whole value.
         e.SetEditType(TProEditType::etNumeric);
         e.SetPrefix("P:");
         e.QLineEdit::setText("P:1");
         e.setCursorPosition(3);
       },
       "\b\b\b2", "2"},
  };
  for (const auto& c : cases) {
    TProEdit edit;
    c.setup(edit);
    // Puts the caret at the end of the whole line, so each case types after whatever its setup
    // left.
    edit.setCursorPosition(static_cast<int>(edit.QLineEdit::text().size()));
    Type(edit, c.keys);
    EXPECT_EQ(edit.Text(), c.value) << c.name;
  }
}

// An input-method commit is filtered as typed keys would be: of 1aé2, the numeric edit keeps only
// 1 and 2, while the upper-case edit keeps everything and raises é to É.
TEST(ProEdit, ComposedTextMeetsTheKeyRules) {
  TProEdit edit;
  edit.SetEditType(TProEditType::etNumeric);
  edit.QLineEdit::setText("");
  QInputMethodEvent composed;
  composed.setCommitString("1a\u00e92");
  QApplication::sendEvent(&edit, &composed);
  EXPECT_EQ(edit.Text(), "12");
  TProEdit upper;
  upper.SetEditType(TProEditType::etUppercase);
  QApplication::sendEvent(&upper, &composed);
  EXPECT_EQ(upper.Text(), "1A\u00c92");
}

// OnKeyPress receives each accepted character by reference. Changing it types the new character,
// and setting it to a null QChar drops it. In a numeric edit the kind's filter runs first, so a
// refused letter never reaches the handler.
TEST(ProEdit, KeyPressSeesAndMayChangeEachTakenCharacter) {
  TProEdit edit;
  QString seen;
  edit.OnKeyPress = [&](QObject*, QChar& key) {
    seen += key;
    if (key == QLatin1Char('x')) key = QLatin1Char('y');
    if (key == QLatin1Char('q')) key = QChar();
  };
  QTest::keyClicks(&edit, "axq");
  EXPECT_EQ(edit.Text(), "ay");
  EXPECT_EQ(seen, "axq");
  edit.SetEditType(TProEditType::etNumeric);
  seen.clear();
  QTest::keyClicks(&edit, "a");
  EXPECT_EQ(seen, "") << "dropped keys do not reach it";
}

TEST(ProEdit, SignToggleKeepsThePrefixAndSuffix) {
  TProEdit edit;
  edit.SetEditType(TProEditType::etNumeric);
  edit.SetSigned(true);
  edit.SetPrefix("$ ");
  edit.SetSuffix(" kHz");
  edit.SetText("12");
  // Caret 4 is just after 12 in "$ 12 kHz". The minus lands before the value, and the caret moves
  // one place so it stays after the same digit.
  edit.setCursorPosition(4);
  QTest::keyClick(&edit, '-');
  EXPECT_EQ(edit.QLineEdit::text(), "$ -12 kHz");
  EXPECT_EQ(edit.cursorPosition(), 5);
  QTest::keyClick(&edit, '-');
  EXPECT_EQ(edit.QLineEdit::text(), "$ 12 kHz");
  EXPECT_TRUE(edit.IsModified());
}

// SetText formats by kind and wraps the result in prefix and suffix. As a program write, it leaves
// IsModified false. Empty numeric and hex text becomes 0, float gets its precision's decimals (3
// becomes 3.00), money also groups, and x1 is kept as written.
TEST(ProEdit, TextWriterFormatsByType) {
  const struct {
    TProEditType type;
    int precision;
    QString written, shown;
  } cases[] = {
      {TProEditType::etNumeric, 0, "", "0"},
      {TProEditType::etNumeric, 0, "x1", "x1"},
      {TProEditType::etHex, 0, "", "0"},
      {TProEditType::etHex, 0, "ab", "AB"},
      {TProEditType::etFloat, 2, "3", "3.00"},
      {TProEditType::etFloat, 0, "", "0"},
      {TProEditType::etMoney, 2, "1234.5", "1,234.50"},
      {TProEditType::etMoney, 2, "-0", "-0.00"},
      {TProEditType::etString, 0, "", ""},
  };
  for (const auto& c : cases) {
    TProEdit edit;
    edit.SetEditType(c.type);
    edit.SetPrecision(c.precision);
    edit.SetPrefix("<");
    edit.SetSuffix(">");
    edit.SetText(c.written);
    EXPECT_EQ(edit.Text(), c.shown) << c.written.toStdString();
    EXPECT_EQ(edit.QLineEdit::text(), "<" + c.shown + ">");
    EXPECT_FALSE(edit.IsModified());
  }
}

// The value writers round to suit the kind. Numeric ignores the precision and rounds to an integer
// (-7.2 to -7, 1234.6 to 1235), float and money round to two places, and hex writes 255.4 as FF.
// Unlike SetText, they mark the edit modified, and what they write must pass AcceptsValue.
TEST(ProEdit, NumberWritersWriteWhatTheEditAccepts) {
  const struct {
    TProEditType type;
    int precision;
    double value;
    QString shown;
  } cases[] = {
      {TProEditType::etNumeric, 0, 1234.6, "1235"},    {TProEditType::etNumeric, 2, -7.2, "-7"},
      {TProEditType::etFloat, 2, 1234.567, "1234.57"}, {TProEditType::etMoney, 2, 1234.5, "1,234.50"},
      {TProEditType::etHex, 0, 255.4, "FF"},
  };
  for (const auto& c : cases) {
    TProEdit edit;
    edit.SetEditType(c.type);
    edit.SetPrecision(c.precision);
    edit.SetSigned(true);
    edit.SetFloatValue(c.value);
    EXPECT_EQ(edit.Text(), c.shown) << c.value;
    EXPECT_TRUE(edit.IsModified());
    QString value = edit.Text();
    EXPECT_TRUE(edit.AcceptsValue(value)) << c.value;
  }
  TProEdit money;
  money.SetEditType(TProEditType::etMoney);
  money.SetIntValue(1234567);
  EXPECT_EQ(money.Text(), "1,234,567");
}

// SetText on a fresh edit stores the text as it is. SetEditType then keeps the text only if the
// new kind can hold it, and otherwise writes 0.
TEST(ProEdit, ChangingTheTypeZeroesAValueItCannotHold) {
  const struct {
    TProEditType type;
    QString before, after;
  } cases[] = {
      {TProEditType::etNumeric, "abc", "0"}, {TProEditType::etNumeric, "-12", "-12"},
      {TProEditType::etFloat, "1.5", "1.5"}, {TProEditType::etFloat, "x", "0"},
      {TProEditType::etHex, "1F", "1F"},     {TProEditType::etHex, "G", "0"},
  };
  for (const auto& c : cases) {
    TProEdit edit;
    edit.SetText(c.before);
    edit.SetEditType(c.type);
    EXPECT_EQ(edit.Text(), c.after) << c.before.toStdString();
  }
  TProEdit password;
  // A password edit masks its echo and switches undo off for good: SetCanUndo(true) does not turn
  // it back on.
  password.SetEditType(TProEditType::etPassword);
  EXPECT_EQ(password.echoMode(), QLineEdit::Password);
  EXPECT_FALSE(password.CanUndo());
  password.SetCanUndo(true);
  EXPECT_FALSE(password.CanUndo());
}

TEST(ProEdit, TextRules) {
  // Here ',' groups thousands and '.' separates decimals, as the 1,234.5 and 1.5 cases show.
  const platform::ui::TFormatSettings c{',', '.', '/', "d/M/y"};
  const struct {
    QString text;
    TTextKind kind;
  } kinds[] = {{"12", TTextKind::tkInteger},    {"-1", TTextKind::tkInteger}, {"1.5", TTextKind::tkFloat},
               {"1,234.5", TTextKind::tkFloat}, {",12", TTextKind::tkOther},  {"1F", TTextKind::tkHex},
               {"", TTextKind::tkOther},        {"--1", TTextKind::tkOther},  {"1.2.3", TTextKind::tkOther},
               {"x", TTextKind::tkOther}};
  // A number may have only one leading minus and only one decimal separator, and may not start
  // with a group separator. 1F reads as hex, and the empty text is no number.
  for (const auto& k : kinds) EXPECT_EQ(ClassifyText(k.text, c), k.kind) << k.text.toStdString();

  const struct {
    QString in, out;
  } names[] = {{"mcdonald henry ii", "McDonald Henry II"},
               {"MACKAY", "MacKay"},
               {"jean-luc o'neil", "Jean-Luc O'neil"},
               {"john mcneil jr", "John McNeil Jr"},
               {"pope john ii x", "Pope John Ii X"}};
  // Capitals follow spaces and hyphens but not apostrophes, and a Mc or Mac beginning also
  // capitalises the next letter. A final ii becomes II, but ii followed by a further word becomes
  // Ii.
  for (const auto& n : names) EXPECT_EQ(MixedCase(n.in), n.out) << n.in.toStdString();

  // The third argument turns thousands grouping on. A precision of -1 prints only the decimals the
  // value needs.
  EXPECT_EQ(FormatNumber(-1234567.891, 2, true, c), "-1,234,567.89");
  EXPECT_EQ(FormatNumber(12.5, -1, false, c), "12.5");
  // Counts only the digits before the decimal separator, not the group separators, so 1,234.56
  // gives 4.
  EXPECT_EQ(IntegerPartLength("1,234.56", c), 4);
  // Group separators are skipped when reading, and text that is no number reads as 0.
  EXPECT_DOUBLE_EQ(TextFloatValue("1,234.5", c), 1234.5);
  EXPECT_DOUBLE_EQ(TextFloatValue("abc", c), 0.0);
}

// The caret sits between 1 and 2, so an accepted paste lands in the middle: 34 gives 1342. A clip
// with any refused character is dropped whole, and a minus is refused from a clip even in a signed
// edit. A line break ends the clip, so "3", a newline and "9" inserts only the 3.
TEST(ProEdit, PasteIntoANumericEdit) {
  const struct {
    bool isSigned;
    QString clip, value;
  } cases[] = {
      {false, "34", "1342"}, {false, "3a", "12"}, {false, "-3", "12"},
      {true, "-3", "12"},    {true, "3-", "12"},  {false, "3\n9", "132"},
  };
  for (const auto& c : cases) {
    TProEdit edit;
    edit.SetEditType(TProEditType::etNumeric);
    edit.SetSigned(c.isSigned);
    edit.SetText("12");
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText(c.clip);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.Text(), c.value) << c.clip.toStdString();
  }
  TProEdit readOnly;
  readOnly.SetEditType(TProEditType::etNumeric);
  readOnly.setReadOnly(true);
  readOnly.SetText("5");
  QApplication::clipboard()->setText("7");
  // A read-only edit also ignores a paste called from code.
  readOnly.PasteFromClipboard();
  EXPECT_EQ(readOnly.Text(), "5");
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

// The first Esc takes the edit's changes back and leaves the dialog open;
// an Esc with nothing to take back, or in an edit that cannot undo, closes
// the dialog as desktop dialogs do. Enter presses the dialog's default
// button unless the edit has a use for it.
TEST(ProEdit, EscUndoesTheChangesFirstThenCancelsTheDialogAndEnterReachesIt) {
  // A real dialog with a default OK button, so any Esc or Enter the edit passes on reaches
  // QDialog. The second edit gives Tab and ReturnIsTab somewhere to move to.
  struct Dialog {
    Dialog() {
      edit = new TProEdit(&dialog);
      edit->SetEditType(TProEditType::etNumeric);
      edit->SetText("42");
      auto* next = new TProEdit(&dialog);
      next->move(0, 40);
      auto* ok = new QPushButton("OK", &dialog);
      ok->move(0, 80);
      ok->setDefault(true);
      QObject::connect(ok, &QPushButton::clicked, [this] { ++okClicks; });
      dialog.show();
      dialog.activateWindow();
      active = QTest::qWaitForWindowActive(&dialog);
      // Focus is set last, after the window is active, so AutoSelect sees a real focus-in.
      edit->setFocus();
    }
    QDialog dialog;
    TProEdit* edit;
    int okClicks = 0;
    bool active = false;
  };
  {
    Dialog d;
    ASSERT_TRUE(d.active);
    ASSERT_TRUE(d.edit->hasFocus());
    EXPECT_EQ(d.edit->selectedText(), "42");  // AutoSelect
    // These digits replace the 42 that AutoSelect selected.
    QTest::keyClicks(d.edit, "17");
    EXPECT_EQ(d.edit->Text(), "17");
    EXPECT_TRUE(d.edit->IsModified());
    // The first Esc restores the text the edit had on focus and clears the modified flag. Only the
    // second Esc reaches the dialog and rejects it.
    QTest::keyClick(d.edit, Qt::Key_Escape);
    EXPECT_EQ(d.edit->Text(), "42");
    EXPECT_FALSE(d.edit->IsModified());
    EXPECT_TRUE(d.dialog.isVisible());
    QTest::keyClick(d.edit, Qt::Key_Escape);
    EXPECT_FALSE(d.dialog.isVisible());
    EXPECT_EQ(d.dialog.result(), QDialog::Rejected);
  }
  {
    Dialog d;
    ASSERT_TRUE(d.active);
    // With undo off there is nothing to take back, so the first Esc closes the dialog and the
    // typed 9 stays.
    d.edit->SetCanUndo(false);
    QTest::keyClicks(d.edit, "9");
    QTest::keyClick(d.edit, Qt::Key_Escape);
    EXPECT_EQ(d.edit->Text(), "9");
    EXPECT_FALSE(d.dialog.isVisible());
  }
  {
    Dialog d;
    ASSERT_TRUE(d.active);
    QChar seen;
    d.edit->OnKeyPress = [&](QObject*, QChar& key) { seen = key; };
    // Enter reaches OnKeyPress as character 13 and also clicks the default button once.
    QTest::keyClick(d.edit, Qt::Key_Return);
    EXPECT_EQ(seen, QChar(13)) << "the edit's handler still hears Enter";
    EXPECT_EQ(d.okClicks, 1);
    QTest::keyClick(d.edit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(d.okClicks, 1) << "Ctrl+Enter is a line feed the edit drops";
    // With ReturnIsTab, the edit keeps Enter for itself and moves the focus on, so the dialog
    // never sees it.
    d.edit->SetReturnIsTab(true);
    QTest::keyClick(d.edit, Qt::Key_Return);
    EXPECT_EQ(d.okClicks, 1) << "Enter that moves on like Tab is the edit's";
    EXPECT_FALSE(d.edit->hasFocus());
  }
}

// SetMaxLength caps only what the user enters. The fifth typed digit is dropped, a paste that does
// not fit whole is cut to what fits, and a full edit takes nothing.
TEST(ProEdit, MaxLengthLimitsTypingOnly) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* pid = new TProEdit(&form.window);
  pid->SetEditType(TProEditType::etNumeric);
  pid->SetMaxLength(4);
  pid->SetText("0");
  pid->show();
  pid->setFocus();
  QTest::keyClicks(pid, "81925");
  EXPECT_EQ(pid->Text(), "8192");
  pid->setCursorPosition(2);
  QApplication::clipboard()->setText("777");
  pid->PasteFromClipboard();
  // At four digits the caret position does not matter: no character of 777 fits.
  EXPECT_EQ(pid->Text(), "8192") << "no room left";
  pid->SetText("123");
  pid->setCursorPosition(3);
  pid->PasteFromClipboard();
  // With one place free, only the first 7 goes in.
  EXPECT_EQ(pid->Text(), "1237") << "what fits goes in";
  pid->SetText("65535");
  EXPECT_EQ(pid->Text(), "65535") << "the program's own text is never cut";
}

// Neither typing nor Backspace changes a read-only edit, and SetText may exceed MaxLength there.
// Nothing marks the edit modified.
TEST(ProEdit, ReadOnlyEditShowsWhatIsWrittenOnly) {
  TProEdit edit;
  edit.SetEditType(TProEditType::etNumeric);
  edit.SetMaxLength(4);
  edit.setReadOnly(true);
  edit.SetText("11778");
  edit.setCursorPosition(5);
  QTest::keyClicks(&edit, "12");
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.Text(), "11778");
  EXPECT_FALSE(edit.IsModified());
}

// The third digit fills LengthLimit 3, and TabOnFullLength moves the focus on; QTRY_VERIFY polls
// until the focus change shows. The yellow FocusColor is the Base colour only while the edit has
// the focus.
TEST(ProEdit, FocusStepsAndFullLength) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  edit->SetEditType(TProEditType::etNumeric);
  edit->SetLengthLimit(3);
  edit->SetTabOnFullLength(true);
  edit->SetFocusColor(platform::ui::clYellow);
  auto* next = new TProEdit(&form.window);
  next->SetEditType(TProEditType::etFloat);
  next->SetPrecision(2);
  next->move(0, 40);
  edit->show();
  next->show();
  edit->setFocus();
  EXPECT_EQ(platform::ui::FromQColor(edit->palette().color(QPalette::Base)), platform::ui::clYellow);
  QTest::keyClicks(edit, "123");
  QTRY_VERIFY(next->hasFocus());
  EXPECT_EQ(edit->Text(), "123");
  EXPECT_NE(platform::ui::FromQColor(edit->palette().color(QPalette::Base)), platform::ui::clYellow);

  // An emptied number edit reads zero when the focus leaves it.
  next->selectAll();
  QTest::keyClick(next, Qt::Key_Backspace);
  EXPECT_EQ(next->Text(), "");
  // Moving the focus away makes next lose it. With EmptyIsZero left as constructed, the emptied
  // float then reads zero with its two decimals.
  edit->setFocus();
  EXPECT_EQ(next->Text(), "0.00");
}

// Without EmptyIsZero an emptied number edit stays empty: when the focus
// leaves it, when its text is written, and when Esc brings back an empty
// text it was entered with.
TEST(ProEdit, WithoutEmptyIsZeroAnEmptiedNumberEditStaysEmpty) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  // A second edit, so there is somewhere to move the focus.
  auto* other = new TProEdit(&form.window);
  other->move(0, 40);
  other->show();
  // Each kind, with precision 2, is emptied by Backspace and left, then written empty, then
  // restored to empty by Esc after a typed 1. The text must stay empty every time.
  for (const TProEditType type :
       {TProEditType::etNumeric, TProEditType::etFloat, TProEditType::etMoney, TProEditType::etHex}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto* edit = new TProEdit(&form.window);
    edit->SetEditType(type);
    edit->SetPrecision(2);
    edit->SetEmptyIsZero(false);
    edit->show();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    other->setFocus();
    EXPECT_EQ(edit->QLineEdit::text(), "");
    edit->SetText(QString());
    EXPECT_EQ(edit->QLineEdit::text(), "");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(edit->QLineEdit::text(), "");
    delete edit;
  }
}

TEST(ProEdit, ReturnFiresKeyPressAndCanMoveTheFocus) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  auto* next = new TProEdit(&form.window);
  next->move(0, 40);
  edit->show();
  next->show();
  edit->setFocus();
  int presses = 0;
  // Counts only Enter, which arrives at OnKeyPress as character 13.
  edit->OnKeyPress = [&](QObject*, QChar& key) { presses += key == QChar(13); };
  // Without ReturnIsTab, Enter is heard but inserts nothing, and the focus stays.
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->Text(), "");
  edit->SetReturnIsTab(true);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_TRUE(next->hasFocus());
}

// The line is <<ab>>, so the value spans positions 2 to 4. Keys must never move the caret or
// selection into the prefix or suffix, or change either of them.
TEST(ProEdit, PrefixAndSuffixKeepTheCaretOnTheValue) {
  TProEdit edit;
  edit.SetPrefix("<<");
  edit.SetSuffix(">>");
  edit.SetText("ab");
  const struct {
    int start;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int caret;
    QString selected;
  } cases[] = {
      {2, Qt::Key_Left, Qt::NoModifier, 2, ""},    {4, Qt::Key_Right, Qt::NoModifier, 4, ""},
      {3, Qt::Key_End, Qt::NoModifier, 4, ""},     {3, Qt::Key_Home, Qt::NoModifier, 2, ""},
      {3, Qt::Key_End, Qt::ShiftModifier, 4, "b"}, {3, Qt::Key_Home, Qt::ShiftModifier, 4, "ab"},
      {4, Qt::Key_Delete, Qt::NoModifier, 4, ""},
  };
  // Each case starts from its own caret. Shift+Home from 3 selects the whole value ab yet leaves
  // the caret at 4, and Delete at 4 does not reach the suffix.
  for (const auto& c : cases) {
    edit.setCursorPosition(c.start);
    QTest::keyClick(&edit, c.key, c.mods);
    EXPECT_EQ(edit.cursorPosition(), c.caret) << c.key;
    EXPECT_EQ(edit.selectedText(), c.selected) << c.key;
    EXPECT_EQ(edit.QLineEdit::text(), "<<ab>>") << c.key;
  }
  // A caret or selection a click left in the prefix or suffix types into
  // the value.
  edit.setCursorPosition(1);
  QTest::keyClick(&edit, 'x');
  EXPECT_EQ(edit.QLineEdit::text(), "<<xab>>");
  // All seven characters are selected, yet typing replaces only the value.
  edit.setSelection(0, 7);
  QTest::keyClick(&edit, 'y');
  EXPECT_EQ(edit.QLineEdit::text(), "<<y>>");
  // A caret placed behind the value types onto the end of the value.
  edit.setCursorPosition(6);
  QTest::keyClick(&edit, 'z');
  EXPECT_EQ(edit.Text(), "yz");
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

// Focusing a float edit without AutoSelect puts the caret right before the decimal separator; in
// $12.50 that is position 3. While it has the focus, the edit is FocusWidthInc (10 pixels) wider
// and right-aligned. Leaving restores the width of 100 and left alignment.
TEST(ProEdit, FocusPlacesTheCaretWidensAndRealigns) {
  ActiveForm form;
  ASSERT_TRUE(form.active);
  auto* edit = new TProEdit(&form.window);
  auto* other = new TProEdit(&form.window);
  other->move(0, 40);
  edit->resize(100, 24);
  edit->SetEditType(TProEditType::etFloat);
  edit->SetPrecision(2);
  edit->SetPrefix("$");
  edit->SetText("12.5");
  edit->SetAutoSelect(false);
  edit->SetFocusWidthInc(10);
  edit->SetFocusAlign(TEditAlign::eaRight);
  edit->show();
  other->show();
  edit->setFocus();
  EXPECT_EQ(edit->cursorPosition(), 3) << "just before the decimal separator";
  EXPECT_EQ(edit->width(), 110);
  EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignRight));
  // The edit's context menu takes the focus for a moment only.
  QTest::keyClicks(edit, "7");
  // Both events carry PopupFocusReason, which must not count as leaving: the widening is neither
  // undone nor applied a second time.
  QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(edit, &out);
  QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(edit->width(), 110);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit->Text(), "12.50") << "Esc still brings back the text from before the menu";
  other->setFocus();
  EXPECT_EQ(edit->width(), 100);
  EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignLeft));
}

// Caret 2 is before the separator in 12.5, so Delete removes the separator and joins 12 and 5.
// With LengthLimit 3 the joined 125 fits; with 2 it would not, so the Delete is refused.
TEST(ProEdit, DeleteAndKeypadRules) {
  const struct {
    int limit;
    QString after;
  } deletes[] = {{3, "125"}, {2, "12.5"}};
  for (const auto& d : deletes) {
    TProEdit edit;
    edit.SetEditType(TProEditType::etFloat);
    edit.SetPrecision(1);
    edit.SetLengthLimit(d.limit);
    edit.SetText("12.5");
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.Text(), d.after) << d.limit;
  }

  // The keypad's "." types the user's decimal separator on request.
  for (const bool excel : {false, true}) {
    TProEdit edit;
    // Here a space groups thousands and a comma separates decimals.
    edit.SetFormatSettings({' ', ',', '/', "d/M/y"});
    edit.SetEditType(TProEditType::etFloat);
    edit.SetPrecision(2);
    edit.SetExcelStyleDecimalSeparator(excel);
    edit.QLineEdit::setText("");
    QTest::keyClicks(&edit, "3");
    // Under these settings the keypad's period is neither separator. Without the option it is
    // dropped, and the 3 and 5 join into 35.
    QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.Text(), excel ? "3,5" : "35") << excel;
  }
}

}  // namespace
}  // namespace controls
