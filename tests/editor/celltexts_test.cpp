// The texts the fills build in place come out as the string functions they
// stand in for would make them, and a cell ends up holding exactly the text
// written, whether it held that text before or not.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "editor/celltexts.h"
#include "grid/prostringgrid.h"
#include "platform/codepage/codepage.h"

namespace editor {
namespace {

TEST(CellTexts, NumbersAreWrittenAsQStringNumberWritesThem) {
  for (const long long value : {0LL, 1LL, 9LL, 10LL, 99LL, 4000LL, 12'345'678'901LL, -1LL, -10LL, -4096LL,
                                static_cast<long long>(LLONG_MAX), static_cast<long long>(LLONG_MIN)}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(NumberText(value).View().toString(), QString::number(value));
  }
  EXPECT_EQ(CellText(u"Kan: ").AppendNumber(21).AppendLatin1(" Hz").View().toString(), QStringLiteral("Kan: 21 Hz"));
  EXPECT_EQ(CellText().AppendLatin1("\xE9t\xE9").View().toString(), QString::fromLatin1("\xE9t\xE9"));
}

TEST(CellTexts, ACellHoldsTheTextWrittenWhateverItHeldBefore) {
  grid::TProStringGrid g;
  g.SetColCount(2);
  g.SetRowCount(2);
  WriteCellText(&g, 1, 1, NumberText(42));
  EXPECT_EQ(g.Cells(1, 1), QStringLiteral("42"));
  WriteCellText(&g, 1, 1, NumberText(42));
  EXPECT_EQ(g.Cells(1, 1), QStringLiteral("42"));
  WriteCellText(&g, 1, 1, NumberText(420));
  EXPECT_EQ(g.Cells(1, 1), QStringLiteral("420"));
  WriteCellText(&g, 1, 1, CellText());
  EXPECT_EQ(g.Cells(1, 1), QString());
}

// A name in the grid is its bytes up to the first zero in the list's code
// page, plain ASCII or not, and all 16 bytes when none is zero.
TEST(CellTexts, AChannelNameReadsAsTheCodePageDecodesIt) {
  const std::string names[] = {
      "",
      "Jedynka",
      std::string("TVP\0Polonia", 11),
      "\xA3\xF3" "d\xBC TV",        // Polish letters
      "\x81\x83\x88\x90\x98",         // the code page's undefined bytes
      "ABCDEFGHIJKLMNOP",            // all 16 bytes
      "ABCDEFGHIJKLMNO\xB9",          // the 16th byte beyond ASCII
  };
  grid::TProStringGrid g;
  g.SetColCount(2);
  g.SetRowCount(2);
  for (const std::string& bytes : names) {
    listcore::TChannelSlot channel;
    for (std::size_t i = 0; i < listcore::TChannelSlot::NameSize; ++i)
      channel.words[listcore::TChannelSlot::NameOffset + i] =
          i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
    const QString expected = QString::fromStdString(platform::DecodeCentralEuropean(channel.Name()));
    SCOPED_TRACE(expected.toStdString());
    WriteChannelName(&g, 1, 1, channel);
    EXPECT_EQ(g.Cells(1, 1), expected);
    WriteChannelName(&g, 1, 1, channel);
    EXPECT_EQ(g.Cells(1, 1), expected);
  }
}

}  // namespace
}  // namespace editor
