// Speed of the list core's hot paths on a full 4,000-channel list.
//
// Opening and saving are each printed as a ratio against the bare codec work
// measured in the same iterations: open against LZO1X decoding plus the block
// check of the data area, save against LZO1X-1 encoding of the image. The
// goal is a ratio of at most 3 for both.
#include <benchmark/benchmark.h>
#include <lzo/lzo1x.h>

#include <algorithm>
#include <chrono>

#include "listcore/blockcheck.h"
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

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void Report(benchmark::State& state, double subject, double reference) {
  state.counters["bare_us"] = benchmark::Counter(reference * 1e6 / static_cast<double>(state.iterations()));
  state.counters["ratio"] = benchmark::Counter(subject / reference);
}

// Verify + decompress + read every section, against decode + block check alone.
void BM_OpenAgainstBareDecode(benchmark::State& state) {
  const auto& built = FullList();
  const listcore::TListFile file(built.file);
  const auto area = file.DataArea(listcore::Bank::A);
  listcore::ByteStream image(listcore::kListImageSize);
  listcore::ListModel model;
  double subject = 0, reference = 0;
  for (auto _ : state) {
    const auto bareStart = Clock::now();
    lzo_uint produced = image.size();
    lzo1x_decompress_safe(area.data(), static_cast<lzo_uint>(built.compressedLength), image.data(), &produced, nullptr);
    std::uint32_t checks = 0;
    for (std::size_t offset = 0; offset < area.size(); offset += listcore::kCheckBlockSize)
      checks ^= listcore::BlockCheck(area.subspan(offset, std::min(listcore::kCheckBlockSize, area.size() - offset)));
    benchmark::DoNotOptimize(checks);
    benchmark::DoNotOptimize(image.data());
    const auto bareEnd = Clock::now();

    model.ListFileStream = built.file;
    model.StreamHoldsImage = true;
    const auto openStart = Clock::now();
    const bool loaded = listcore::LoadListImage(model, "").Loaded();
    const auto openEnd = Clock::now();
    if (!loaded) state.SkipWithError("the list did not load");

    reference += Seconds(bareEnd - bareStart);
    subject += Seconds(openEnd - openStart);
    state.SetIterationTime(Seconds(openEnd - openStart));
  }
  Report(state, subject, reference);
}
BENCHMARK(BM_OpenAgainstBareDecode)->UseManualTime();

// Write the sections + compress + rebuild the file and its table, against
// compressing the image alone.
void BM_SaveAgainstBareCompress(benchmark::State& state) {
  listcore::ListModel model;
  model.ListFileStream = FullList().file;
  model.StreamHoldsImage = true;
  if (!listcore::LoadListImage(model, "").Loaded()) state.SkipWithError("the list did not load");
  model.SaveForTransfer = true;
  listcore::ByteStream packed(model.ImageStream.size() * 2);
  listcore::ByteStream work(listcore::CompressWorkMemoryNeeded());
  double subject = 0, reference = 0;
  for (auto _ : state) {
    const auto bareStart = Clock::now();
    lzo_uint length = 0;
    lzo1x_1_compress(model.ImageStream.data(), model.ImageStream.size(), packed.data(), &length, work.data());
    benchmark::DoNotOptimize(packed.data());
    const auto bareEnd = Clock::now();

    const auto saveStart = Clock::now();
    const bool saved = listcore::SaveListImage(model, "").Saved();
    const auto saveEnd = Clock::now();
    if (!saved) state.SkipWithError("the list did not save");

    reference += Seconds(bareEnd - bareStart);
    subject += Seconds(saveEnd - saveStart);
    state.SetIterationTime(Seconds(saveEnd - saveStart));
  }
  Report(state, subject, reference);
}
BENCHMARK(BM_SaveAgainstBareCompress)->UseManualTime();

}  // namespace
