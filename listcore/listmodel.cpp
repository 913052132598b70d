/*
 * Sizes three tables to their full capacity; Transponders is left for the readers.
 */
#include "listcore/listmodel.h"

namespace listcore {

ListModel::ListModel()
    : ChannelSlots(TListImage::ChannelCapacity),
      TerrTransponders(TListImage::TerrTransponderCapacity),
      AudioTracks(TListImage::AudioTrackCapacity) {}

}  // namespace listcore
