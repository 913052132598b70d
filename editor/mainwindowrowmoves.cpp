// Channel row moves. The grid has already moved a dragged row; its handler
// makes the same move in the model: the channel's record moves to its new
// slot, the records in between shift by one, the audio tracks follow their
// channels, and the row maps are rebuilt. A delete removes a row the same
// way and reuses this move to carry the channel to the end of the table.
#include <algorithm>
#include <vector>

#include "controls/menus/menuitem.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"

namespace editor {
namespace {

// Words 0-39 of a slot are the record; word 40, the slot number given at
// load, stays with the slot.
constexpr std::size_t kRecordWords = listcore::TChannelRec::Size;

using RecordWords = std::array<std::uint16_t, kRecordWords>;

RecordWords RecordOf(const listcore::TChannelSlot& slot) {
  RecordWords words{};
  std::copy_n(slot.words.begin(), kRecordWords, words.begin());
  return words;
}

void PutRecord(listcore::TChannelSlot& slot, const RecordWords& words) {
  std::copy_n(words.begin(), kRecordWords, slot.words.begin());
}

// The channel references of the audio-track table during one move. Each
// entry is renumbered at most once: an entry already given its channel's
// new index is never compared again, so it cannot be taken for another
// channel that the move shifts onto that index.
class TrackReferences {
 public:
  explicit TrackReferences(const std::vector<listcore::TAudioTrackRec>& tracks) {
    index_.reserve(tracks.size());
    for (const listcore::TAudioTrackRec& track : tracks) index_.push_back(track.ChannelIndex());
    renumbered_.assign(tracks.size(), false);
  }

  // Every entry referring to an index in first..last refers to index + delta.
  void Renumber(std::int64_t first, std::int64_t last, std::int64_t delta) {
    for (std::size_t i = 0; i < index_.size(); ++i) {
      if (renumbered_[i] || index_[i] < first || index_[i] > last) continue;
      index_[i] = static_cast<std::uint32_t>(index_[i] + delta);
      renumbered_[i] = true;
    }
  }

  // Writes the renumbered references back. The used flag and the other bits
  // that share the reference's bytes stay as they were.
  void WriteBack(std::vector<listcore::TAudioTrackRec>& tracks) const {
    for (std::size_t i = 0; i < index_.size(); ++i)
      if (renumbered_[i]) tracks[i].SetChannelIndex(index_[i]);
  }

 private:
  std::vector<std::uint32_t> index_;
  std::vector<bool> renumbered_;
};

}  // namespace

void TForm1::kanRowMoved(QObject*, int FromIndex, int ToIndex) {
  MoveChannelRow(kan, KanRowMap, KanNextRow, FromIndex, ToIndex);
}
void TForm1::radRowMoved(QObject*, int FromIndex, int ToIndex) {
  MoveChannelRow(rad, RadRowMap, RadNextRow, FromIndex, ToIndex);
}
void TForm1::kanttRowMoved(QObject*, int FromIndex, int ToIndex) {
  MoveChannelRow(kantt, KanttRowMap, KanttNextRow, FromIndex, ToIndex);
}
void TForm1::radttRowMoved(QObject*, int FromIndex, int ToIndex) {
  MoveChannelRow(radtt, RadttRowMap, RadttNextRow, FromIndex, ToIndex);
}

void TForm1::MoveChannelRow(grid::TProStringGrid* g, const TRowMap& map, std::uint16_t nextRow, int FromIndex,
                            int ToIndex) {
  // 1. The references as they stand before the move.
  TrackReferences references(model_.AudioTracks);

  // 2. The slots behind the two rows.
  const std::uint16_t count = model_.ChannelCount;
  const auto src = static_cast<std::uint16_t>(SlotOfRow(map, count, static_cast<std::uint32_t>(FromIndex)));
  auto dst = static_cast<std::uint16_t>(SlotOfRow(map, count, static_cast<std::uint32_t>(ToIndex)));
  // 3. A delete carries the channel to the end; the delete drops it there.
  // With one channel left it stays in slot 1 (there is no slot 0).
  if (DeleteInProgress) dst = static_cast<std::uint16_t>(std::max(count - 1, 1));
  // A row the maps do not know names no channel: the model stays as it is.
  if (src < 1 || src > count || dst < 1 || dst > count) return;

  // 4.
  Zapisz1->SetEnabled(true);
  PCOdbiornik1->SetEnabled(true);

  // 5.
  if (RenumberAfterMove && nextRow - 1 >= 1)
    for (int row = 1; row <= nextRow - 1; ++row) g->SetCells(0, row, QString::number(row));

  // 6.
  std::vector<listcore::TChannelSlot>& table = model_.ChannelSlots;
  const RecordWords temp = RecordOf(table[src - 1]);

  // 7. The moved channel's tracks follow it to index dst - 1.
  references.Renumber(src - 1, src - 1, dst - src);

  // 8. The channels in between shift one slot, their tracks with them.
  if (src >= dst) {
    for (int k = 0; k <= src - dst - 1; ++k) PutRecord(table[src - k - 1], RecordOf(table[src - k - 2]));
    references.Renumber(dst - 1, src - 2, +1);
  } else {
    for (int k = 0; k <= dst - src - 1; ++k) PutRecord(table[src + k - 1], RecordOf(table[src + k]));
    references.Renumber(src, dst - 1, -1);
  }
  PutRecord(table[dst - 1], temp);

  // 9.
  LastMoveTarget = dst;
  // 10.
  references.WriteBack(model_.AudioTracks);
  // 11. The grids already show the new order; only the maps follow it.
  RebuildRowMaps();
}

void TForm1::RebuildRowMaps() {
  std::uint32_t kanRow = 1, radRow = 1, kanttRow = 1, radttRow = 1;
  for (std::uint32_t slot = 1; slot <= model_.ChannelCount; ++slot) {
    const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];
    switch (GridKindOf(channel)) {
      case ChannelGridKind::Tv: KanRowMap[kanRow - 1] = {kanRow, slot}, ++kanRow; break;
      case ChannelGridKind::Radio: RadRowMap[radRow - 1] = {radRow, slot}, ++radRow; break;
      case ChannelGridKind::TerrTv: KanttRowMap[kanttRow - 1] = {kanttRow, slot}, ++kanttRow; break;
      case ChannelGridKind::TerrRadio: RadttRowMap[radttRow - 1] = {radttRow, slot}, ++radttRow; break;
      case ChannelGridKind::None: break;
    }
    if (channel.InSatelliteLists())
      ChannelSatelliteMap[slot - 1] = {static_cast<std::uint16_t>(slot), SatelliteCodeOf(model_, channel)};
  }
}

}  // namespace editor
