#include "grid/sortkeys.h"

#include <charconv>
#include <cstdint>
#include <numeric>
#include <utility>

#include "grid/celltext.h"
#include "platform/ui/textconvert.h"

namespace grid {

bool ReadSortNumber(const QString& text, double& value) {
  // Plain numbers, by far the most common cell text, take a quick road;
  // anything that road does not read whole goes the general way.
  constexpr qsizetype kQuickLength = 64;
  if (text.size() <= kQuickLength) {
    char ascii[kQuickLength];
    bool plain = true;
    for (qsizetype i = 0; i < text.size() && plain; ++i) {
      const char16_t c = text[i].unicode();
      plain = c > u' ' && c < 0x80;
      ascii[i] = static_cast<char>(c);
    }
    if (plain) {
      const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
      if (error == std::errc() && end == ascii + text.size()) return true;
    }
  }
  bool ok = false;
  value = text.toDouble(&ok);
  return ok;
}

bool ReadPlainInteger(const QString& text, double& value) {
  // 18 digits always fit the 64-bit integer, which converts to the nearest
  // double just as the general reader rounds.
  constexpr qsizetype kMaxDigits = 18;
  const QChar* c = text.constData();
  const QChar* const end = c + text.size();
  const bool negative = c != end && c->unicode() == u'-';
  if (negative) ++c;
  if (c == end || end - c > kMaxDigits) return false;
  std::int64_t whole = 0;
  for (; c != end; ++c) {
    const char16_t digit = c->unicode();
    if (digit < u'0' || digit > u'9') return false;
    whole = whole * 10 + (digit - u'0');
  }
  value = static_cast<double>(negative ? -whole : whole);
  return true;
}

bool LooksLikeSortDate(const QString& text) {
  const qsizetype slash = text.indexOf(QLatin1Char('/'));
  return slash >= 1 && slash <= 2 && slash < text.size() - 1 && IsAsciiDigit(text[slash - 1]) &&
         IsAsciiDigit(text[slash + 1]);
}

void SortKey::ReadNumber() {
  numberRead_ = true;
  number = 0;
  numberOk_ = text.isEmpty() || ReadSortNumber(text, number);
  if (!numberOk_) number = 0;
}

void SortKey::ReadDate(KnownDates& known) {
  dateRead_ = true;
  date_ = text.isEmpty() ? 0 : known.DateOf(text, [](const QString& t) { return platform::ui::TryStrToDateTime(t).value_or(0); });
}

void SortKeyCache::Start(int rows) {
  place_.resize(static_cast<std::size_t>(rows));
  std::iota(place_.begin(), place_.end(), 0);
  for (std::vector<SortKey>& keys : byCol_) keys.clear();  // no key is made yet
}

void SortKeyCache::Stop() {
  // The keys and their texts go; the room stays for the next sort, which
  // would otherwise ask the system for fresh pages of memory every time.
  place_.clear();
  for (std::vector<SortKey>& keys : byCol_) keys.clear();
}

void SortKeyCache::AddColumn(int col) {
  if (col >= static_cast<int>(byCol_.size())) byCol_.resize(static_cast<std::size_t>(col) + 1);
  byCol_[static_cast<std::size_t>(col)].resize(place_.size());
}

void SortKeyCache::SwapRows(int row1, int row2) {
  if (Holds(row1) && Holds(row2)) std::swap(place_[static_cast<std::size_t>(row1)], place_[static_cast<std::size_t>(row2)]);
}

void SortKeyCache::CopyRow(int fromRow, int toRow) {
  if (Holds(fromRow) && Holds(toRow)) place_[static_cast<std::size_t>(toRow)] = place_[static_cast<std::size_t>(fromRow)];
}

}  // namespace grid
