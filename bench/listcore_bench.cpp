// Speed of the list core's hot paths on a full 4,000-channel list.
#include <benchmark/benchmark.h>

#include "listcore/blockcheck.h"
#include "listcore/listfile.h"
#include "listcore/sectionreaders.h"
#include "tests/support/listbuilder.h"

namespace {

const listbuilder::BuiltList& FullList() {
  static const listbuilder::BuiltList list = [] {
    auto spec = listbuilder::SampleList(4000, 2000);
    spec.area = listcore::AreaClass::Large;
    return listbuilder::Build(spec);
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

}  // namespace
