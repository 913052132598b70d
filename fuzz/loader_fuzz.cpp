// A list file reaches the loader from disk or from the receiver as arbitrary
// bytes. Whatever they hold, a load either takes the whole list or changes
// nothing, and a list it took saves and loads back to the same image.
#include <cstdint>
#include <cstdlib>

#include "listcore/listload.h"
#include "listcore/listsave.h"
#include "tests/support/listbuilder.h"

namespace {

using listcore::ByteStream;
using listcore::ListModel;

void Require(bool condition) {
  if (!condition) std::abort();
}

void LoadAndCheck(const ByteStream& file) {
  ListModel model;
  model.ListFileStream = file;
  model.StreamHoldsImage = true;
  const listcore::LoadResult loaded = listcore::LoadListImage(model, "");
  if (!loaded.Loaded()) {
    Require(model.StreamHoldsImage && model.ListFileStream == file && model.ImageStream.empty() && model.ChannelCount == 0);
    return;
  }
  Require(!model.StreamHoldsImage && model.ImageStream.size() == listcore::kListImageSize);
  Require(model.ChannelCount <= listcore::TListImage::ChannelCapacity);

  // What loaded must survive a save and a reload unchanged. A stream made by
  // a stronger compressor may not fit once recompressed; that is refused.
  model.SaveForTransfer = true;
  const listcore::SaveResult saved = listcore::SaveListImage(model, "");
  Require(saved.status == listcore::SaveStatus::Saved || saved.status == listcore::SaveStatus::TooLarge);
  if (!saved.Saved()) return;
  const ByteStream image = model.ImageStream;
  model.StreamHoldsImage = true;
  Require(listcore::LoadListImage(model, "").Loaded());
  Require(model.ImageStream == image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteStream file(data, data + size);
  LoadAndCheck(file);

  // The same bytes with a check table that matches, so that the length, the
  // stream and the sections are reached too.
  file.resize(listcore::kListFileSize);
  listbuilder::Reseal(file, listcore::TListFile(file).SelectedBank());
  LoadAndCheck(file);
  return 0;
}
