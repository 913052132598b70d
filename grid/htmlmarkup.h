// Reading and editing mini-HTML markup without drawing it: tags and their
// attributes, colours by name or number, entities, and the small text
// operations the grid applies to HTML cell text.
#pragma once

#include <QString>

#include "platform/ui/color.h"

namespace grid {

// The tags the renderer knows, recognised by their first letters.
enum class THTMLTagKind {
  Unknown, A, B, BR, BLINK, BODY, CONTROL, E, FONT, HI, HR, I, IND, IMG, LI, P, R, S, SHAD, SUB, SUP, U, UL, Z
};

struct THTMLTag {
  THTMLTagKind Kind = THTMLTagKind::Unknown;
  bool Closing = false;
  QString Body;  // the text between the angle brackets
};

// Reads the tag whose "<" is at `pos`; `end` becomes the position after its
// ">". False when no ">" follows.
bool ReadHTMLTag(const QString& text, qsizetype pos, THTMLTag& tag, qsizetype& end);

// The value of attribute `name` (any case) in a tag's text: quoted values
// lose their quotes. Empty when the tag does not have it.
QString TagAttribute(const QString& tagBody, const QString& name);
// The attribute as a whole number; 0 when absent or not a number.
int TagNumber(const QString& tagBody, const QString& name);

// A colour name such as "clRed" (any case); black for an unknown name.
platform::ui::TColor ColorFromName(const QString& name);
// "#RRGGBB" as a stored colour (red in the low byte); black when malformed.
platform::ui::TColor ColorFromHex(const QString& hex);
// A COLOR or BGCOLOR value: "#RRGGBB" by number, anything else by name.
platform::ui::TColor ColorFromValue(const QString& value);

// Replaces the entities that may be decoded before layout, in one pass from
// left to right: "&amp;" becomes "&&" (shown as one ampersand), the others
// their character; "&nbsp;", "&lt;" and "&gt;" stay for DecodeRunEntities.
QString DecodeEntities(const QString& text);
// Decodes "&nbsp;", "&lt;" and "&gt;" inside a run of plain text, in one
// pass that steps over "&&" so an escaped ampersand never starts an entity.
QString DecodeRunEntities(const QString& run);
// "<" and ">" written as "&lt;" and "&gt;".
QString EscapeAngles(const QString& text);

// The plain text: "<BR>" and "<HR>" become CR LF, every other tag goes. A "<"
// without a ">" keeps the rest of the text.
QString StripHTML(const QString& text);
// Reads a "<CONTROL ...>" tag: TYPE in capitals, ID, WIDTH and VALUE (with
// "&lt;" and "&gt;" decoded).
void ParseControlTag(const QString& tag, QString& type, QString& id, int& width, QString& value);
// Rewrites the first CONTROL tag with ID `id` to hold `value`, keeping its
// width and type; the rest of the text stays as it was.
void SetHTMLControlValue(QString& html, const QString& id, const QString& value);
// Drops line feeds; with `convert` each carriage return becomes "<BR>".
QString LineBreaksToBR(const QString& text, bool convert);

}  // namespace grid
