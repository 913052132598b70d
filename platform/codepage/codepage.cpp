/*
 * Converts between the code page's single bytes and UTF-8. Bytes below 0x80 stand for themselves,
 * and the rest go through one 128-entry table. Decoding looks each byte up and appends its UTF-8
 * form. Encoding decodes UTF-8 one code point at a time, finds its byte in the same table and
 * stops at the first character it cannot map.
 */
#include "platform/codepage/codepage.h"

#include <array>

namespace platform {
namespace {

// Code points of bytes 0x80..0xFF. The undefined bytes 0x81, 0x83, 0x88, 0x90
// and 0x98 keep their own number as C1 control code points.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Callers pass only bytes and table entries, all below 0x10000, so three bytes suffice; 0xE9 gives
// 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

constexpr char32_t kInvalid = 0xFFFD;

// Decodes one UTF-8 sequence at `pos` and advances it; kInvalid for a
// malformed, overlong or surrogate sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  // Needs pos < text.size(); the lead byte is consumed even when the sequence proves invalid.
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t cp = 0;
  // length counts continuation bytes; a stray continuation byte or a lead of 0xF8 and up is
  // invalid.
  if ((lead & 0xE0) == 0xC0) { length = 1; cp = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { length = 2; cp = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { length = 3; cp = lead & 0x07; }
  else return kInvalid;
  for (int i = 0; i < length; ++i) {
    if (pos >= text.size()) return kInvalid;
    const auto next = static_cast<unsigned char>(text[pos]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    cp = (cp << 6) | (next & 0x3F);
    ++pos;
  }
  // Smallest value per length, so the overlong 0xC0 0x80, which yields 0, is rejected.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
  return cp;
}

// Non-ASCII code points are found by linear search; nullopt means the code page has no byte for
// them.
std::optional<unsigned char> ByteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  for (std::size_t i = 0; i < kHighHalf.size(); ++i)
    if (kHighHalf[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

}  // namespace

std::string DecodeCentralEuropean(std::string_view bytes) {
  std::string out;
  // A hint only: entries of 0x800 or more take three bytes each.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b < 0x80 ? b : kHighHalf[b - 0x80]);
  }
  return out;
}

CentralEuropeanBytes EncodeCentralEuropean(std::string_view utf8) {
  CentralEuropeanBytes result;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, pos);
    // Malformed UTF-8 is refused like an unmappable character.
    const auto byte = cp == kInvalid ? std::nullopt : ByteOf(cp);
    if (!byte) {
      // Partial output is dropped: for 'a' then U+4E2D, 'a' is discarded and unencodable becomes
      // 0x4E2D.
      result.bytes.clear();
      result.unencodable = cp;
      return result;
    }
    result.bytes.push_back(static_cast<char>(*byte));
  }
  return result;
}

}  // namespace platform
