// What the grids show after a list is opened, and the maps built on the way.
#include <QImage>

#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "grid/celltext.h"
#include "grid/prostringgrid.h"
#include "listcore/listimage.h"
#include "platform/ui/drawtext.h"
#include "tests/editor/mainwindowfixture.h"
#include "tests/support/paintsurface.h"

namespace editor::testing {
namespace {

using listcore::TListImage;
using platform::ui::TColor;

// Expected background of name and data cells; the next two are the expected colours of column 2
// for a free-to-air and a scrambled channel.
constexpr TColor kDataCell = 0xF4FFFF;
constexpr TColor kFreeToAir = 0xEAFFEF;
constexpr TColor kScrambled = 0xFFEAF8;

// Builds one channel record for a ListSpec; the transponder index defaults to 0, and the flags are
// passed through untouched, so a channel may be in both lists or in neither.
listbuilder::ChannelSpec Channel(std::string name, bool radio, bool satellite, bool terrestrial, bool freeToAir,
                                 std::uint32_t transponder = 0) {
  listbuilder::ChannelSpec c;
  c.name = std::move(name);
  c.radio = radio;
  c.satellite = satellite;
  c.terrestrial = terrestrial;
  c.freeToAir = freeToAir;
  c.transponderIndex = transponder;
  return c;
}

class FillTest : public MainWindowTest {};

TEST_F(FillTest, ChannelsGoToTheirGridsWithRowMapsColoursAndIcons) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 3}, {.satellite = 2}};
  list.channels = {
      Channel("Jedynka", false, true, false, true, 1),         // slot 1: kan row 1
      Channel("Radio Zet", true, true, false, false, 0),       // slot 2: rad row 1
      Channel("Both lists", false, true, true, true, 0),       // slot 3: satellite list wins, kan row 2
      Channel("Nowhere", false, false, false, true, 0),        // slot 4: in no grid
      Channel("Naziemna", false, false, true, true, 0),        // slot 5: kantt row 1
      Channel("a</b>", true, false, true, false, 0),           // slot 6: radtt row 1
      Channel(std::string("<i>x\0yz", 7), false, true, false, false, 1),  // slot 7: kan row 3, name ends at NUL
  };
  Open(WriteList("channels.bin", list));
  ASSERT_TRUE(messages.empty()) << messages.front().toStdString();

  struct Row {
    grid::TProStringGrid* grid;
    const TRowMap* map;
    int row;
    const char* name;
    std::uint32_t slot;
    bool freeToAir;
  };
  // Each entry pairs a grid with its row map; `slot` is the channel's 1-based position in
  // `list.channels`, so skipped channels leave gaps in the slot numbers of a grid.
  const Row rows[] = {
      {ui->kan, &ui->kanView.rowMap, 1, "Jedynka", 1, true},
      {ui->kan, &ui->kanView.rowMap, 2, "Both lists", 3, true},
      {ui->kan, &ui->kanView.rowMap, 3, "<i>x", 7, false},
      {ui->rad, &ui->radView.rowMap, 1, "Radio Zet", 2, false},
      {ui->kantt, &ui->kanttView.rowMap, 1, "Naziemna", 5, true},
      {ui->radtt, &ui->radttView.rowMap, 1, "a</b>", 6, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Column 0 numbers the data rows from 1, below the header row 0.
    EXPECT_EQ(r.grid->Cells(0, r.row), QString::number(r.row));
    EXPECT_EQ(r.grid->Cells(1, r.row), r.name);
    // A name is shown as it stands, never read as markup.
    EXPECT_EQ(grid::CellTextKind(r.grid->Cells(1, r.row), r.grid->EnableHTML()), grid::kPlainText);
    EXPECT_EQ(r.grid->CellColors(1, r.row), kDataCell);
    EXPECT_EQ(r.grid->CellColors(2, r.row), r.freeToAir ? kFreeToAir : kScrambled);
    EXPECT_EQ(r.grid->GetCellType(2, r.row), grid::TCellType::ctBitmap);
    // The row map is indexed by row minus 1, and its key repeats the row; for example, kan row 2
    // maps to slot 3 because slots 2 and 4 went elsewhere.
    EXPECT_EQ((*r.map)[static_cast<std::size_t>(r.row - 1)].key, static_cast<std::uint32_t>(r.row));
    EXPECT_EQ((*r.map)[static_cast<std::size_t>(r.row - 1)].slot, r.slot);
  }
  // Row counts include the header: kan has three channels plus the header, and rad has one plus
  // the header.
  EXPECT_EQ(ui->kan->RowCount(), 4);
  EXPECT_EQ(ui->rad->RowCount(), 2);
  // nextRow is one past the last filled row, so a grid with three channels reports 4.
  EXPECT_EQ(ui->kanView.nextRow, 4);
  EXPECT_EQ(ui->radView.nextRow, 2);
  EXPECT_EQ(ui->kanttView.nextRow, 2);
  EXPECT_EQ(ui->radttView.nextRow, 2);
  // Only the satellite-list TV channels are counted: Jedynka, Both lists and the NUL-cut name.
  EXPECT_EQ(ui->pkants->Caption(), "TV channels: 3");
  EXPECT_EQ(ui->pkanrstt->Caption(), "Terrestrial radio stations: 1");
  // The satellite code of each satellite-list channel's transponder; other
  // slots keep what they held.
  EXPECT_EQ(ui->ChannelSatelliteMap[0].slot, 1);
  EXPECT_EQ(ui->ChannelSatelliteMap[0].satelliteCode, 3);
  // Map entries are indexed by slot minus 1, so [1] is Radio Zet and [6] is the seventh channel.
  EXPECT_EQ(ui->ChannelSatelliteMap[1].satelliteCode, 5);
  EXPECT_EQ(ui->ChannelSatelliteMap[6].satelliteCode, 3);
  EXPECT_EQ(ui->ChannelSatelliteMap[3].slot, 0);
  EXPECT_EQ(ui->ChannelSatelliteMap[4].slot, 0);
}

