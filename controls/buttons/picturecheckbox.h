// TEwCheckBox: the check box drawn from small pictures: a box chosen by the
// Flat and Round options and the enabled state and, when checked, a mark
// chosen by Glyph, greyed while the box is disabled.
// It has an optional bevel, a transparent background, a hot text colour
// while the pointer is over it, and mouse enter and exit events. Writing
// Checked from code never fires OnClick; Space turns the box over and
// clicks it, as the mouse does. The arrow keys move the focus only within
// the box's group (CheckBoxGroup); a box alone keeps it.
#pragma once

#include <QString>

#include "platform/ui/canvas.h"
#include "platform/ui/customcontrol.h"

namespace controls {

// Which side the box is on: taRightJustify puts it left of the caption,
// taLeftJustify right of it.
enum class TLeft { taRightJustify, taLeftJustify };
enum class TMargine { bmNone, bmLowered, bmRaised };
namespace picturecheckbox {
enum class TImageType { igCheck, igCross, igRound };
}

using TOnMouseOverEvent = std::function<void(QObject* sender)>;
using TOnMouseOutEvent = std::function<void(QObject* sender)>;

class TEwCheckBox : public platform::ui::TCustomControl {
 public:
  explicit TEwCheckBox(QWidget* parent = nullptr);

  // The caption's colour while the pointer is over a Hot box; also the
  // highlight of a disabled caption.
  platform::ui::TColor HotColor() const { return hotColor_; }
  void SetHotColor(platform::ui::TColor value);
  // Frame the caption while the box has the focus. Focus from the keyboard
  // (Tab, Shift+Tab, the accelerator) or from its window opening is framed
  // in any case, so that a keyboard user sees where it is; a click on the
  // box takes that frame away.
  bool ShowFocused() const { return showFocused_; }
  void SetShowFocused(bool value) { showFocused_ = value; }
  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  bool Round() const { return round_; }
  void SetRound(bool value);
  // Show what lies behind the box instead of its own colour and bevel.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool Checked() const { return checked_; }
  // Stores the value and repaints; fires no OnClick.
  void SetChecked(bool value);
  // Track the pointer and show HotColor while it is over the box.
  bool Hot() const { return hot_; }
  void SetHot(bool value);
  picturecheckbox::TImageType Glyph() const { return glyph_; }
  void SetGlyph(picturecheckbox::TImageType value);
  TMargine Style() const { return style_; }
  void SetStyle(TMargine value);
  TLeft Alignment() const { return alignment_; }
  void SetAlignment(TLeft value);
  // "&" marks the accelerator character. A caption too wide for the box
  // shows shortened in its middle, and the box's hint shows it whole.
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& value);
  const platform::ui::TFont& Font() const { return font_; }
  void SetFont(const platform::ui::TFont& value);

  TOnMouseOverEvent OnMouseEnter;
  TOnMouseOutEvent OnMouseExit;

 protected:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) override;

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The caption's width beside the box.
  int CaptionRoom() const;
  // The caption as drawn: whole when it fits beside the box, else
  // shortened in its middle.
  QString ShownCaption() const;
  // A shortened caption gives the box a hint with the whole caption.
  void UpdateCutHint();
  QString BoxPicture() const;
  QString MarkPicture() const;
  // `greyed` draws the picture's ink in the shadow colour.
  void DrawPicture(platform::ui::TCanvas& canvas, const QString& name, const platform::ui::TRect& inner,
                   bool greyed = false);
  void GrabAccelerator();

  platform::ui::TColor hotColor_ = platform::ui::clHighlight;
  bool showFocused_ = true;
  platform::ui::TColor color_ = platform::ui::clBtnFace;
  bool flat_ = false;
  bool round_ = false;
  bool transparent_ = false;
  bool hotState_ = false;  // the pointer is over the box (kept only while Hot)
  bool checked_ = false;
  bool hot_ = false;
  picturecheckbox::TImageType glyph_ = picturecheckbox::TImageType::igCheck;
  TMargine style_ = TMargine::bmNone;
  TLeft alignment_ = TLeft::taRightJustify;
  QString caption_;
  platform::ui::TFont font_;
  int acceleratorId_ = 0;  // 0: no accelerator grabbed
  bool keyboardFocus_ = false;  // the focus last came other than by a click
};

}  // namespace controls
