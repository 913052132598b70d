// Writes a text document as rich text (RTF), the form in which an RTF cell
// keeps what its rich-text editor holds. What it writes reads back through
// ReadRtf to the same text and formatting.
#pragma once

#include <QString>

class QTextDocument;

namespace grid {

// The RTF text of `document`: its default font in the font table, then each
// paragraph with bold, italic, underline and font size; characters outside
// ASCII as Unicode escapes.
QString WriteRtf(const QTextDocument& document);

}  // namespace grid
