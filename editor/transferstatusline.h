// The status line of the transfer dialogs: a wrapped label that asks the
// layout for room enough for every text it is to show, not only the one it
// shows now. A dialog sized by it keeps its size from state to state, so a
// transfer never waits on the window manager to grow the window before its
// words and its button can be seen.
#pragma once

#include <QLabel>
#include <QStringList>

namespace editor {

class TransferStatusLine : public QLabel {
 public:
  explicit TransferStatusLine(QWidget* parent = nullptr);

  // The texts the line will show besides its current one; the room asked
  // for is that of the widest and tallest of them at the line's width.
  void SetTextsToShow(const QStringList& texts);

  QSize minimumSizeHint() const override;
  // Also while the line is empty: its room depends on its width all the same.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 private:
  // Lays out text as this label would, to measure it.
  QLabel& Measure(const QString& text) const;

  QStringList texts_;
  mutable QLabel measure_;
};

}  // namespace editor