// Transponder 4095 lies far past a one-record table; the channel is still listed and mapped to its
// slot, but its satellite code stays 0.
TEST_F(FillTest, ATransponderIndexPastTheTableGivesNoSatellite) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 3}};
  list.channels = {Channel("Far", false, true, false, true, 4095)};
  Open(WriteList("far.bin", list));
  ASSERT_TRUE(messages.empty());
  EXPECT_EQ(ui->kan->Cells(1, 1), "Far");
  EXPECT_EQ(ui->ChannelSatelliteMap[0].slot, 1);
  EXPECT_EQ(ui->ChannelSatelliteMap[0].satelliteCode, 0);
}

TEST_F(FillTest, AnEmptyTableLeavesOneEmptyRowInEachChannelGrid) {
  // A full list is opened first, so any row or icon that the empty list failed to clear would
  // still show.
  Open(WriteList("full.bin", listbuilder::SampleList(20)));
  Open(WriteList("empty.bin", listbuilder::ListSpec{}));
  ASSERT_TRUE(messages.empty());
  for (grid::TProStringGrid* g : {ui->kan, ui->rad, ui->kantt, ui->radtt}) {
    // Even with no channels, each grid keeps one blank data row under its fixed header rather than
    // shrinking to the header alone.
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->FixedRows(), 1);
    for (int col = 0; col < 3; ++col) EXPECT_EQ(g->Cells(col, 1), QString());
    // The icon cell is reset to empty, so no free-to-air bitmap from the earlier list is drawn in
    // the blank row.
    EXPECT_EQ(g->GetCellType(2, 1), grid::TCellType::ctEmpty);
  }
  for (auto* panel : {ui->pkants, ui->pkanrs, ui->pkantstt, ui->pkanrstt})
    EXPECT_TRUE(panel->Caption().endsWith(" 0")) << panel->Caption().toStdString();
  // With nothing filled, the next row to fill is the first data row.
  EXPECT_EQ(ui->kanView.nextRow, 1);
}

