// Reading delimited text: the lines of a file, the delimiter a file uses and
// the fields of one line. Quoted fields may hold the delimiter and doubled
// quotes; nothing here ever reads past the line it is given.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

namespace grid {

// The delimiters a file is tested for, in the order they win ties.
inline constexpr char16_t kCSVDelimiters[] = {u',', u';', u'#', u'\t', u'|'};

// The text of a file: UTF-8 when the bytes are valid UTF-8, otherwise the
// Central European code page (lossless for every byte).
QString DecodeCSVText(const QByteArray& bytes);
// The lines of a text. A text holding a CR ends its lines at CR LF or CR,
// so that a bare LF stays inside a field as its line break; a text without
// any CR ends its lines at LF. No empty line is made after a final line end.
QStringList SplitCSVLines(const QString& text);
// The lines of pasted text: as SplitCSVLines, except that in a text without
// any CR an LF inside a field that opens with a double quote belongs to the
// field, as a quoted copy of a cell of several lines writes it.
QStringList SplitPastedLines(const QString& text);
// The delimiter the first two lines agree on (see the three passes of the
// loader); QChar() when no candidate occurs in either line.
QChar DetectCSVDelimiter(const QString& line1, const QString& line2);
// The fields of one line, double quotes resolved: a field that starts with
// a quote ends at its closing quote (a delimiter inside stays in the field)
// and without one at the end of the line; runs of quotes become one quote.
// A line ending in the delimiter has no empty last field. With a null
// delimiter the whole line is one field.
std::vector<QString> SplitCSVFields(const QString& line, QChar delimiter);

}  // namespace grid
