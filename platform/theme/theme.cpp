/*
 * Emulates a visual-styles API over QStyle: a process-wide flag stands for the library's presence,
 * and every presence query reports that flag. OpenThemeData returns a handle only while the flag
 * is set and the class list names one of four classes. DrawThemeBackground maps that class, with a
 * part and a state number, to QStyle primitives and flags, drawing with the canvas's painter and
 * the window's style and palette. Closing a handle does nothing beyond freeing it, and
 * DrawThemeEdge ignores part and state and draws the classic edge.
 */
#include "platform/theme/theme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "platform/ui/frames.h"

namespace platform::theme {
namespace {

// A function-local static, so the flag exists before any caller runs and starts false.
bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

// Lower-case, to match the trimmed and lower-cased names OpenThemeData compares.
const QStringList kDrawnClasses = {"button", "combobox", "spin", "edit"};

// A theme opened without a window draws with the application's style.
QStyle* StyleOf(const ThemeData* theme) {
  return theme->window ? theme->window->style() : QApplication::style();
}

// State numbers 1..4 (and 5..8 for checked parts) as style flags.
QStyle::State StateFlags(int state, bool checkable) {
  // Checked states 5..8 fold onto 1..4: state 6, checked and hot, gives base 2 and, being 5 or
  // more, State_On.
  const int base = checkable ? (state - 1) % 4 + 1 : state;
  QStyle::State flags = QStyle::State_None;
  // PBS_DEFAULTED, 5, on a push button matches none of the tested states, so it draws enabled and
  // raised like the normal state.
  if (base != PBS_DISABLED) flags |= QStyle::State_Enabled;
  if (base == PBS_HOT) flags |= QStyle::State_MouseOver;
  if (base == PBS_PRESSED) flags |= QStyle::State_Sunken;
  else flags |= QStyle::State_Raised;
  if (checkable) flags |= state >= CBS_CHECKEDNORMAL ? QStyle::State_On : QStyle::State_Off;
  return flags;
}

}  // namespace

bool ThemeLibraryLoaded() { return Loaded(); }
void SetThemeLibraryLoaded(bool loaded) { Loaded() = loaded; }
bool IsThemeActive() { return Loaded(); }
bool IsAppThemed() { return Loaded(); }

HTHEME OpenThemeData(QWidget* window, const QString& classList) {
  if (!Loaded()) return nullptr;
  // A class list names alternatives separated by ";": the first we draw wins.
  for (const QString& name : classList.split(';')) {
    // "Button; Edit" picks "button"; unknown names are skipped, and a list with none of the four
    // classes gives null.
    const QString trimmed = name.trimmed().toLower();
    if (kDrawnClasses.contains(trimmed)) return std::make_unique<ThemeData>(ThemeData{window, trimmed});
  }
  return nullptr;
}

// The handle is taken by value, so its ThemeData is freed when this returns.
void CloseThemeData(HTHEME) {}

bool DrawThemeBackground(const ThemeData* theme, ui::TCanvas& canvas, int part, int state, const ui::TRect& rect) {
  // A null theme or an empty rectangle draws nothing and reports false.
  if (!theme || rect.IsEmpty()) return false;
  QStyle* style = StyleOf(theme);
  QPainter& painter = canvas.Painter();
  QStyleOptionButton option;
  option.rect = rect.ToQRect();
  option.palette = theme->window ? theme->window->palette() : QApplication::palette();
  // Push buttons become raised command panels; radio and check boxes become indicators whose on or
  // off state comes from the state number.
  if (theme->className == "button") {
    switch (part) {
      case BP_PUSHBUTTON:
        option.state = StateFlags(state, false);
        style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, theme->window);
        return true;
      case BP_RADIOBUTTON:
        option.state = StateFlags(state, true);
        style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, theme->window);
        return true;
      case BP_CHECKBOX:
        option.state = StateFlags(state, true);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, theme->window);
        return true;
      default: return false;
    }
  }
  if (theme->className == "edit") {
    if (part != EP_EDITTEXT) return false;
    QStyleOptionFrame frame;
    frame.rect = option.rect;
    frame.palette = option.palette;
    frame.state = StateFlags(state, false);
    frame.lineWidth = 1;
    style->drawPrimitive(QStyle::PE_FrameLineEdit, &frame, &painter, theme->window);
    return true;
  }
  // The combobox drop-down and the four spin parts draw a tool-button panel with an arrow over it;
  // any other class or part reports false.
  QStyle::PrimitiveElement arrow;
  if (theme->className == "combobox" && part == CP_DROPDOWNBUTTON) arrow = QStyle::PE_IndicatorArrowDown;
  else if (theme->className == "spin" && part == SPNP_UP) arrow = QStyle::PE_IndicatorArrowUp;
  else if (theme->className == "spin" && part == SPNP_DOWN) arrow = QStyle::PE_IndicatorArrowDown;
  else if (theme->className == "spin" && part == SPNP_UPHORZ) arrow = QStyle::PE_IndicatorArrowRight;
  else if (theme->className == "spin" && part == SPNP_DOWNHORZ) arrow = QStyle::PE_IndicatorArrowLeft;
  else return false;
  option.state = StateFlags(state, false);
  style->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, theme->window);
  style->drawPrimitive(arrow, &option, &painter, theme->window);
  return true;
}

bool DrawThemeEdge(const ThemeData* theme, ui::TCanvas& canvas, int, int, ui::TRect& rect, unsigned edge,
                   unsigned flags) {
  if (!theme) return false;
  // Part and state are not used, so the edge looks classic even under a theme.
  ui::DrawEdge(canvas, rect, edge, flags);
  return true;
}

}  // namespace platform::theme
