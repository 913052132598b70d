// TProEdit, the enhanced single-line edit of the dialogs: a value between a
// fixed prefix and suffix, a key filter per kind of value (numbers, money,
// hex, case rules, ranges, chosen characters), sign toggling, a limit on the
// digits before the decimal separator, Esc to undo the changes made since
// the edit took the focus, an auto-complete list with a history, storage of
// the text in an INI file or the per-user key store, focus, error and
// modified colours, clickable links, clipboard events and dragging of text.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>

#include "controls/enhancededit/edittext.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color.h"
#include "platform/ui/customcontrol.h"
#include "platform/ui/formatsettings.h"



namespace controls {

enum class TProEditType {
  etString,
  etNumeric,
  etFloat,
  etUppercase,
  etMixedCase,
  etLowerCase,
  etPassword,
  etMoney,
  etRange,
  etHex,
  etAlphaNumeric,
  etValidChars
};
enum class TEditAlign { eaLeft, eaRight, eaDefault, eaCenter };
enum class TPersistenceLocation { plInifile, plRegistry };
enum class TLabelPosition {
  lpLeftTop,
  lpLeftCenter,
  lpLeftBottom,
  lpTopLeft,
  lpBottomLeft,
  lpLeftTopLeft,
  lpLeftCenterLeft,
  lpLeftBottomLeft,
  lpTopCenter,
  lpBottomCenter
};

class TListHintWindow;
class TEditDropTarget;

// The auto-complete list: entries shown (DisplayList) and, at the same
// index, the value an entry puts into the edit (ValueList, optional).
struct TLookupSettings {
  QStringList DisplayList;
  QStringList ValueList;
  int DisplayCount = 4;  // rows visible at once
  platform::ui::TColor Color = platform::ui::clWindow;
  bool Enabled = false;
  int NumChars = 2;  // characters typed before the list shows
  bool CaseSensitive = false;
  bool History = false;  // values the user leaves the edit with join DisplayList
  bool Multi = false;    // several values separated by Separator
  QString Separator = QStringLiteral(";");
};

// Where the edit keeps its text between runs. Key is the INI file name (a
// relative name lives in the application's configuration directory) or the
// key path in the per-user key store; Section is the section or sub-key.
struct TPersistence {
  bool Enable = false;
  QString Key;
  QString Section;
  TPersistenceLocation Location = TPersistenceLocation::plInifile;
};

using TProEditKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
using TLookupSelectEvent = std::function<void(QObject* sender, QString& value)>;
using TLookupIndexSelectEvent = std::function<void(QObject* sender, int index, QString& value)>;
using TURLClickEvent = std::function<void(QObject* sender, const QString& url, bool& defaultAction)>;
using TClipboardEvent = std::function<void(QObject* sender, const QString& text, bool& allow)>;
using TValueValidateEvent = std::function<void(QObject* sender, const QString& value, bool& isValid)>;

class TProEdit : public QLineEdit {
 public:
  explicit TProEdit(QWidget* parent = nullptr);
  ~TProEdit() override;

  // ------------------------------------------------------------ the value
  // The value: the window text less Prefix and Suffix.
  QString Text() const;
  // An empty value of a number kind becomes "0" (see EmptyIsZero); with a
  // Precision, float and money values are formatted; hex is upper-cased. The
  // window text becomes Prefix + value + Suffix and the edit is no longer
  // modified.
  void SetText(const QString& value);
  // The value as a number (thousand separators ignored); 0 when no number.
  double FloatValue() const;
  // Writes a number in the form the edit's kind accepts; marks it modified.
  void SetFloatValue(double value);
  void SetIntValue(int value);

  // The line edit's own writers would skip the rules above (and its length
  // limit cuts written texts): SetText and SetMaxLength stand in for them.
  void setText(const QString&) = delete;
  void setMaxLength(int) = delete;

  // Most characters the user can bring into the window text by typing,
  // pasting or dropping; 0 = no limit. Unlike QLineEdit::setMaxLength it
  // never cuts a text the program writes (a read-only field shows its whole
  // value).
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int value) { maxLength_ = std::max(value, 0); }
  // Whether `added` more characters, replacing the selection, stay within
  // MaxLength.
  bool RoomFor(int added) const;

