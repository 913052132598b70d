// Speed of the list core's hot paths on a full 4,000-channel list.
//
// Opening and saving are each printed as a ratio against the bare codec work
// measured in the same iterations: open against LZO1X decoding plus the block
// check of the data area, save against LZO1X-1 encoding of the image. The
// goal is a ratio of at most 3 for both.
//
// A run of 1,000 random edits (moves, deletes of one channel and of a set,
// field writes) on the model alone is printed per step, and as a ratio of one
// step against reading the channel section of the same list once.
#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>

#include "bench/pairedratio.h"
#include "listcore/blockcheck.h"
#include "listcore/channeldeletes.h"
#include "listcore/channelmoves.h"
#include "listcore/fieldedits.h"
#include "listcore/listfile.h"
#include "listcore/listload.h"
#include "listcore/listsave.h"
#include "listcore/lzocodec.h"
#include "listcore/sectionreaders.h"
#include "tests/support/listbuilder.h"

namespace {

using Clock = std::chrono::steady_clock;

const listbuilder::BuiltList& FullList() {
  static const listbuilder::BuiltList list = [] {
    auto described = listbuilder::SampleList(4000, 2000);
    described.area = listcore::AreaClass::Large;
    return listbuilder::Build(described);
  }();
  return list;
}

// Checking every block of a whole file: the cost floor of verifying a list.
void BM_BlockCheckWholeFile(benchmark::State& state) {
  const auto& file = FullList().file;
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (std::size_t offset = 0; offset < file.size(); offset += listcore::kCheckBlockSize)
      sum ^= listcore::BlockCheck(std::span(file).subspan(offset, listcore::kCheckBlockSize));
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_BlockCheckWholeFile);

// Reading every section of a full image into the model.
void BM_ReadAllSections(benchmark::State& state) {
  listcore::ListModel model;
  model.ImageStream = FullList().image;
  for (auto _ : state) {
    listcore::ReadSatellites(model);
    listcore::ReadTransponders(model);
    listcore::ReadTerrTransponders(model);
    listcore::ReadFavouriteNames(model);
    listcore::ReadChannels(model);
    listcore::ReadAudioTracks(model);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadAllSections);

// Verify + decompress + read every section, against decode + block check
// alone, in pairs; counters: both median times and "ratio", the median of
// the open's time over the bare decode's.
void BM_OpenAgainstBareDecode(benchmark::State& state) {
  const auto& built = FullList();
  const listcore::TListFile file(built.file);
  const auto area = file.DataArea(listcore::Bank::A);
  listcore::ByteStream image(listcore::kListImageSize);
  listcore::ListModel model;
  const auto bareDecode = [&] {
    lzo_uint produced = image.size();
    lzo1x_decompress_safe(area.data(), static_cast<lzo_uint>(built.compressedLength), image.data(), &produced, nullptr);
    std::uint32_t checks = 0;
    for (std::size_t offset = 0; offset < area.size(); offset += listcore::kCheckBlockSize)
      checks ^= listcore::BlockCheck(area.subspan(offset, std::min(listcore::kCheckBlockSize, area.size() - offset)));
    benchmark::DoNotOptimize(checks);
    benchmark::DoNotOptimize(image.data());
  };
  const auto open = [&] {
    model.ListFileStream = built.file;
    model.StreamHoldsImage = true;
    const auto start = Clock::now();
    const bool loaded = listcore::LoadListImage(model, "").Loaded();
    const auto end = Clock::now();
    if (!loaded) state.SkipWithError("the list did not load");
    return end - start;
  };
  benchsupport::PairedRatio ratio;
  for (auto _ : state) state.SetIterationTime(ratio.TimePair(open, bareDecode).count());
  ratio.Report(state, benchsupport::kMicroseconds, "open", "bare");
}
BENCHMARK(BM_OpenAgainstBareDecode)->UseManualTime();

// Write the sections + compress + rebuild the file and its table, against
// compressing the image alone, in pairs; counters as for the open.
void BM_SaveAgainstBareCompress(benchmark::State& state) {
  listcore::ListModel model;
  model.ListFileStream = FullList().file;
  model.StreamHoldsImage = true;
  if (!listcore::LoadListImage(model, "").Loaded()) state.SkipWithError("the list did not load");
  model.SaveForTransfer = true;
  listcore::ByteStream packed(model.ImageStream.size() * 2);
  listcore::ByteStream work(listcore::CompressWorkMemoryNeeded());
  const auto bareCompress = [&] {
    lzo_uint length = 0;
    lzo1x_1_compress(model.ImageStream.data(), model.ImageStream.size(), packed.data(), &length, work.data());
    benchmark::DoNotOptimize(packed.data());
  };
  const auto save = [&] {
    if (!listcore::SaveListImage(model, "").Saved()) state.SkipWithError("the list did not save");
  };
  benchsupport::PairedRatio ratio;
  for (auto _ : state) state.SetIterationTime(ratio.TimePair(save, bareCompress).count());
  ratio.Report(state, benchsupport::kMicroseconds, "save", "bare");
}
BENCHMARK(BM_SaveAgainstBareCompress)->UseManualTime();

// One random edit of the kinds the window makes, on slots of the table.
void ApplyRandomEdit(listcore::ListModel& model, std::mt19937& random) {
  auto uniform = [&](std::uint32_t low, std::uint32_t high) {
    return std::uniform_int_distribution<std::uint32_t>(low, high)(random);
  };
  const std::uint32_t count = model.ChannelCount;
  if (count == 0) return;
  const std::uint32_t slot = uniform(1, count), kind = uniform(0, 99);
  bool done = true;
  if (kind < 30) {
    done = listcore::MoveChannel(model, slot, uniform(1, count));
  } else if (kind < 45) {
    done = listcore::DeleteChannel(model, slot);
  } else if (kind < 50) {
    std::vector<std::uint32_t> slots;
    for (std::uint32_t s = slot; s <= count && slots.size() < 40; s += uniform(1, 9)) slots.push_back(s);
    done = listcore::DeleteChannels(model, slots);
  } else if (kind < 60) {
    done = listcore::SetChannelName(model, slot, "Edited channel");
  } else if (kind < 70) {
    done = listcore::SetChannelVideoPid(model, slot, uniform(0, 8191));
  } else if (kind < 80) {
    done = listcore::SetChannelFavourites(model, slot, uniform(0, 0xFFFF));
  } else if (kind < 90) {
    done = listcore::SetChannelLockAndSkip(model, slot, uniform(0, 1), uniform(0, 1));
  } else {
    static_cast<void>(listcore::SetExtraTrackPid(model, slot, 1, uniform(0, 8191)));  // a channel may have none
  }
  if (!done) std::abort();
}

// 1,000 random edits on a full model that has 1,000 audio tracks, against
// reading its channel section once.
void BM_RandomEditSequence1000(benchmark::State& state) {
  constexpr int kSteps = 1000;
  listcore::ListModel loaded;
  loaded.ListFileStream = FullList().file;
  loaded.StreamHoldsImage = true;
  if (!listcore::LoadListImage(loaded, "").Loaded()) state.SkipWithError("the list did not load");
  for (std::size_t j = 0; j < loaded.AudioTracks.size(); ++j) {
    loaded.AudioTracks[j].bytes[0] |= listcore::TAudioTrackRec::UsedFlag;
    loaded.AudioTracks[j].SetChannelIndex(static_cast<std::uint32_t>(j * 4));
  }
  std::mt19937 random(1);
  benchsupport::PairedRatio ratio;
  for (auto _ : state) {
    listcore::ListModel model = loaded;
    const auto readStart = Clock::now();
    listcore::ReadChannels(model);
    const auto editStart = Clock::now();
    for (int step = 0; step < kSteps; ++step) ApplyRandomEdit(model, random);
    const auto editEnd = Clock::now();
    benchmark::DoNotOptimize(model.ChannelSlots.data());
    const benchsupport::PairedRatio::Seconds edits = editEnd - editStart;
    ratio.Add(edits / kSteps, editStart - readStart);
    state.SetIterationTime(edits.count());
  }
  ratio.Report(state, benchsupport::kMicroseconds, "step", "read", "step_per_read");
}
BENCHMARK(BM_RandomEditSequence1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
