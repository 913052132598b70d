// Unicode text editing for the grid: a list of wide strings with objects,
// an edit and a flat combo whose texts are UTF-16 throughout. Qt's controls
// already keep UTF-16, so the edit and the combo carry no conversions; the
// list keeps the operations the grid's editors use on their items.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "grid/flatcombo.h"

namespace grid {

// An abstract list of wide strings, each with an object reference. The
// storing operations are left to the derived class; the rest is built on them.
class TWideStrings {
 public:
  virtual ~TWideStrings() = default;

  virtual QString Get(int index) const = 0;
  virtual int Count() const = 0;
  virtual void Insert(int index, const QString& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void* GetObject(int index) const = 0;
  virtual void PutObject(int index, void* object) = 0;
  // The update bracket around a batch of changes.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

  QString operator[](int index) const { return Get(index); }
  // Inserts at the end; the new position.
  int Add(const QString& text);
  int AddObject(const QString& text, void* object);
  void AddStrings(const QStringList& strings);
  void AddStrings(const TWideStrings& strings);
  void InsertObject(int index, const QString& text, void* object);
  // Replaces the string and keeps its object.
  void Put(int index, const QString& text);
  void Exchange(int index1, int index2);
  void Move(int fromIndex, int toIndex);
  // The first position whose string equals `text` ignoring case; -1 when none.
  int IndexOf(const QString& text) const;
  // Every string followed by CR LF.
  QString Text() const;
  // One string per line; a line ends at LF, VT, FF, CR, U+2028 or U+2029,
  // CR LF counting as one break.
  void SetText(const QString& value);
  QStringList ToStringList() const;
};

// The combo's items as a wide list, stored in the combo itself.
class TComboBoxStrings : public TWideStrings {
 public:
  explicit TComboBoxStrings(QComboBox& combo) : combo_(combo) {}

  QString Get(int index) const override;
  int Count() const override;
  void Insert(int index, const QString& text) override;
  void Delete(int index) override;
  // Empties the list and keeps the combo's edit text.
  void Clear() override;
  void* GetObject(int index) const override;
  void PutObject(int index, void* object) override;
  void BeginUpdate() override;
  void EndUpdate() override;

 private:
  QComboBox& combo_;
  int updateCount_ = 0;
};

class TPsgUniEdit : public QLineEdit {
 public:
  explicit TPsgUniEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
  QString Text() const { return text(); }
  void SetText(const QString& value) { setText(value); }
};

class TPSGUniComboBox : public TPSGComboBox {
 public:
  explicit TPSGUniComboBox(QWidget* parent = nullptr);

  TWideStrings& Items() { return items_; }
  QString Text() const { return currentText(); }
  void SetText(const QString& value);

 private:
  TComboBoxStrings items_{*this};
};

}  // namespace grid
