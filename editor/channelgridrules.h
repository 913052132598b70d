// The rules that place a channel in the channel grids and find it there
// again, and the cells the full and the filtered views write alike: shared
// by the fills and their followers (row moves, deletes, filters, memo).
#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "editor/viewmaps.h"
#include "grid/prostringgrid.h"
#include "listcore/listmodel.h"
#include "platform/ui/color.h"

namespace editor {

// Background of the data cells of the channel, transponder and satellite grids.
constexpr platform::ui::TColor kDataCellColor = 0xF4FFFF;
// Background of a channel's icon cell.
constexpr platform::ui::TColor kFreeToAirColor = 0xEAFFEF;
constexpr platform::ui::TColor kScrambledColor = 0xFFEAF8;
// The channel grids' column of the free-to-air or scrambled icon.
constexpr int kIconCol = 2;
// The hidden column of tp that names a row's transponder slot.
constexpr int kTransponderSlotCol = 5;
// A transponder's FEC by its 3-bit code.
constexpr std::array<const char*, 8> kFecNames = {"Auto", "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "8/9"};

// The two icons of a channel's icon cell, loaded once for a whole fill.
struct ChannelIcons {
  ChannelIcons();
  QImage freeToAir;
  QImage scrambled;
};

// Writes a channel row of `g`: `number` in column 0, the channel's name in
// column 1 and, in a cleared icon cell, the icon and colour `freeToAir` picks.
void WriteChannelRow(grid::TProStringGrid* g, int row, long long number, const listcore::TChannelSlot& channel,
                     bool freeToAir, const ChannelIcons& icons);

// Writes the texts of transponder row `row` of tp for `slot`: number, frequency,
// polarisation, symbol rate (its field masked with `symbolRateMask`), FEC and
// the slot in the hidden column. Colours are the caller's.
void WriteTransponderRow(grid::TProStringGrid* tp, int row, std::uint16_t slot, const listcore::TTransponderRec& record,
                         std::uint32_t symbolRateMask);

// Sets the row count of `g`, first freeing the cell properties (colours,
// icons) of the rows that go away, columns 0..lastCol: a grid keeps the
// properties of dropped rows alive until it is destroyed, so every filter
// and refill would leave more of them behind and make the next ones slower.
void SetRowCountFreeing(grid::TProStringGrid* g, int rowCount, int lastCol);

enum class ChannelGridKind { None, Tv, Radio, TerrTv, TerrRadio };

// The grid a channel is shown in: the satellite lists before the terrestrial
// ones; a channel in neither list is shown nowhere.
inline ChannelGridKind GridKindOf(const listcore::TChannelSlot& channel) {
  if (channel.InSatelliteLists()) return channel.IsRadio() ? ChannelGridKind::Radio : ChannelGridKind::Tv;
  if (channel.InTerrestrialLists()) return channel.IsRadio() ? ChannelGridKind::TerrRadio : ChannelGridKind::TerrTv;
  return ChannelGridKind::None;
}

// The satellite code of the channel's transponder; 0 (no satellite) when the
// transponder index is past the table.
inline std::uint8_t SatelliteCodeOf(const listcore::ListModel& model, const listcore::TChannelSlot& channel) {
  const std::uint32_t t = channel.TransponderIndex();
  return t < model.Transponders.size() ? model.Transponders[t].SatelliteCode() : 0;
}

// The slot of grid row `row`: the first of the first `channelCount` entries
// keyed `row`; 0 when there is none.
inline std::uint32_t SlotOfRow(const TRowMap& map, std::uint16_t channelCount, std::uint32_t row) {
  for (std::size_t i = 0; i < channelCount && i < map.size(); ++i)
    if (map[i].key == row) return map[i].slot;
  return 0;
}

}  // namespace editor