TEST_F(FillTest, SatellitesShowEveryNameByteAndTheRawPosition) {
  listbuilder::ListSpec list;
  std::array<listcore::TSatelliteRec, 60> satellites = listcore::DefaultSatellites;
  // In a satellite record, bytes 12 to 29 hold the name and bytes 32 and 33 hold the position, low
  // byte first.
  auto setSatellite = [&](std::size_t index, const std::string& name, std::uint16_t position) {
    auto& bytes = satellites[index].bytes;
    std::fill(bytes.begin() + 12, bytes.begin() + 30, 0);
    std::copy(name.begin(), name.end(), bytes.begin() + 12);
    bytes[32] = static_cast<std::uint8_t>(position);
    bytes[33] = static_cast<std::uint8_t>(position >> 8);
  };
  setSatellite(0, std::string("As\0tra\0\0 1", 10), 3300);  // zero bytes inside the name
  setSatellite(1, "Hotbird", 130);
  setSatellite(59, std::string("\xA3\xF3\x64\x9F", 4), 0);  // code-page letters
  list.satellites = satellites;
  Open(WriteList("satellites.bin", list));
  ASSERT_TRUE(messages.empty());

  struct Row {
    int row;
    QString name;
    const char* position;
  };
  // Positions are the raw value in tenths: 3300 shows as "330.0" and 130 as "13.0"; zero bytes
  // inside a name are dropped, not treated as its end.
  const Row rows[] = {{1, "Astra 1", "330.0"}, {2, "Hotbird", "13.0"}, {60, QString::fromUtf8("Łódź"), "0.0"}};
  // There are 60 satellite rows plus the header, whatever the names hold.
  EXPECT_EQ(ui->sate->RowCount(), 61);
  for (const Row& r : rows) {
    EXPECT_EQ(ui->sate->Cells(0, r.row), QString::number(r.row));
    EXPECT_EQ(ui->sate->Cells(1, r.row), r.name);
    EXPECT_EQ(ui->sate->Cells(2, r.row), r.position);
    EXPECT_EQ(ui->sate->CellColors(1, r.row), kDataCell);
    EXPECT_EQ(ui->sate->CellColors(2, r.row), kDataCell);
    EXPECT_EQ(ui->sate->CellAlignments(0, r.row), platform::ui::TAlignment::taCenter);
    EXPECT_EQ(ui->sate->CellAlignments(2, r.row), platform::ui::TAlignment::taCenter);
  }
}

TEST_F(FillTest, TranspondersFillUsedSlotsInOrderAndMapEverySlot) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1, .polarisation = 0, .fec = 2, .symbolRate = 27500, .frequency = 11778},
                       {.satellite = 2},
                       {.satellite = 5, .polarisation = 1, .fec = 7, .symbolRate = 22000, .frequency = 12604}};
  // Records are 20 bytes, addressed by 1-based slot; byte 4 of a record marks the slot used.
  const QString path = WriteEditedList("transponders.bin", list, [](listcore::ByteStream& image) {
    auto record = [&](std::size_t slot) {
      return image.begin() +
             static_cast<std::ptrdiff_t>(TListImage::RecordOffset(TListImage::TranspondersOffset, 20, slot));
    };
    record(2)[4] = 0;      // slot 2 unused
    // The expected SR for this transponder stays 22000, so the extra bit in the field does not
    // reach the shown value.
    record(3)[10] |= 0x02;  // a symbol-rate field above 0x7FFF
  });
  Open(WriteList("before.bin", listbuilder::SampleList(10, 5)));  // its rows must not show through
  Open(path);
  ASSERT_TRUE(messages.empty());

  // Only used slots become rows, in slot order, so slot 3 lands in row 2; the hidden last column
  // keeps the slot number.
  const std::vector<QStringList> expected = {
      {"No.", "Freq.", "Pol.", "SR", "FEC", ""},
      {"1", "11778", " H", "27500", "2/3", "1"},
      {"2", "12604", " V", "22000", "8/9", "3"},
      {"", "", "", "", "", ""},  // the count says 3, two slots are used
  };
  EXPECT_EQ(Cells(ui->tp, 6), expected);
  EXPECT_TRUE(ui->tp->IsColumnHidden(5));
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(ui->tp->CellColors(col, 2), kDataCell);

  struct Slot {
    std::uint16_t slot, row, code;
  };
  // An unused slot maps to the row the next used slot will take, with satellite code 0: slot 2
  // gets row 2, as slot 3 does, and slot 4, past the used ones, gets row 3.
  for (const Slot s : {Slot{1, 1, 1}, Slot{2, 2, 0}, Slot{3, 2, 9}, Slot{4, 3, 0}}) {
    const TransponderMapEntry& entry = ui->TransponderMap[s.slot - 1u];
    EXPECT_EQ(entry.slot, s.slot);
    EXPECT_EQ(entry.row, s.row) << s.slot;
    EXPECT_EQ(entry.satelliteCode, s.code) << s.slot;
  }
}

