// The rules that place a channel in the channel grids and find it there
// again, and the cells the full and the filtered views write alike: shared
// by the fills and their followers (row moves, deletes, filters, memo).
#pragma once

#include <QImage>
#include <cstdint>

#include "editor/palette.h"
#include "grid/prostringgrid.h"
#include "listcore/listmodel.h"

namespace editor {

// Column 0 of every grid numbers its rows (in a filtered channel view: the
// row each channel has in the full view). The channel grids' other columns
// hold the name and the free-to-air or scrambled icon.
constexpr int kNumberCol = 0;
constexpr int kNameCol = 1;
constexpr int kIconCol = 2;
// The transponder grid tp's columns; the hidden last one names a row's
// transponder slot.
constexpr int kFrequencyCol = 1;
constexpr int kPolarisationCol = 2;
constexpr int kSymbolRateCol = 3;
constexpr int kFecCol = 4;
constexpr int kTransponderSlotCol = 5;
// The terrestrial transponder grid tpt's hidden column of the slot.
constexpr int kTerrTransponderSlotCol = 2;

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

// Writes the texts of transponder row `row` of tp for `slot`: number,
// frequency, polarisation, symbol rate, FEC and the slot in the hidden
// column. Colours are the caller's.
void WriteTransponderRow(grid::TProStringGrid* tp, int row, std::uint16_t slot,
                         const listcore::TTransponderRec& record);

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

}  // namespace editor
