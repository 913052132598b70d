#include "platform/locale/messagecatalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace platform {
namespace {

// The file's layout: a magic number in the writer's byte order, a revision,
// the number of texts, and where the tables of originals and translations
// lie. Each table entry is a length and an offset, 4 bytes each.
constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kMagicSwapped = 0xDE120495;
constexpr std::size_t kRevisionAt = 4, kCountAt = 8, kOriginalsAt = 12, kTranslationsAt = 16;
constexpr std::size_t kHeaderSize = 20;
constexpr std::size_t kTableEntrySize = 8;
constexpr std::uint32_t kMajorRevisionMask = 0xFFFF0000;
constexpr std::uint32_t kHighestMajorRevision = 1;

// A catalogue far larger than any system one is not read.
constexpr std::streamoff kLargestFile = 16 * 1024 * 1024;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Word(std::size_t at, std::uint32_t& value) const {
    if (at > bytes_.size() || bytes_.size() - at < 4) return false;
    const auto byte = [&](std::size_t i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at + i]));
    };
    value = swapped_ ? byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3)
                     : byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
    return true;
  }
  // Reads the magic number and learns the byte order from it.
  bool Magic() {
    std::uint32_t magic = 0;
    if (!Word(0, magic)) return false;
    if (magic == kMagicSwapped) swapped_ = true;
    return magic == kMagic || magic == kMagicSwapped;
  }
  // Entry `index` of the table at `table`: a text inside the file.
  bool Text(std::uint32_t table, std::uint32_t index, std::string_view& text) const {
    std::uint32_t length = 0, offset = 0;
    const std::size_t entry = table + std::size_t{index} * kTableEntrySize;
    if (!Word(entry, length) || !Word(entry + 4, offset)) return false;
    if (offset > bytes_.size() || bytes_.size() - offset < length) return false;
    text = bytes_.substr(offset, length);
    return true;
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The catalogue's header (the translation of the empty text) names the
// character set of its texts.
bool SaysUtf8(std::string_view header) {
  const std::string lower = Lower(header);
  const std::size_t at = lower.find("charset=");
  if (at == std::string::npos) return false;
  const std::string_view charset = std::string_view(lower).substr(at + 8);
  return charset.starts_with("utf-8") &&
         (charset.size() == 5 || std::isspace(static_cast<unsigned char>(charset[5])) || charset[5] == ';');
}

}  // namespace

MessageCatalogue MessageCatalogue::FromBytes(std::string_view bytes) {
  MessageCatalogue catalogue;
  Reader reader(bytes);
  std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
  if (!reader.Magic() || !reader.Word(kRevisionAt, revision) || !reader.Word(kCountAt, count) ||
      !reader.Word(kOriginalsAt, originals) || !reader.Word(kTranslationsAt, translations))
    return catalogue;
  if ((revision & kMajorRevisionMask) >> 16 > kHighestMajorRevision) return catalogue;
  // Both tables lie inside the file, which bounds the count too.
  for (std::uint32_t table : {originals, translations})
    if (table < kHeaderSize || table > bytes.size() || (bytes.size() - table) / kTableEntrySize < count)
      return catalogue;

  bool utf8 = false;
  std::vector<Entry> entries;
  entries.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string_view original, translation;
    if (!reader.Text(originals, i, original) || !reader.Text(translations, i, translation)) return catalogue;
    if (original.empty()) {
      utf8 = SaysUtf8(translation);
      continue;
    }
    if (!translation.empty()) entries.push_back({std::string(original), std::string(translation)});
  }
  if (!utf8) return catalogue;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.original < b.original; });
  catalogue.entries_ = std::move(entries);
  return catalogue;
}

MessageCatalogue MessageCatalogue::FromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  const std::streamoff size = file.tellg();
  if (size < 0 || size > kLargestFile) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  file.seekg(0);
  if (!file.read(bytes.data(), size)) return {};
  return FromBytes(bytes);
}

std::string MessageCatalogue::Translate(std::string_view original) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), original,
                                      [](const Entry& entry, std::string_view text) { return entry.original < text; });
  return found != entries_.end() && found->original == original ? found->translation : std::string();
}

}  // namespace platform