// The stored count limits the rows shown, not the map: three used records with a count of 1 give
// one grid row.
TEST_F(FillTest, UsedTranspondersBeyondTheCountAreMappedButNotShown) {
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}, {.satellite = 3}};
  list.transponderCount = 1;
  Open(WriteList("counted.bin", list));
  ASSERT_TRUE(messages.empty());
  EXPECT_TRUE(ui->pagecontrol1->isVisibleTo(form.get()));
  EXPECT_EQ(ui->tp->RowCount(), 2);
  EXPECT_EQ(ui->tp->Cells(5, 1), "1");
  // Slot 3 is still mapped, to row 3, although the grid stops after row 1.
  EXPECT_EQ(ui->TransponderMap[2].row, 3);
  EXPECT_EQ(ui->TransponderMap[2].satelliteCode, 5);
}

TEST_F(FillTest, TerrestrialTranspondersKeepTheirSlotAsRow) {
  listbuilder::ListSpec all;
  // Channels 21 to 25 get 474000 plus 8000 per channel, so slot 5 (channel 25) is 474000 + 4 ×
  // 8000 = 506000.
  for (std::uint8_t c = 21; c <= 25; ++c) all.terrTransponders.push_back({474000u + (c - 21u) * 8000u, c});
  Open(WriteList("all.bin", all));
  // Slots 1-4 unused, slot 5 used: rows 1-4 stay empty, also of what the
  // list before showed.
  Open(WriteEditedList("slot5.bin", all, [](listcore::ByteStream& image) {
    for (std::size_t slot = 1; slot <= 4; ++slot)
      image[TListImage::RecordOffset(TListImage::TerrTranspondersOffset, 20, slot) + 4] = 0;
  }));
  ASSERT_TRUE(messages.empty());
  // Rows follow slot numbers, not a fill order, so slot 5 sits in row 5 and the unused slots 1 to
  // 4 are blank rows.
  const std::vector<QStringList> expected = {
      {"Transp. no.", "Frequency", ""},
      {"", "", ""},
      {"", "", ""},
      {"", "", ""},
      {"", "", ""},
      {"Ch: 25", "506000 Hz", "5"},
  };
  EXPECT_EQ(Cells(ui->tpt, 3), expected);
  EXPECT_TRUE(ui->tpt->IsColumnHidden(2));
}

// A list without transponders leaves the transponder grids their header
// row alone; the next list's rows come under a header row again.
TEST_F(FillTest, TransponderGridsGetTheirHeaderRowBackAfterAnEmptyList) {
  Open(WriteList("empty.bin", listbuilder::ListSpec{}));
  ASSERT_TRUE(messages.empty());
  // With no transponders, a grid keeps only its header row, with no blank data row, unlike the
  // channel grids.
  for (grid::TProStringGrid* g : {ui->tp, ui->tpt}) EXPECT_EQ(g->RowCount(), 1);
  listbuilder::ListSpec list;
  list.transponders = {{.satellite = 1}, {.satellite = 2}};
  list.terrTransponders = {{474000u, 21}};
  Open(WriteList("full.bin", list));
  ASSERT_TRUE(messages.empty());
  for (grid::TProStringGrid* g : {ui->tp, ui->tpt}) {
    EXPECT_EQ(g->FixedRows(), 1);
    // After a list that had no data rows, the current row has to move back below the header, or
    // editing would start on the header.
    EXPECT_GE(g->Row(), 1) << "the current row is a data row";
  }
}

