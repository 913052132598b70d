// The base of cell text checkers: after an edit the grid asks its checker to
// correct the text and to mark errors in it. The base leaves the text as it
// is; a checker of the application overrides the two operations.
#pragma once

#include <QObject>
#include <QString>

namespace grid {

class TProStringGridCheck : public QObject {
 public:
  explicit TProStringGridCheck(QObject* owner = nullptr) : QObject(owner) {}

  bool GotoCell = false;
  bool AutoCorrect = false;
  bool AutoMarkError = false;
  bool UseCorrect = false;
  bool UseMarkError = false;

  // The text with its errors marked (the base: unchanged).
  virtual QString MarkError(int col, int row, const QString& text);
  // The corrected text (the base: unchanged).
  virtual QString Correct(int col, int row, const QString& text);
};

}  // namespace grid
