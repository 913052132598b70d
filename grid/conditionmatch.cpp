#include "grid/conditionmatch.h"

#include <QRegularExpression>
#include <optional>

#include "grid/celltext.h"
#include "grid/griddates.h"

namespace grid {
namespace {

constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kNot = QLatin1Char('!');
constexpr QChar kAnyRun = QLatin1Char('*');
constexpr QChar kAnyOne = QLatin1Char('?');
constexpr QChar kAnd = QLatin1Char('&');
constexpr QChar kXorAsOr = QLatin1Char('^');
const QLatin1String kCombinators("&;^|");
const QLatin1String kBlankEaters("&;^|=");
constexpr qsizetype kComparedLength = 255;  // texts compare on their first 255 characters

enum class Comparison { kGreater, kLess };

// The number `text` spells with the given decimal separator: sign, digits,
// decimal part, exponent; blanks around it are allowed, nothing else.
std::optional<double> ReadFloat(const QString& text, const TFormatSettings& format) {
  static const QRegularExpression kFloat(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  QString plain = text.trimmed();
  if (format.DecimalSeparator != QLatin1Char('.')) {
    if (plain.contains(QLatin1Char('.'))) return std::nullopt;
    plain.replace(format.DecimalSeparator, QLatin1Char('.'));
  }
  if (!kFloat.match(plain).hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = plain.toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

template <typename T>
bool Holds(const T& value, const T& operand, Comparison comparison, bool orEqual) {
  if (comparison == Comparison::kGreater) return orEqual ? value >= operand : value > operand;
  return orEqual ? value <= operand : value < operand;
}

// The comparison whose operator stands at `at` in `mask`.
bool Compare(const QString& mask, qsizetype at, const QString& value, Comparison comparison,
             const TFormatSettings& format) {
  qsizetype i = at + 1;
  const bool orEqual = i < mask.size() && mask[i] == QLatin1Char('=');
  if (orEqual) ++i;
  while (i < mask.size() && mask[i] == kBlank) ++i;
  const qsizetype start = i;
  while (i < mask.size() && mask[i] != kBlank && mask[i] != kAnd && mask[i] != QLatin1Char('|')) ++i;
  QString operand = mask.mid(start, i - start);
  if (operand.startsWith(kQuote)) operand.remove(0, 1);
  if (operand.endsWith(kQuote)) operand.chop(1);

  const auto valueNumber = ReadFloat(value, format);
  const auto operandNumber = ReadFloat(operand, format);
  if (valueNumber && operandNumber) return Holds(*valueNumber, *operandNumber, comparison, orEqual);

  TDateTime valueDate = 0, operandDate = 0;
  if (TryParseDate(value, valueDate, format) && TryParseDate(operand, operandDate, format))
    return Holds(valueDate, operandDate, comparison, orEqual);

  const int order = QString::compare(value.left(kComparedLength), operand.left(kComparedLength));
  return Holds(order, 0, comparison, orEqual);
}

// Whether the whole of `value` matches the whole of `pattern`, "*" standing
// for any run of characters and "?" for any one. Backtracks only to the last
// "*", which finds a match whenever trying every split would.
bool MatchWildcards(const QString& pattern, const QString& value) {
  qsizetype p = 0, v = 0;
  qsizetype starAt = -1, resumeAt = 0;
  while (v < value.size()) {
    if (p < pattern.size() && pattern[p] == kAnyRun) {
      starAt = p++;
      resumeAt = v;
    } else if (p < pattern.size() && (pattern[p] == kAnyOne || pattern[p] == value[v])) {
      ++p;
      ++v;
    } else if (starAt >= 0) {
      p = starAt + 1;
      v = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == kAnyRun) ++p;
  return p == pattern.size();
}

// Deletes every run of blanks next to a combinator or "=", then every "="
// that does not follow ">" or "<".
QString Normalise(const QString& condition) {
  const QString trimmed = condition.trimmed();
  QString tight;
  tight.reserve(trimmed.size());
  for (qsizetype i = 0; i < trimmed.size();) {
    if (trimmed[i] != kBlank) {
      tight += trimmed[i++];
      continue;
    }
    const qsizetype runStart = i;
    while (i < trimmed.size() && trimmed[i] == kBlank) ++i;
    const bool afterEater = !tight.isEmpty() && kBlankEaters.contains(tight.back());
    const bool beforeEater = i < trimmed.size() && kBlankEaters.contains(trimmed[i]);
    if (!afterEater && !beforeEater) tight += trimmed.mid(runStart, i - runStart);
  }

  QString result;
  result.reserve(tight.size());
  for (qsizetype i = 0; i < tight.size(); ++i) {
    const bool keptEquals = i > 0 && (tight[i - 1] == QLatin1Char('>') || tight[i - 1] == QLatin1Char('<'));
    if (tight[i] != QLatin1Char('=') || keptEquals) result += tight[i];
  }
  return result;
}

}  // namespace

bool MatchCondition(const QString& condition, const QString& value, bool caseSensitive,
                    const TFormatSettings& format) {
  const QString normal = Normalise(condition);
  bool result = false;
  QChar combinator;  // none before the first sub-condition
  qsizetype start = 0;
  for (qsizetype i = 0; i <= normal.size(); ++i) {
    if (i < normal.size() && !kCombinators.contains(normal[i])) continue;
    const bool matched = MatchStr(normal.mid(start, i - start), value, caseSensitive, format);
    if (combinator.isNull()) result = matched;
    else if (combinator == kAnd) result = result && matched;
    else result = result || matched;
    if (i < normal.size()) combinator = normal[i];
    start = i + 1;
  }
  return result;
}

bool MatchStr(const QString& mask, const QString& value, bool caseSensitive, const TFormatSettings& format) {
  if (caseSensitive) return MatchMask(mask, value, format);
  return MatchMask(mask.toUpper(), value.toUpper(), format);
}

bool MatchMask(const QString& mask, const QString& value, const TFormatSettings& format) {
  bool greater = true, less = true, greaterSeen = false, lessSeen = false;

  // 1 and 2: the comparisons.
  const qsizetype greaterAt = mask.indexOf(QLatin1Char('>'));
  if (greaterAt >= 0) {
    greater = Compare(mask, greaterAt, value, Comparison::kGreater, format);
    greaterSeen = true;
  }
  const qsizetype lessAt = mask.indexOf(QLatin1Char('<'));
  if (lessAt >= 0) {
    less = Compare(mask, lessAt, value, Comparison::kLess, format);
    lessSeen = true;
  }

  // 3: a negation counts as the comparison that is missing.
  const bool negated = mask.contains(kNot);
  if (negated) {
    if (greaterAt < 0) greaterSeen = true;
    if (lessAt < 0) lessSeen = true;
  }

  // 4: combinations within the mask itself.
  if (mask.contains(kXorAsOr) && (greaterSeen || lessSeen)) return less || greater;
  if (mask.contains(kAnd) && greaterSeen && lessSeen) return less && greater;

  // 5: a comparison that holds.
  if ((greaterAt >= 0 && greater) || (lessAt >= 0 && less)) return true;

  // 6: the whole mask as a pattern for the whole value.
  QString pattern = mask;
  pattern.remove(kNot);
  pattern.remove(kQuote);
  return MatchWildcards(pattern, value) != negated;
}

}  // namespace grid
