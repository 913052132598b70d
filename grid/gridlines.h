// Line breaks in cell texts: a cell's lines are separated by CR (optionally
// followed by LF). Splitting off lines, counting them, and turning the other
// conventions (LF, "\n" escapes, "~") into CR LF; quoting a multi-line text
// for delimited output.
#pragma once

#include <QString>

namespace grid {

// `line` becomes the text up to the first CR. Unless `keep` is set, `text`
// loses that line, the CR and one LF right after it; without a CR the whole
// text is the line (and `text` becomes empty unless `keep` is set).
void SplitFirstLine(QString& text, bool keep, QString& line);
// 1 + the number of CRs when `multiLine` is set, else 1.
int LineCount(const QString& text, bool multiLine);
// `text` with each backslash-n pair turned into a CR.
QString EscapedLFToCR(const QString& text);
// Each LF that has no CR before it becomes CR LF.
void LFToCRLF(QString& text);
// Each "~" becomes CR LF.
void TildeToCRLF(QString& text);
// Drops the CR of each CR LF pair, doubles each double quote inside and
// encloses the text in double quotes, so that a CSV reader gets the text back.
void CSVQuote(QString& text);
// Cell texts are Unicode already, whatever code page their file used, so
// there is nothing left to convert.
inline void OemToAnsiText(QString&) {}

}  // namespace grid
