// The editors of a dialog's fields: a base editor with alignment, margin,
// border and its text read and written as Booleans, numbers or date-times,
// and the text editor that places its text in an inner edit rectangle,
// optionally after a small preview box.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

#include "controls/controldrawing.h"
#include "platform/ui/alignment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursors.h"
#include "platform/ui/customcontrol.h"
#include "platform/ui/datetime.h"

namespace controls {

enum class TBorderStyle { bsNone, bsSingle };

// The screen cursor shown at the left edge of a text editor, where a click
// selects the whole text.
inline constexpr platform::ui::TCursor crReversedArrow = 100;

using TEditEvent = std::function<void(QObject* sender)>;
// The preview box is painted through `canvas`, inside `previewRect`.
using TCustomPreviewDrawEvent =
    std::function<void(QObject* sender, platform::ui::TCanvas& canvas, const platform::ui::TRect& previewRect)>;

class TCellEditor : public QLineEdit {
 public:
  explicit TCellEditor(QWidget* parent = nullptr);

  platform::ui::TAlignment Alignment() const { return alignment_; }
  void SetAlignment(platform::ui::TAlignment value);
  TVerticalAlignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(TVerticalAlignment value);
  int Margin() const { return margin_; }
  void SetMargin(int value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  const platform::ui::TFont& Font() const { return font_; }
  void SetFont(const platform::ui::TFont& value);
  QString Text() const { return text(); }
  void SetText(const QString& value) { setText(value); }

  // Whether typing changes the text.
  virtual bool TextEditable() const;

  // The text read as a value; a text that is no such value raises
  // platform::EConvertError.
  bool AsBoolean() const;
  platform::ui::TDateTime AsDateTime() const;
  double AsFloat() const;
  int AsInteger() const;
  QString AsString() const { return Text(); }
  // The text written from a value; a Boolean as "True" or "False".
  void SetAsBoolean(bool value);
  void SetAsDateTime(platform::ui::TDateTime value);
  void SetAsFloat(double value);
  void SetAsInteger(int value);
  void SetAsString(const QString& value) { SetText(value); }

  virtual void CaretToEnd();
  virtual void Clear();
  virtual void SelectAll();
  // Where the text goes, in client coordinates: one line of the font's
  // height placed by VerticalAlignment inside the margins.
  virtual platform::ui::TRect EditRect() const;

  // The border around the client area: 2 for the sunken edge, 1 for a themed
  // one, 0 without.
  int BorderWidth() const;
  platform::ui::TRect ClientRect() const;

  // Any change of the text, also by program.
  platform::ui::TNotifyEvent OnChange;
  // A change the user typed.
  TEditEvent OnEdit;

 protected:
  // Draws over the client area after the text, in client coordinates.
  virtual void PaintFace(platform::ui::TCanvas& canvas);
  // Places the text in EditRect() again and repaints, as after re-creating
  // the window.
  void ApplyEditRect();
  // A mouse point in client coordinates.
  QPoint ClientPoint(const QPointF& widgetPoint) const;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  platform::ui::TAlignment alignment_ = platform::ui::TAlignment::taLeftJustify;
  TVerticalAlignment verticalAlignment_ = TVerticalAlignment::vaMiddle;
  int margin_ = 0;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  platform::ui::TColor color_ = platform::ui::clWindow;
  platform::ui::TFont font_;
};

class TTextualEditor : public TCellEditor {
 public:
  explicit TTextualEditor(QWidget* parent = nullptr);

  // Select the whole text when the editor takes the focus.
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  bool ReadOnly() const { return isReadOnly(); }
  void SetReadOnly(bool value) { setReadOnly(value); }
  // A 20-pixel box at the left whose content OnCustomPreviewDraw paints;
  // the text moves right of it.
  bool ShowPreview() const { return showPreview_; }
  void SetShowPreview(bool value);

  void CaretToEnd() override;
  void Clear() override;
  void SelectAll() override;
  platform::ui::TRect EditRect() const override;

  TCustomPreviewDrawEvent OnCustomPreviewDraw;

 protected:
  // Paints the preview box's content; fires OnCustomPreviewDraw here.
  virtual void DrawPreview(platform::ui::TCanvas& canvas, const platform::ui::TRect& previewRect);

  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool autoSelect_ = false;
  bool showPreview_ = false;
};

}  // namespace controls