TEST_F(FillTest, FavouriteGroupsShowTheirNamesInBothGrids) {
  listbuilder::ListSpec list;
  list.groupNames[0] = "Sport";
  list.groupNames[1] = "ABCDEFGHIJKLMNOP";  // all 16 bytes
  list.groupNames[2] = "";
  Open(WriteList("groups.bin", list));
  ASSERT_TRUE(messages.empty());
  for (grid::TProStringGrid* g : {ui->ulu, ui->ulu1}) {
    // There are always 16 group rows plus the header; empty names give empty cells.
    EXPECT_EQ(g->RowCount(), 17);
    EXPECT_EQ(g->Cells(0, 1), "1");
    EXPECT_EQ(g->Cells(1, 1), "Sport");
    // A name filling all 16 bytes has no terminator and still shows whole, with nothing read past
    // it.
    EXPECT_EQ(g->Cells(1, 2), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(g->Cells(1, 3), QString());
    EXPECT_EQ(g->Cells(0, 16), "16");
    EXPECT_EQ(g->CellColors(1, 16), kDataCell);
  }
}

// The width of the dark pixels (text) in `area` of `image`; 0 when none.
int TextInkWidth(const QImage& image, const QRect& area) {
  // The bounds start crossed (left past the right edge, right before the left), so an area with no
  // ink keeps right < left and yields 0.
  int left = area.right() + 1, right = area.left() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // A pixel counts as ink when its red, green and blue add up to less than 300.
      if (c.red() + c.green() + c.blue() >= 300) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  // The width spans the outermost ink columns inclusively: ink from x 10 to x 14 gives 5.
  return right >= left ? right - left + 1 : 0;
}

// Names, satellites and groups are the list's data: whatever they start
// with, a grid shows their characters as plain text, never as rich text,
// Unicode cell text or a formula.
TEST_F(FillTest, ListTextsAreShownAsTheyAreWhateverTheyStartWith) {
  // Each string starts with a marker that a cell could take as rich text, Unicode text or a
  // formula; the satellite and group tables reuse two of them.
  const std::string rich = R"({\rtf1 Sport})", unicode = R"(|\TV Polonia)", formula = "=1+1 Kanal";
  listbuilder::ListSpec list;
  list.transponders = {{}};
  list.channels = {Channel("Jedynka", false, true, false, true), Channel(rich, false, true, false, true),
                   Channel(unicode, false, true, false, true), Channel(formula, false, true, false, true)};
  std::array<listcore::TSatelliteRec, 60> satellites = listcore::DefaultSatellites;
  std::fill(satellites[1].bytes.begin() + 12, satellites[1].bytes.begin() + 30, 0);
  std::copy(unicode.begin(), unicode.end(), satellites[1].bytes.begin() + 12);
  list.satellites = satellites;
  list.groupNames[1] = rich;
  Open(WriteList("texts.bin", list));
  ASSERT_TRUE(messages.empty());
  // The window has to be shown and large enough for the cells to be laid out and painted before
  // they are rendered.
  form->resize(1200, 800);
  form->show();

  struct Cell {
    grid::TProStringGrid* grid;
    int row;
    std::string text;
  };
  const Cell cells[] = {{ui->kan, 2, rich}, {ui->kan, 3, unicode}, {ui->kan, 4, formula},
                        {ui->sate, 2, unicode}, {ui->ulu, 2, rich}};
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.text);
    const QString text = QString::fromStdString(c.text);
    ASSERT_EQ(c.grid->Cells(1, c.row), text);
    QImage shown(c.grid->viewport()->size(), QImage::Format_RGB32);
    c.grid->viewport()->render(&shown);
    // The cell rectangle is shrunk by one pixel on each side, so grid lines are not counted as
    // ink.
    const QRect cell = c.grid->CellRect(1, c.row).ToQRect().adjusted(1, 1, -1, -1);

    // A reference rendering draws the same characters with the grid's font as one plain line, with
    // no prefix handling, on a surface twice the cell's width, so its text is not clipped.
    testsupport::PaintSurface plain(cell.width() * 2, cell.height());
    plain.Canvas().Font = c.grid->Font();
    platform::ui::TRect line = platform::ui::Rect(0, 0, cell.width() * 2, cell.height());
    platform::ui::DrawText(plain.Canvas(), text, line, platform::ui::DT_SINGLELINE | platform::ui::DT_NOPREFIX);
    // The reference must have ink, or the comparison below would pass with nothing drawn.
    const int plainWidth = TextInkWidth(plain.Image(), QRect(QPoint(0, 0), plain.Image().size()));
    ASSERT_GT(plainWidth, 0);
    // Text read as markup or a formula would draw a different width; the plain width is capped at
    // the cell width minus 4 for clipping, and 1 pixel of slack is allowed.
    EXPECT_NEAR(TextInkWidth(shown, cell), std::min(plainWidth, cell.width() - 4), 1);
  }
}

}  // namespace
}  // namespace editor::testing
