/*
 * Builds and reads back the file names used in the kept copies' folder. Stem joins device, inode,
 * the zero-padded made time and pid with dashes, and Name adds the suffix of the kind.
 * ParseKeptName goes the other way: it takes the suffix off, splits the rest at the dashes and
 * parses each field. It then accepts the name only if rebuilding it gives the same text, so each
 * set of fields has exactly one spelling.
 */
#include "listcore/keptcopynames.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace listcore {
namespace {

constexpr std::string_view kCopySuffix = ".bin", kPartialSuffix = ".bin.partial", kPathSuffix = ".path";
constexpr int kMadeDigits = 20;

std::string_view SuffixOf(KeptFileKind kind) {
  switch (kind) {
    case KeptFileKind::Copy: return kCopySuffix;
    case KeptFileKind::Partial: return kPartialSuffix;
    case KeptFileKind::Path: return kPathSuffix;
  }
  // Reached only for a value outside the three declared kinds.
  return kCopySuffix;
}

// `text` as a whole decimal number of the type of `value`.
template <typename Number>
bool ParseDecimal(std::string_view text, Number& value) {
  // Signs are refused up front, since from_chars would accept '-' for the signed made and pid
  // fields; a value too large for Number makes from_chars report an error.
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string KeptCopyName::Stem() const {
  char made20[kMadeDigits + 1];
  std::snprintf(made20, sizeof made20, "%020lld", static_cast<long long>(made));
  return std::to_string(device) + "-" + std::to_string(inode) + "-" + made20 + "-" + std::to_string(pid);
}

std::string KeptCopyName::Name(KeptFileKind kind) const { return Stem() + std::string(SuffixOf(kind)); }

std::optional<ParsedKeptName> ParseKeptName(std::string_view fileName) {
  ParsedKeptName parsed;
  std::string_view stem;
  for (const KeptFileKind kind : {KeptFileKind::Partial, KeptFileKind::Copy, KeptFileKind::Path}) {
    if (!fileName.ends_with(SuffixOf(kind))) continue;
    parsed.kind = kind;
    stem = fileName.substr(0, fileName.size() - SuffixOf(kind).size());
    break;
  }
  // An unknown suffix leaves stem empty, as does a bare suffix such as ".bin", and both are
  // refused.
  if (stem.empty()) return std::nullopt;
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t dash = stem.find('-', start);
    // The last field runs to the end of the stem: with dash at npos, substr clamps the count.
    fields.push_back(stem.substr(start, dash - start));
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  KeptCopyName& name = parsed.name;
  if (fields.size() != 4 || fields[2].size() != kMadeDigits || !ParseDecimal(fields[0], name.device) ||
      !ParseDecimal(fields[1], name.inode) || !ParseDecimal(fields[2], name.made) ||
      !ParseDecimal(fields[3], name.pid) || name.pid <= 0)
    return std::nullopt;
  // Only the name this program would give: no leading zeros or other spellings.
  if (name.Name(parsed.kind) != fileName) return std::nullopt;
  return parsed;
}

}  // namespace listcore
