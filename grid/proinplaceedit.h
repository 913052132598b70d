// The grid's own text editor for the plain, numeric, float, case and
// password kinds: it filters typed characters by the kind, completes from
// the lookup list, validates the text before Enter, Tab or an arrow key
// leaves the cell, puts the saved text back on Esc, and with LineFeedOnEnter
// takes Enter as a line break in the cell.
#pragma once

#include "grid/cellproperties.h"
#include "platform/ui/inplaceedit.h"

namespace grid {

class TProStringGrid;

class TProInplaceEdit : public platform::ui::TInplaceEdit {
 public:
  explicit TProInplaceEdit(TProStringGrid& grid);

  // Right-aligned text.
  bool VAlign() const { return vAlign_; }
  void SetVAlign(bool value) { vAlign_ = value; }
  // 0: the grid's MaxEditLength.
  int LengthLimit() const { return lengthLimit_; }
  void SetLengthLimit(int value) { lengthLimit_ = value; }
  // The limit in force.
  int EffectiveLengthLimit() const;
  // The grid's WordWrap when the edit window was made: the window wraps its
  // lines instead of scrolling sideways.
  bool WordWrap() const { return Style().WordWrap; }

  // The cell's text, colours, font and alignment.
  void UpdateContents() override;

 protected:
  // Multi-line, wrapping with the grid's WordWrap; a password stays on one line.
  void CreateParams(platform::ui::TEditStyle& style) override;
  // A merged cell is edited over its whole block.
  void BoundsChanged() override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  // A drop or a paste of the selection follows the paste rules too.
  void InsertText(const QString& text) override { Paste(text); }

 private:
  // The typed character as the kind takes it; false drops it.
  bool FilterChar(QKeyEvent* e, QString& typed);
  // The text is validated; a refused text is replaced by the cell's current one.
  bool ValidateText();
  // A line break at the caret; Ctrl+Enter also grows the row to show it.
  void InsertLineFeed(bool ctrl);
  void Lookup();
  // The clipboard's text, or `pasted`, goes in by the paste rules: the owner
  // may change or refuse it, the length limit holds and the kind must suit.
  void Paste();
  void Paste(const QString& pasted);
  // With AdvanceAuto, a key typed into a filled mask with the caret at its
  // end moves on as Enter does.
  bool MaskFilledAtEnd() const;

  TProStringGrid& grid_;
  bool vAlign_ = false;
  int lengthLimit_ = 0;
  bool lookupEnabled_ = true;
};

}  // namespace grid
