// The editors the grid opens over an EDIT or COMBO control drawn in an HTML
// cell. Each ends the control edit when it loses the focus or takes Enter;
// the grid then writes the value back into the cell's markup. The grid makes
// one of each on demand and owns it.
#pragma once

#include <QLineEdit>

#include "grid/flatcombo.h"

namespace grid {

class TProStringGrid;

class TControlEdit : public QLineEdit {
 public:
  explicit TControlEdit(TProStringGrid& grid);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
};

class TControlCombo : public TPSGComboBox {
 public:
  explicit TControlCombo(TProStringGrid& grid);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TProStringGrid& grid_;
};

}  // namespace grid