  TProEditType EditType() const { return editType_; }
  // A value the new kind cannot hold becomes zero.
  void SetEditType(TProEditType value);
  const QString& Prefix() const { return prefix_; }
  void SetPrefix(const QString& value);
  const QString& Suffix() const { return suffix_; }
  void SetSuffix(const QString& value);
  int Precision() const { return precision_; }
  // Re-formats a float or money value with the new number of decimals.
  void SetPrecision(int value);
  // Most digits before the decimal separator; 0 = no limit.
  int LengthLimit() const { return lengthLimit_; }
  void SetLengthLimit(int value) { lengthLimit_ = value; }
  bool TabOnFullLength() const { return tabOnFullLength_; }
  void SetTabOnFullLength(bool value) { tabOnFullLength_ = value; }
  // Number kinds take "-" (as a sign toggle) only when signed.
  bool Signed() const { return signed_; }
  void SetSigned(bool value) { signed_ = value; }
  bool AutoThousandSeparator() const { return autoThousandSeparator_; }
  void SetAutoThousandSeparator(bool value);
  // The keypad's "." types the decimal separator.
  bool ExcelStyleDecimalSeparator() const { return excelStyleDecimalSeparator_; }
  void SetExcelStyleDecimalSeparator(bool value) { excelStyleDecimalSeparator_ = value; }
  const QString& ValidChars() const { return validChars_; }
  void SetValidChars(const QString& value) { validChars_ = value; }
  // Whether an empty number value stands for zero: the Text writer and the
  // focus leaving the edit then put "0" in its place. Off, an emptied edit
  // stays empty, for a form that must tell a cleared field from a zero.
  bool EmptyIsZero() const { return emptyIsZero_; }
  void SetEmptyIsZero(bool value) { emptyIsZero_ = value; }
  // Esc brings back the text the edit had when it took the focus.
  bool CanUndo() const { return canUndo_; }
  // Refused (stays false) for password edits.
  void SetCanUndo(bool value);
  // Enter moves the focus on like Tab.
  bool ReturnIsTab() const { return returnIsTab_; }
  void SetReturnIsTab(bool value) { returnIsTab_ = value; }
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool value) { autoSelect_ = value; }
  TEditAlign EditAlign() const { return editAlign_; }
  void SetEditAlign(TEditAlign value);
  // Replaces EditAlign while the edit has the focus, unless eaDefault.
  TEditAlign FocusAlign() const { return focusAlign_; }
  void SetFocusAlign(TEditAlign value) { focusAlign_ = value; }
  int FocusWidthInc() const { return focusWidthInc_; }
  void SetFocusWidthInc(int value) { focusWidthInc_ = value; }
  // The separators the edit reads and writes numbers with (the user's).
  const platform::ui::TFormatSettings& FormatSettings() const { return format_; }
  void SetFormatSettings(const platform::ui::TFormatSettings& value) { format_ = value; }

  // Ignored for a read-only edit; with ShowModified the font takes
  // ModifiedColor while modified.
  void SetModified(bool value);
  bool IsModified() const { return isModified_; }

  // ------------------------------------------------------------ colours
  platform::ui::TColor Color() const { return color_; }
  void SetColor(platform::ui::TColor value);
  platform::ui::TColor FontColor() const { return fontColor_; }
  void SetFontColor(platform::ui::TColor value);
  platform::ui::TColor FocusColor() const { return focusColor_; }
  void SetFocusColor(platform::ui::TColor value) { focusColor_ = value; }
  platform::ui::TColor FocusFontColor() const { return focusFontColor_; }
  void SetFocusFontColor(platform::ui::TColor value) { focusFontColor_ = value; }
  platform::ui::TColor ModifiedColor() const { return modifiedColor_; }
  void SetModifiedColor(platform::ui::TColor value) { modifiedColor_ = value; }
  bool ShowModified() const { return showModified_; }
  void SetShowModified(bool value) { showModified_ = value; }
  platform::ui::TColor ErrorColor() const { return errorColor_; }
  void SetErrorColor(platform::ui::TColor value) { errorColor_ = value; }
  platform::ui::TColor ErrorFontColor() const { return errorFontColor_; }
  void SetErrorFontColor(platform::ui::TColor value) { errorFontColor_ = value; }
  // Validates after every change of the text and shows the error colours
  // while the value is not valid.
  bool ShowError() const { return showError_; }
  void SetShowError(bool value);
  platform::ui::TColor DisabledColor() const { return disabledColor_; }
  // The background while the edit is disabled.
  void SetDisabledColor(platform::ui::TColor value);
  // Grey text shown while the edit is empty and not focused.
  const QString& EmptyText() const { return emptyText_; }
  void SetEmptyText(const QString& value);
  platform::ui::TColor URLColor() const { return urlColor_; }
  void SetURLColor(platform::ui::TColor value);
  // Shows a link text underlined in URLColor; a click on the focused edit
  // opens it (web and mail links only).
  bool ShowURL() const { return showURL_; }
  void SetShowURL(bool value);
  // Whether the text reads as a link: "://", an "@" after the first
  // character, or a leading "www.".
  bool IsURL() const;

  // Runs the value validation (OnValueValidate) once; re-entered calls
  // answer true.
  bool Validate();

  // ------------------------------------------------------------ borders and marks
  // A flat edit draws a line under its text (a whole outline with
  // SoftBorder) in FlatLineColor instead of the sunken frame.
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  platform::ui::TColor FlatLineColor() const { return flatLineColor_; }
  void SetFlatLineColor(platform::ui::TColor value);
  bool FlatParentColor() const { return flatParentColor_; }
  void SetFlatParentColor(bool value);
  bool SoftBorder() const { return softBorder_; }
  void SetSoftBorder(bool value);
  // A border drawn while the edit has the focus or the mouse is over it.
  bool FocusBorder() const { return focusBorder_; }
  void SetFocusBorder(bool value);
  // The parent shows through the edit's background.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  // A red zig-zag under ErrorMarkerLen characters of the value from
  // ErrorMarkerPos, shown while the edit is not focused.
  int ErrorMarkerPos() const { return errorMarkerPos_; }
  void SetErrorMarkerPos(int value);
  int ErrorMarkerLen() const { return errorMarkerLen_; }
  void SetErrorMarkerLen(int value);
  // The edit takes the focus when the mouse enters it.
  bool AutoFocus() const { return autoFocus_; }
  void SetAutoFocus(bool value) { autoFocus_ = value; }
  // A text wider than the edit shows whole in the edit's tooltip.
  bool HintShowLargeText() const { return hintShowLargeText_; }
  void SetHintShowLargeText(bool value) { hintShowLargeText_ = value; }
  // "2.6.2.1"; the packed number has one part per byte, most significant first.
  QString Version() const;
  int GetVersionNr() const;

  // ------------------------------------------------------------ label
  // The caption beside the edit; created with the first caption, in the
  // edit's parent.
  const QString& LabelCaption() const { return labelCaption_; }
  void SetLabelCaption(const QString& value);
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition value);
  int LabelMargin() const { return labelMargin_; }
  void SetLabelMargin(int value);
  bool LabelTransparent() const { return labelTransparent_; }
  void SetLabelTransparent(bool value);
  const platform::ui::TFont& LabelFont() const { return labelFont_; }
  void SetLabelFont(const platform::ui::TFont& value);
  // The label stays enabled while the edit is disabled.
  bool LabelAlwaysEnabled() const { return labelAlwaysEnabled_; }
  void SetLabelAlwaysEnabled(bool value);
  // The label turns bold while the edit has the focus.
  bool FocusLabel() const { return focusLabel_; }
  void SetFocusLabel(bool value) { focusLabel_ = value; }
  // The label, or null before the first caption.
  QLabel* EditLabel() const { return label_; }

  // ------------------------------------------------------------ lookup
  TLookupSettings& Lookup() { return lookup_; }
  const TLookupSettings& Lookup() const { return lookup_; }
  // Fills, places and shows or hides the list for the text before the caret.
  void UpdateLookup();
  bool LookupVisible() const;
  // The list window; created with the edit.
  // Made when first needed: most edits never look anything up.
  TListHintWindow& LookupWindow();
  // Takes the highlighted entry of the open list into the edit.
  void TakeLookupItem();

  // ------------------------------------------------------------ persistence
  TPersistence& Persistence() { return persistence_; }
  const TPersistence& Persistence() const { return persistence_; }
  // Reads the text (and with a lookup history the list) from the store; a
  // stored text the edit would not accept is left out. Nothing without
  // Persistence.Enable.
  void LoadPersist();
  // Writes them; returns 0 or the errno of the first failed write.
  int SavePersist();
  // The form has set the edit up: reads the stored text.
  void Loaded();

  // ------------------------------------------------------------ clipboard
  // Copies or cuts the selected part of the value when OnClipboardCopy /
  // OnClipboardCut allow it.
  void CopyToClipboard();
  void CutToClipboard();
  // Puts the clipboard text in place of the selection when the edit's kind
  // accepts the result (case kinds convert it); nothing while read-only.
  void PasteFromClipboard();
  // Removes the selected part of the value (never the prefix or suffix).
  void DeleteSelection();
  // Whether `value` is one the edit's kind accepts as a whole; case kinds
  // convert it in place.
  bool AcceptsValue(QString& value) const;

  // ------------------------------------------------------------ drag and drop
  // Dragging the selected text out of the edit.
  bool OleDropSource() const { return oleDropSource_; }
  void SetOleDropSource(bool value) { oleDropSource_ = value; }
  // Taking text dropped on the edit.
  bool OleDropTarget() const { return oleDropTarget_ != nullptr; }
  void SetOleDropTarget(bool value);
  // Shows (at a character position of the window text) or hides (-1) the
  // caret that marks where a drop would land.
  void SetDropCaret(int position);
  int DropCaret() const { return dropCaret_; }
  // Whether the drag in progress started in this edit.
  bool DragStartedHere() const;

  // ------------------------------------------------------------ events
  TProEditKeyPressEvent OnKeyPress;
  TLookupSelectEvent OnLookupSelect;
  TLookupIndexSelectEvent OnLookupIndexSelect;
  TURLClickEvent OnURLClick;
  TClipboardEvent OnClipboardCopy;
  TClipboardEvent OnClipboardCut;
  TClipboardEvent OnClipboardPaste;
  TValueValidateEvent OnValueValidate;
  platform::ui::TNotifyEvent OnLabelClick;
  platform::ui::TNotifyEvent OnLabelDblClick;

 protected:
  // Fires OnValueValidate with the text.
  virtual void ValueValidate(const QString& value, bool& isValid);

  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dragLeaveEvent(QDragLeaveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;

 private:
  // Key handling, in the order the keys are judged.
  bool KeyDown(QKeyEvent* e);
  bool KeyPress(QChar& ch, bool keypad, bool ctrl);
  bool TypeRule(QChar& ch, bool ctrl);
  bool FloatRule(QChar& ch);
  void AfterKey();
  void KeepCaretOnValue();
  void ToggleSign();
  // Whether Esc has changes of the edit to take back.
  bool TakesEscape() const;
  void EscapeKey();
  void ThousandReformat();
  bool DecimalPartFull() const;

  void SetWindowValue(const QString& value);
  int ValueCaret() const;  // caret less the prefix
  // Where the caret before `position` of the window text is drawn.
  int CharX(int position) const;
  void ApplyAlignment(TEditAlign align);
  void ApplyColors();
  void ApplyFrame();
  void PositionLabel();
  void SetLabelBold(bool bold);
  void PaintMarks(QPainter& painter);
  void UpdateLargeTextHint();
  void TextChanged();
  void FocusLeft();
  void AddHistory();
  void SelectValue();
  QString ValueSelection() const;

  int maxLength_ = 0;
  TProEditType editType_ = TProEditType::etString;
  QString prefix_;
  QString suffix_;
  int precision_ = 0;
  int lengthLimit_ = 0;
  bool tabOnFullLength_ = false;
  bool signed_ = false;
  bool autoThousandSeparator_ = true;
  bool excelStyleDecimalSeparator_ = false;
  QString validChars_;
  bool emptyIsZero_ = true;
  bool canUndo_ = true;
  bool returnIsTab_ = false;
  bool autoSelect_ = true;
  TEditAlign editAlign_ = TEditAlign::eaLeft;
  TEditAlign focusAlign_ = TEditAlign::eaDefault;
  int focusWidthInc_ = 0;
  platform::ui::TFormatSettings format_;

  platform::ui::TColor color_ = platform::ui::clWindow;
  platform::ui::TColor fontColor_ = platform::ui::clWindowText;
  platform::ui::TColor focusColor_ = platform::ui::clWindow;
  platform::ui::TColor focusFontColor_ = platform::ui::clWindowText;
  platform::ui::TColor modifiedColor_ = platform::ui::clHighlight;
  platform::ui::TColor errorColor_ = platform::ui::clRed;
  platform::ui::TColor errorFontColor_ = platform::ui::clWhite;
  platform::ui::TColor disabledColor_ = platform::ui::clSilver;
  platform::ui::TColor urlColor_ = platform::ui::clBlue;
  bool showModified_ = false;
  bool showError_ = false;
  bool showURL_ = false;
  bool urlLook_ = false;
  bool errorState_ = false;
  bool validating_ = false;
  QString emptyText_;
  bool flat_ = false;
  platform::ui::TColor flatLineColor_ = platform::ui::clBlack;
  bool flatParentColor_ = true;
  bool softBorder_ = false;
  bool focusBorder_ = false;
  bool transparent_ = false;
  int errorMarkerPos_ = 0;
  int errorMarkerLen_ = 0;
  bool autoFocus_ = false;
  bool hintShowLargeText_ = false;
  bool hot_ = false;

  QString labelCaption_;
  TLabelPosition labelPosition_ = TLabelPosition::lpLeftTop;
  int labelMargin_ = 4;
  bool labelTransparent_ = false;
  platform::ui::TFont labelFont_;
  bool labelAlwaysEnabled_ = false;
  bool focusLabel_ = false;
  QPointer<QLabel> label_;  // a child of the edit's parent

  QString entryText_;
  bool isModified_ = false;
  bool focused_ = false;

  TLookupSettings lookup_;
  TListHintWindow* lookupWindow_ = nullptr;  // a child window of the edit, once made
  TPersistence persistence_;

  bool oleDropSource_ = false;
  std::unique_ptr<TEditDropTarget> oleDropTarget_;
  int dropCaret_ = -1;
  bool dragPressed_ = false;
  QPoint dragPressPoint_;
};

}  // namespace controls
