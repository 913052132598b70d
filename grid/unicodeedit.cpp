/*
 * Builds every list operation of the wide strings on the storing calls a derived class supplies,
 * bracketing batches with BeginUpdate and EndUpdate. The combo's list keeps texts as items and
 * objects as item data, and counts nested brackets so painting resumes only when the outermost
 * closes. The combo sets its text through its edit line when editable, else by selecting a
 * matching item.
 */
#include "grid/unicodeedit.h"

#include <QLineEdit>

namespace grid {

// ---------------------------------------------------------------- wide strings

int TWideStrings::Add(const QString& text) {
  const int index = Count();
  Insert(index, text);
  return index;
}

int TWideStrings::AddObject(const QString& text, void* object) {
  const int index = Add(text);
  PutObject(index, object);
  return index;
}

void TWideStrings::AddStrings(const QStringList& strings) {
  BeginUpdate();
  for (const QString& s : strings) Add(s);
  EndUpdate();
}

void TWideStrings::AddStrings(const TWideStrings& strings) {
  BeginUpdate();
  // A copy first, so that adding a list to itself stops at its old end.
  const int count = strings.Count();
  for (int i = 0; i < count; ++i) AddObject(strings.Get(i), strings.GetObject(i));
  EndUpdate();
}

void TWideStrings::InsertObject(int index, const QString& text, void* object) {
  Insert(index, text);
  PutObject(index, object);
}

void TWideStrings::Put(int index, const QString& text) {
  // The object is read before Delete, which removes the item with its data, and is restored by
  // InsertObject.
  void* object = GetObject(index);
  Delete(index);
  InsertObject(index, text, object);
}

void TWideStrings::Exchange(int index1, int index2) {
  const QString text1 = Get(index1);
  void* object1 = GetObject(index1);
  BeginUpdate();
  Put(index1, Get(index2));
  PutObject(index1, GetObject(index2));
  Put(index2, text1);
  PutObject(index2, object1);
  EndUpdate();
}

void TWideStrings::Move(int fromIndex, int toIndex) {
  if (fromIndex == toIndex) return;
  BeginUpdate();
  const QString text = Get(fromIndex);
  void* object = GetObject(fromIndex);
  // The insert lands in the shortened list: moving 0 to 2 in a, b, c gives b, c, a.
  Delete(fromIndex);
  InsertObject(toIndex, text, object);
  EndUpdate();
}

int TWideStrings::IndexOf(const QString& text) const {
  for (int i = 0; i < Count(); ++i)
    if (Get(i).compare(text, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString TWideStrings::Text() const {
  QString result;
  // An empty list gives an empty string; strings a and b give a CR LF b CR LF.
  for (int i = 0; i < Count(); ++i) result += Get(i) + QLatin1String("\r\n");
  return result;
}

void TWideStrings::SetText(const QString& value) {
  BeginUpdate();
  Clear();
  auto isBreak = [](QChar c) { return (c.unicode() >= 10 && c.unicode() <= 13) || c == QChar(0x2028) || c == QChar(0x2029); };
  int start = 0;
  const int n = static_cast<int>(value.size());
  int i = 0;
  while (i < n) {
    if (!isBreak(value[i])) {
      ++i;
      continue;
    }
    // A break closes the pending line even when it is empty: a LF LF b gives a, an empty line, and
    // b.
    Add(value.mid(start, i - start));
    if (value[i] == QLatin1Char('\r') && i + 1 < n && value[i + 1] == QLatin1Char('\n')) ++i;
    start = ++i;
  }
  // Only a tail without a final break adds a line, so a CR LF b CR LF gives just a and b.
  if (start < n) Add(value.mid(start));
  EndUpdate();
}

QStringList TWideStrings::ToStringList() const {
  QStringList list;
  for (int i = 0; i < Count(); ++i) list << Get(i);
  return list;
}

// ---------------------------------------------------------------- the combo's items

QString TComboBoxStrings::Get(int index) const { return combo_.itemText(index); }
int TComboBoxStrings::Count() const { return combo_.count(); }
void TComboBoxStrings::Insert(int index, const QString& text) { combo_.insertItem(index, text); }
void TComboBoxStrings::Delete(int index) { combo_.removeItem(index); }

void TComboBoxStrings::Clear() {
  const QString text = combo_.currentText();
  combo_.clear();
  // The current text is saved before the clear and put back into an editable combo's edit line.
  if (combo_.isEditable()) combo_.setEditText(text);
}

void* TComboBoxStrings::GetObject(int index) const { return combo_.itemData(index).value<void*>(); }
void TComboBoxStrings::PutObject(int index, void* object) {
  combo_.setItemData(index, QVariant::fromValue(object));
}

void TComboBoxStrings::BeginUpdate() {
  // Nested brackets only count: updates go off at the first Begin and back on at the matching last
  // End.
  if (updateCount_++ == 0) combo_.setUpdatesEnabled(false);
}

void TComboBoxStrings::EndUpdate() {
  if (--updateCount_ == 0) combo_.setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- combo

TPSGUniComboBox::TPSGUniComboBox(QWidget* parent) : TPSGComboBox(parent) {}

void TPSGUniComboBox::SetText(const QString& value) {
  if (isEditable()) setEditText(value);
  else setCurrentIndex(findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

}  // namespace grid
