// The section readers: each copies one section of model.ImageStream into the
// model's tables. Each returns false, leaving the model as it was, when
// ImageStream does not hold a whole list image; ReadChannels also refuses a
// channel count above the 4,000 records the image has room for.
#pragma once

#include "listcore/listmodel.h"

namespace listcore {

// All 60 satellite records.
bool ReadSatellites(ListModel& model);
// The 60 built-in satellites instead of the image's (foreign-list import).
void LoadDefaultSatellites(ListModel& model);
// TransponderCount, and all 2000 records whatever the count.
bool ReadTransponders(ListModel& model);
// All 1000 terrestrial records (their count is only used by the grid).
bool ReadTerrTransponders(ListModel& model);
// The count of terrestrial transponders stored in the image.
std::uint16_t TerrTransponderCountOf(const ListModel& model);
// All 16 bytes of each of the 16 group names.
bool ReadFavouriteNames(ListModel& model);
// ChannelCount, and slots 1..ChannelCount with their slot numbers.
bool ReadChannels(ListModel& model);
// All 1000 audio-track entries.
bool ReadAudioTracks(ListModel& model);

}  // namespace listcore
