#include "editor/transferstatusline.h"

#include <algorithm>

namespace editor {

TransferStatusLine::TransferStatusLine(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  measure_.setWordWrap(true);
}

void TransferStatusLine::SetTextsToShow(const QStringList& texts) {
  texts_ = texts;
  // Every widget up to the window asks its layout again: one that has not
  // been laid out yet would keep the room it measured before.
  for (QWidget* widget = this; widget && !widget->isWindow(); widget = widget->parentWidget())
    widget->updateGeometry();
}

QLabel& TransferStatusLine::Measure(const QString& text) const {
  measure_.setFont(font());
  measure_.setContentsMargins(contentsMargins());
  measure_.setText(text);
  return measure_;
}

QSize TransferStatusLine::minimumSizeHint() const {
  QSize room = QLabel::minimumSizeHint();
  for (const QString& text : texts_) room = room.expandedTo(Measure(text).minimumSizeHint());
  return room;
}

int TransferStatusLine::heightForWidth(int width) const {
  int height = QLabel::heightForWidth(width);
  for (const QString& text : texts_) height = std::max(height, Measure(text).heightForWidth(width));
  return height;
}

}  // namespace editor
