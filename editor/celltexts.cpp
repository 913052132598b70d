#include "editor/celltexts.h"

#include <array>

#include "platform/codepage/codepage.h"

namespace editor {

CellText& CellText::Append(QStringView text) {
  units_.append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
  return *this;
}

CellText& CellText::AppendLatin1(std::string_view text) {
  for (const char c : text) units_.append(static_cast<char16_t>(static_cast<unsigned char>(c)));
  return *this;
}

CellText& CellText::AppendNumber(long long value) {
  std::array<char16_t, 20> digits{};
  std::size_t count = 0;
  // Negative values counted down from zero, so the smallest one has its digits too.
  const bool negative = value < 0;
  do {
    const long long rest = value / 10;
    const long long digit = value - rest * 10;
    digits[count++] = static_cast<char16_t>(u'0' + (negative ? -digit : digit));
    value = rest;
  } while (value != 0);
  if (negative) units_.append(u'-');
  while (count > 0) units_.append(digits[--count]);
  return *this;
}

void WriteChannelName(grid::TProStringGrid* g, int col, int row, const listcore::TChannelSlot& channel) {
  // Plain ASCII bytes (nearly every name) stand for themselves in the code
  // page; a name with any other byte goes through the code page.
  std::array<char, listcore::TChannelSlot::NameSize> bytes{};
  std::size_t length = 0;
  for (; length < bytes.size(); ++length) {
    const std::uint8_t byte = channel.NameByte(length);
    if (byte == 0) break;
    if (byte >= 0x80) {
      g->SetCells(col, row, QString::fromStdString(platform::DecodeCentralEuropean(channel.Name())));
      return;
    }
    bytes[length] = static_cast<char>(byte);
  }
  WriteCellText(g, col, row, CellText().AppendLatin1({bytes.data(), length}));
}

}  // namespace editor
