// A small top-most caption box that takes no input: the grid shows it over a
// cell, for instance while a column is dragged.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/ui/color.h"

namespace grid {

class TPopupButton : public QWidget {
 public:
  explicit TPopupButton(QWidget* owner = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  platform::ui::TColor Color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  bool flat_ = false;
  platform::ui::TColor color_ = 0xFFF4EA;
};

}  // namespace grid
