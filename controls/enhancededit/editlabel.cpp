// The caption label of TProEdit: created with the first caption in the
// edit's parent, kept beside the edit as it moves, and shown, enabled and
// emboldened with it.
#include <QLabel>
#include <QMouseEvent>

#include "controls/enhancededit/enhancededit.h"
#include "platform/ui/eventexception.h"

namespace controls {
namespace {

// A label whose clicks reach the edit's label events.
class TEditLabel : public QLabel {
 public:
  // setBuddy sends the label's mnemonic shortcut to the edit. The label is a child of the edit's
  // parent, not of the edit, so it can sit outside the edit's rectangle.
  TEditLabel(TProEdit& edit, QWidget* parent) : QLabel(parent), edit_(edit) { setBuddy(&edit); }

 protected:
  // The base handling runs first. Only a left-button release fires OnLabelClick, and the hook runs
  // inside GuardEventHandler, as the edit's own handlers do. A left double click also delivers
  // release events, so OnLabelClick fires for those too.
  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    platform::ui::GuardEventHandler([&] {
      if (e->button() == Qt::LeftButton && edit_.OnLabelClick) edit_.OnLabelClick(&edit_);
    });
  }
  // Unlike the click hook, any button fires OnLabelDblClick.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLabel::mouseDoubleClickEvent(e);
    platform::ui::GuardEventHandler([&] {
      if (edit_.OnLabelDblClick) edit_.OnLabelDblClick(&edit_);
    });
  }

 private:
  // The edit whose hooks the label fires; the label keeps no other state.
  TProEdit& edit_;
};

}  // namespace

// The caption is always stored, but the label is built only when this runs while the edit has a
// parent. Loaded and the other label setters only place a label that already exists, so a caption
// set earlier appears only after a later call here.
void TProEdit::SetLabelCaption(const QString& value) {
  labelCaption_ = value;
  if (!label_) {
    if (!parentWidget()) return;  // placed once the edit has a parent
    label_ = new TEditLabel(*this, parentWidget());
  }
  label_->setText(value);
  PositionLabel();
}

// Each label setter stores its value and lets PositionLabel apply it. With no label yet, the value
// waits until SetLabelCaption builds the label and places it.
void TProEdit::SetLabelPosition(TLabelPosition value) {
  labelPosition_ = value;
  PositionLabel();
}

void TProEdit::SetLabelMargin(int value) {
  labelMargin_ = value;
  PositionLabel();
}

void TProEdit::SetLabelTransparent(bool value) {
  labelTransparent_ = value;
  PositionLabel();
}

void TProEdit::SetLabelFont(const platform::ui::TFont& value) {
  labelFont_ = value;
  PositionLabel();
}

void TProEdit::SetLabelAlwaysEnabled(bool value) {
  labelAlwaysEnabled_ = value;
  if (label_) label_->setEnabled(value || isEnabled());
}

void TProEdit::SetLabelBold(bool bold) {
  if (!label_) return;
  QFont font = label_->font();
  // A label font that is bold on its own stays bold when the focus emphasis is taken off.
  // PositionLabel sets labelFont_ again, which also drops a focus bold.
  font.setBold(bold || labelFont_.Style.Contains(platform::ui::TFontStyle::fsBold));
  label_->setFont(font);
}

void TProEdit::PositionLabel() {
  if (!label_) return;
  label_->setFont(labelFont_.ToQFont());
  QPalette pal = label_->palette();
  pal.setColor(QPalette::WindowText, platform::ui::ToQColor(labelFont_.Color));
  label_->setPalette(pal);
  label_->setAutoFillBackground(!labelTransparent_);
  // The width and height read below must fit the new font and text, so the label is sized first.
  label_->adjustSize();
  const int textWidth = label_->fontMetrics().horizontalAdvance(labelCaption_);
  const int m = labelMargin_;
  const QRect e = geometry();
  const int lh = label_->height();
  const int lw = label_->width();
  // Left-side positions end the caption's text width plus the margin before the edit: edit left
  // 100, text width 40 and margin 4 give x 56.
  const int leftOfEdit = e.left() - textWidth - m;
  // An edit with top 10 and height 24, and a label 16 high, give 10 + (24 - 16) / 2 = 14.
  const int centerTop = e.top() + (e.height() - lh) / 2;
  const int bottomTop = e.top() + e.height() - lh;
  const int above = e.top() - lh - m;
  const int below = e.top() + e.height() + m;
  const int centerLeft = e.left() + (e.width() - lw) / 2;
  QPoint at;
  switch (labelPosition_) {
    case TLabelPosition::lpLeftTop: at = {leftOfEdit, e.top()}; break;
    case TLabelPosition::lpLeftCenter: at = {leftOfEdit, centerTop}; break;
    case TLabelPosition::lpLeftBottom: at = {leftOfEdit, bottomTop}; break;
    case TLabelPosition::lpTopLeft: at = {e.left(), above}; break;
    case TLabelPosition::lpBottomLeft: at = {e.left(), below}; break;
    // These three put the label's left edge the margin to the left of the edit's left edge, rather
    // than ending the label there.
    case TLabelPosition::lpLeftTopLeft: at = {e.left() - m, e.top()}; break;
    case TLabelPosition::lpLeftCenterLeft: at = {e.left() - m, centerTop}; break;
    case TLabelPosition::lpLeftBottomLeft: at = {e.left() - m, bottomTop}; break;
    case TLabelPosition::lpTopCenter: at = {centerLeft, above}; break;
    case TLabelPosition::lpBottomCenter: at = {centerLeft, below}; break;
  }
  label_->move(at);
  // The label copies the edit's own hidden state and uses the same enabled rule as
  // SetLabelAlwaysEnabled.
  label_->setVisible(!isHidden());
  label_->setEnabled(labelAlwaysEnabled_ || isEnabled());
}

void TProEdit::moveEvent(QMoveEvent* e) {
  QLineEdit::moveEvent(e);
  PositionLabel();
}

void TProEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  PositionLabel();
  // A new width can change whether the text overflows, so the tooltip hint is checked again.
  UpdateLargeTextHint();
}

void TProEdit::showEvent(QShowEvent* e) {
  QLineEdit::showEvent(e);
  if (label_) label_->setVisible(true);
}

void TProEdit::hideEvent(QHideEvent* e) {
  QLineEdit::hideEvent(e);
  // A hide event also arrives when an ancestor hides. isHidden is true only when the edit itself
  // was hidden, so only that case hides the label.
  if (label_ && isHidden()) label_->setVisible(false);
}

}  // namespace controls
