// A GNU message catalogue (a compiled .mo file) read on its own, without the
// C library's gettext: gettext answers only in the language of the process's
// locale, and only for locales the system has generated, while the program
// wants a text in the language the user chose in its own menu.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class MessageCatalogue {
 public:
  // An empty catalogue: every lookup misses.
  MessageCatalogue() = default;

  // The catalogue in `bytes`. Bytes that are no catalogue, a damaged one, or
  // one whose texts are not UTF-8 give an empty catalogue.
  static MessageCatalogue FromBytes(std::string_view bytes);
  // The catalogue in the file at `path`; empty when it cannot be read.
  static MessageCatalogue FromFile(const std::string& path);

  bool Empty() const { return entries_.empty(); }
  // The translation of `original` (UTF-8); empty when the catalogue has none.
  std::string Translate(std::string_view original) const;

 private:
  struct Entry {
    std::string original;
    std::string translation;
  };
  std::vector<Entry> entries_;  // sorted by original
};

}  // namespace platform
