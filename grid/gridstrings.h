// Character and string helpers of the grid: positions (1-based, 0 for
// "absent", as the grid's callers count), character runs for quoted fields
// of delimited text, name casing, R1C1 references and URL texts.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <bitset>

#include "platform/ui/geometry.h"

namespace grid {

// A set of the 256 single-byte characters; characters above 255 are in no set.
using TCharSet = std::bitset<256>;

// Position of `needle` in the upper-cased `text`; `needle` itself is taken as given.
int PosInUpper(const QString& needle, const QString& text);
// Position of `ch` in `text`, also stored in `pos`.
int VarCharPos(QChar ch, const QString& text, int& pos);
int CharPos(QChar ch, const QString& text);
// Position of `sub` in `text` (0 for an empty `sub`), also stored in `pos`.
int VarPos(const QString& sub, const QString& text, int& pos);
// The first character of `text` that is in `set`; QChar(0) when none is.
QChar FirstCharInSet(const TCharSet& set, const QString& text);
int CharCount(QChar ch, const QString& text);

// Position of the last character of the first run of `ch` that has odd
// length or ends the text, so a doubled character is passed over; 0 when
// there is none. The result is also stored in `pos`.
int SingleCharPos(QChar ch, const QString& text, int& pos);
// How many runs of `ch` SingleCharPos would accept.
int SingleCharCount(QChar ch, const QString& text);
// `text` with every run of `ch` reduced to one.
QString CollapseCharRuns(QChar ch, const QString& text);
// Every character of `text` replaced by `ch`.
void FillChars(QString& text, QChar ch);
// "A" to "Z" made lower case; every other character unchanged.
QChar LowCaseChar(QChar ch);

// `text` with the first letter of each word upper case and the rest lower;
// words start after a blank, an apostrophe, ",", "-" or ".". The letter after
// a leading "Mc" is upper case too, and a final " I" or " II" stays upper case.
QString NameCase(const QString& text);
QString ConcatStrings(const QStringList& strings);

// Reads "R<row>C<col>" in any case into `point` (X the column, Y the row);
// false, with `point` unchanged, when the text is not such a reference.
bool ParseRCReference(const QString& text, platform::ui::TPoint& point);
// Whether `text` holds "://" or "mailto:".
bool IsURL(const QString& text);
// Removes everything up to and including "://", or else "mailto:".
void StripURLProtocol(QString& text);
// Whether (x, y) lies in `rect` with its right and bottom edge included.
bool PtInRectIncl(const platform::ui::TRect& rect, int x, int y);

}  // namespace grid
