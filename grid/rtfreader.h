// Reads rich text (RTF) into a text document: the text of RTF cells, of
// rich text on the clipboard and of rich text dropped on a grid. It keeps
// what a cell shows: paragraphs and line breaks, bold, italic, underline,
// font size, tabs and every character however it is escaped (code-page
// bytes, Unicode escapes with their fallbacks). Tables of fonts, colours,
// styles, pictures and every other destination group are skipped.
#pragma once

#include <QString>

class QTextDocument;

namespace grid {

// Replaces the contents of `document` by the text of `rtf`. Malformed input
// is read as far as it makes sense (unbalanced braces, cut-off control
// words, a missing header); it never throws. The document keeps its default
// font: characters without a size of their own are drawn in it.
void ReadRtf(const QString& rtf, QTextDocument& document);

// The text of `rtf` without its formatting, paragraphs and line breaks
// separated by CR LF as in other cell texts.
QString RtfToPlainText(const QString& rtf);

// The text of `document` with CR LF between its paragraphs and lines.
QString DocumentPlainText(const QTextDocument& document);

}  // namespace grid
