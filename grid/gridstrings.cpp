/*
 * String helpers that count positions from 1 and return 0 for absent, by adding 1 to Qt's 0-based
 * index, which is -1 when absent. ForEachSingleRun scans runs of one character and drives both
 * SingleCharPos, which stops at the first accepted run, and SingleCharCount, which visits them
 * all. Name casing, R1C1 parsing and the URL tests stand alone.
 */
#include "grid/gridstrings.h"

#include "grid/celltext.h"

namespace grid {
namespace {

int Pos(const QString& sub, const QString& text) {
  // An empty sub would be found at index 0 and give 1, so it gets 0 here; "b" in "abc" gives 1 + 1
  // = 2.
  if (sub.isEmpty()) return 0;
  return static_cast<int>(text.indexOf(sub)) + 1;
}

// Calls `run(first, last)` (0-based, inclusive) for each run of `ch` in
// `text` that has odd length or ends the text, until `run` returns false.
template <typename Visit>
void ForEachSingleRun(QChar ch, const QString& text, Visit run) {
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i] != ch) {
      ++i;
      continue;
    }
    const qsizetype first = i;
    while (i < text.size() && text[i] == ch) ++i;
    const qsizetype last = i - 1;
    // With ch '|' and text a||b|, the even run at 1..2 is skipped and the run at 4..4 is visited,
    // so SingleCharPos gives 5; an even run that ends the text, as in ab||, is still visited.
    const bool odd = (last - first + 1) % 2 == 1;
    if ((odd || i == text.size()) && !run(first, last)) return;
  }
}

bool IsWordBreak(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\'') || c == QLatin1Char(',') || c == QLatin1Char('-') ||
         c == QLatin1Char('.');
}

bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

}  // namespace

int PosInUpper(const QString& needle, const QString& text) { return Pos(needle, text.toUpper()); }

int VarCharPos(QChar ch, const QString& text, int& pos) {
  pos = CharPos(ch, text);
  return pos;
}

int CharPos(QChar ch, const QString& text) { return static_cast<int>(text.indexOf(ch)) + 1; }

int VarPos(const QString& sub, const QString& text, int& pos) {
  pos = Pos(sub, text);
  return pos;
}

QChar FirstCharInSet(const TCharSet& set, const QString& text) {
  // The size test keeps characters above 255 away from test(), so they never match.
  for (const QChar c : text)
    if (c.unicode() < set.size() && set.test(c.unicode())) return c;
  return QChar(0);
}

int CharCount(QChar ch, const QString& text) { return static_cast<int>(text.count(ch)); }

int SingleCharPos(QChar ch, const QString& text, int& pos) {
  pos = 0;
  ForEachSingleRun(ch, text, [&](qsizetype, qsizetype last) {
    pos = static_cast<int>(last) + 1;
    return false;
  });
  return pos;
}

int SingleCharCount(QChar ch, const QString& text) {
  int count = 0;
  ForEachSingleRun(ch, text, [&](qsizetype, qsizetype) {
    ++count;
    return true;
  });
  return count;
}

QString CollapseCharRuns(QChar ch, const QString& text) {
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] != ch || result.isEmpty() || result.back() != ch) result += text[i];
  return result;
}

void FillChars(QString& text, QChar ch) { text.fill(ch); }

QChar LowCaseChar(QChar ch) {
  if (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) return QChar(ch.unicode() + ('a' - 'A'));
  return ch;
}

QString NameCase(const QString& text) {
  QString result = text.toLower();
  qsizetype wordStart = -1;
  for (qsizetype i = 0; i < result.size(); ++i) {
    if (IsWordBreak(result[i])) {
      wordStart = -1;
      continue;
    }
    if (wordStart < 0) {
      wordStart = i;
      result[i] = result[i].toUpper();
    } else if (i == wordStart + 2 && result.mid(wordStart, 2) == QLatin1String("Mc")) {
      result[i] = result[i].toUpper();
    }
  }
  for (const QLatin1String numeral : {QLatin1String(" II"), QLatin1String(" I")}) {
    // The test is case-sensitive and made on the input, so "HENRY II" ends as "Henry II" while
    // "henry ii" stays "Henry Ii".
    if (text.endsWith(numeral)) {
      result.replace(result.size() - numeral.size(), numeral.size(), numeral);
      break;
    }
  }
  return result;
}

QString ConcatStrings(const QStringList& strings) { return strings.join(QString()); }

bool ParseRCReference(const QString& text, platform::ui::TPoint& point) {
  constexpr qsizetype kShortestReference = 4;  // "R1C1"
  const QString upper = text.toUpper();
  if (upper.size() < kShortestReference || !upper.startsWith(QLatin1Char('R'))) return false;
  const qsizetype c = upper.indexOf(QLatin1Char('C'), 1);
  if (c < 0) return false;
  const QString rowText = upper.mid(1, c - 1);
  const QString colText = upper.mid(c + 1);
  // "RC12" fails on its empty row part; "r12c3" gives rowText "12", colText "3" and point (3, 12).
  if (!AllDigits(rowText) || !AllDigits(colText)) return false;
  bool rowOk = false, colOk = false;
  const int row = rowText.toInt(&rowOk);
  const int col = colText.toInt(&colOk);
  // Digits that overflow int make toInt fail, leaving point unchanged.
  if (!rowOk || !colOk) return false;
  point = {col, row};
  return true;
}

bool IsURL(const QString& text) {
  return text.contains(QLatin1String("://")) || text.contains(QLatin1String("mailto:"));
}

void StripURLProtocol(QString& text) {
  for (const QLatin1String protocolEnd : {QLatin1String("://"), QLatin1String("mailto:")}) {
    // Only the first marker found counts, "://" tried before "mailto:"; "mailto:name" becomes
    // "name".
    const qsizetype at = text.indexOf(protocolEnd);
    if (at >= 0) {
      text.remove(0, at + protocolEnd.size());
      return;
    }
  }
}

bool PtInRectIncl(const platform::ui::TRect& rect, int x, int y) {
  return x >= rect.Left && x <= rect.Right && y >= rect.Top && y <= rect.Bottom;
}

}  // namespace grid
