/*
 * Turns the source of an inline picture into an image scaled to the canvas's DPI, and draws the
 * form controls that sit inside a line of mini-HTML text. A source is matched by its form: an
 * "IDX:" index into an image list, an "SSYS:" or "LSYS:" shell icon, a bare name looked up in a
 * container, or a location with "://" loaded once into a picture cache. Each control type draws a
 * box, check mark or button face, themed when visual styles are active and the classic way
 * otherwise. The value is written with single-line, ellipsis-ended text. The caller's font and
 * brush are restored afterwards.
 */
#include "grid/htmlinline.h"

#include "grid/picturecontainer.h"
#include "grid/themebinding.h"
#include "platform/exception/exception.h"
#include "platform/ui/drawtext.h"
#include "platform/ui/frames.h"
#include "platform/ui/shellicon.h"

namespace grid {
namespace {

using namespace platform::ui;
namespace theme = platform::theme;

constexpr int kBoxPadding = 6;       // an edit box is the text height plus this
constexpr int kComboHeight = 25;
constexpr int kDropButtonWidth = 16;
constexpr int kCheckSize = 13;
constexpr int kTextGap = 3;          // between a check box and its text
// Text is one line, centred vertically, with "&" shown as written and an ellipsis when it does not
// fit.
constexpr unsigned kValueFlags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

// A null or empty picture gives a result whose Found() is false. Framed is set when the picture
// has more than one frame.
TInlinePicture FromPicture(TCanvas& canvas, THTMLPicture* picture) {
  if (!picture || picture->Empty()) return {};
  return {picture->Image(), ScaleToDevice(canvas, picture->Width()), ScaleToDevice(canvas, picture->Height()),
          picture->FrameCount() > 1};
}

TInlinePicture FromImage(TCanvas& canvas, const QImage& image, int width, int height) {
  if (image.isNull()) return {};
  return {image, ScaleToDevice(canvas, width), ScaleToDevice(canvas, height), false};
}

// The cache's picture for `location`, loaded on first use. A location that
// fails to load stays in the cache, empty, so it is not read again at every
// repaint.
THTMLPicture* CachedPicture(THTMLPictureCache& cache, const QString& location) {
  if (THTMLPicture* held = cache.FindPicture(location)) return held;
  THTMLPicture& picture = cache.AddPicture();
  // Synchronous: with asynch off, LoadFromURL starts no download thread.
  picture.SetAsynch(false);
  // A failed load leaves the new cache entry in place, so the final lookup returns it empty and
  // FromPicture reports it not found.
  try {
    picture.LoadFromURL(location);
  } catch (const platform::Exception&) {
    // Drawn as nothing: a broken picture must not stop the text around it.
  }
  return cache.FindPicture(location);
}

// A box with a sunken edge and the value inside; the rectangle left for a
// button at its right end when `button` is set.
TRect DrawValueBox(TCanvas& canvas, const TRect& rect, const QString& value, bool button) {
  TRect inner = rect;
  // With BF_ADJUST, inner is narrowed to the area inside the sunken edge, which is then filled and
  // written into.
  DrawEdge(canvas, inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  canvas.Brush.Color = clWindow;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.FillRect(inner);
  TRect text = inner;
  text.Left += 2;
  // Keeps the text from running under the drop button.
  if (button) text.Right -= kDropButtonWidth;
  DrawText(canvas, value, text, kValueFlags);
  // The rightmost kDropButtonWidth pixels of the inner box, clamped to its left edge. Inner
  // 10..100 gives 84..100, and inner 10..20 gives all of 10..20.
  return {std::max(inner.Left, inner.Right - kDropButtonWidth), inner.Top, inner.Right, inner.Bottom};
}

// Draws a themed part of class `className`; false when it has to be drawn
// the classic way.
bool DrawThemed(TCanvas& canvas, const QString& className, int part, int state, const TRect& rect) {
  // False when theming is off or no theme data opens for the class, so the caller falls back to
  // classic drawing; the handle is closed after one draw.
  if (!ThemedDrawing()) return false;
  const ThemeEntryPoints& xp = XPVS();
  theme::HTHEME handle = xp.OpenThemeData(nullptr, className);
  if (!handle) return false;
  const bool drawn = xp.DrawThemeBackground(handle.get(), canvas, part, state, rect);
  xp.CloseThemeData(std::move(handle));
  return drawn;
}

}  // namespace

TInlinePicture FindInlinePicture(TCanvas& canvas, const QString& source, const TImageList* images,
                                 TPictureContainer* container, THTMLPictureCache* cache) {
  // The upper-case copy is used for the prefix tests and container names; index text and icon
  // paths are read from the original source, keeping their case.
  const QString upper = source.toUpper();
  if (upper.startsWith("IDX:")) {
    bool ok = false;
    // "IDX: 3" trims to "3" and gives index 3. An index that is not a number, is out of range, or
    // has no image list gives nothing.
    const int index = source.mid(4).trimmed().toInt(&ok);
    if (!ok || !images || index < 0 || index >= images->Count()) return {};
    return FromImage(canvas, images->Image(index), images->Width(), images->Height());
  }
  if (upper.startsWith("SSYS:") || upper.startsWith("LSYS:")) {
    // Both prefixes are five characters, so mid(5) is the path either way.
    const bool large = upper.startsWith('L');
    const int size = large ? kLargeShellIconSize : kSmallShellIconSize;
    return FromImage(canvas, ShellIcon(source.mid(5), large), size, size);
  }
  // A name without a colon is looked up in capitals: "logo" looks for "LOGO".
  if (!source.contains(':')) return container ? FromPicture(canvas, container->FindPicture(upper)) : TInlinePicture{};
  // Any other source with a colon but no "://", or a location without a cache, is not found.
  if (source.contains("://") && cache) return FromPicture(canvas, CachedPicture(*cache, source));
  return {};
}

int InlineControlHeight(TCanvas& canvas, const QString& type) {
  const int textHeight = canvas.TextHeight("");
  // A combo has a fixed height whatever the font; a check box or radio button is at least
  // kCheckSize high.
  if (type == "COMBO") return kComboHeight;
  if (type == "CHECK" || type == "RADIO") return std::max(kCheckSize, textHeight);
  return textHeight + kBoxPadding;
}

void DrawInlineControl(TCanvas& canvas, const TRect& rect, const QString& type, const QString& value,
                       std::optional<TPoint> mouse, bool pressed) {
  // Saved so the canvas leaves as it came: DrawValueBox changes the brush.
  const TFont font = canvas.Font;
  const TBrush brush = canvas.Brush;
  if (type == "EDIT") {
    DrawValueBox(canvas, rect, value, false);
  } else if (type == "COMBO") {
    TRect button = DrawValueBox(canvas, rect, value, true);
    // Hot only when a mouse point is given and lies on the drop button.
    const bool hot = mouse && button.Contains(*mouse);
    if (!DrawThemed(canvas, "combobox", theme::CP_DROPDOWNBUTTON, hot ? theme::PBS_HOT : theme::PBS_NORMAL, button))
      DrawFrameControl(canvas, button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  } else if (type == "CHECK" || type == "RADIO") {
    const bool radio = type == "RADIO";
    // The check state comes from the value ("true" in any case), and the same value is written as
    // the label beside the box.
    const bool checked = value.toUpper() == "TRUE";
    // Centred vertically: a rect 20 high puts the 13-pixel box 3 pixels down.
    const int top = rect.Top + (rect.Height() - kCheckSize) / 2;
    TRect box = Bounds(rect.Left, top, kCheckSize, kCheckSize);
    const int part = radio ? theme::BP_RADIOBUTTON : theme::BP_CHECKBOX;
    const int state = checked ? theme::CBS_CHECKEDNORMAL : theme::CBS_UNCHECKEDNORMAL;
    if (!DrawThemed(canvas, "button", part, state, box))
      DrawFrameControl(canvas, box, DFC_BUTTON,
                       unsigned{radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK} | unsigned{checked ? DFCS_CHECKED : 0u});
    TRect text{box.Right + kTextGap, rect.Top, rect.Right, rect.Bottom};
    DrawText(canvas, value, text, kValueFlags);
  } else if (type == "BUTTON") {
    TRect face = rect;
    // On the themed path the pressed look is PBS_PRESSED; on the classic path it is DFCS_PUSHED.
    if (!DrawThemed(canvas, "button", theme::BP_PUSHBUTTON, pressed ? theme::PBS_PRESSED : theme::PBS_NORMAL, face))
      DrawFrameControl(canvas, face, DFC_BUTTON, unsigned{DFCS_BUTTONPUSH} | unsigned{pressed ? DFCS_PUSHED : 0u});
    DrawText(canvas, value, face, kValueFlags | DT_CENTER);
  }
  canvas.Font = font;
  canvas.Brush = brush;
}

}  // namespace grid
