#include "listcore/listload.h"

#include <algorithm>

#include "listcore/filestore.h"
#include "listcore/foreignlist.h"
#include "listcore/listfile.h"
#include "listcore/lzocodec.h"
#include "listcore/sectionreaders.h"

namespace listcore {
namespace {

LoadResult Refused(LoadResult result, LoadStatus status) {
  result.status = status;
  return result;
}

// Fills the staged model's tables from its image in the order the views are
// built: satellites, transponders, terrestrial transponders, group names,
// channels, audio tracks. A count above its table's records marks the list
// as damaged: the grids are sized from the counts.
LoadStatus ReadSections(const ListModel& model, ListModel& staged) {
  if (model.ImportMode) {
    LoadDefaultSatellites(staged);
    staged.ForeignListStream = model.ForeignListStream;
    staged.Transponders = model.Transponders;  // the import keeps the bytes it does not set
    ImportTransponders(staged);
  } else {
    ReadSatellites(staged);
    ReadTransponders(staged);
    if (staged.TransponderCount > TListImage::TransponderCapacity) return LoadStatus::TransponderCountOutOfRange;
  }
  ReadTerrTransponders(staged);
  if (TerrTransponderCountOf(staged) > TListImage::TerrTransponderCapacity)
    return LoadStatus::TerrTransponderCountOutOfRange;
  ReadFavouriteNames(staged);
  if (!ReadChannels(staged)) return LoadStatus::ChannelCountOutOfRange;
  ReadAudioTracks(staged);
  return LoadStatus::Loaded;
}

}  // namespace

LoadResult LoadListImage(ListModel& model, const std::string& fileName) {
  LoadResult result;

  // The whole file, from the stream a transfer or a save left, or from disk.
  ByteStream file;
  KnownFile readFrom;
  if (model.StreamHoldsImage) {
    file = model.ListFileStream;
    file.resize(kListFileSize);
  } else {
    FileReadResult read = ReadFileOfSize(fileName, {kListFileSize});
    if (read.status == FileReadStatus::CannotRead) {
      result.error = std::move(read.error);
      result.errorNumber = read.errorNumber;
      return Refused(std::move(result), LoadStatus::CannotRead);
    }
    if (read.status == FileReadStatus::WrongSize) return Refused(std::move(result), LoadStatus::WrongSize);
    if (read.status == FileReadStatus::NotRegularFile) return Refused(std::move(result), LoadStatus::NotRegularFile);
    readFrom = {ResolvedPath(fileName), {read.identity, read.bytes}};
    file = std::move(read.bytes);
  }
  const TListFile list(file);
  result.versionText = list.VersionText();

  // The selected bank's data area, sized by its length, and the stored table behind it.
  const Bank bank = list.SelectedBank();
  const std::int32_t length = list.CompressedLength(bank);
  const auto area = list.DataArea(bank);
  if (area.empty()) return Refused(std::move(result), LoadStatus::LengthOutOfRange);
  ByteStream areaBuffer(ListModel::AreaBufferSize);
  std::copy(area.begin(), area.end(), areaBuffer.begin());
  const std::vector<std::uint32_t> storedTable = list.StoredCheckTable(bank);
  std::vector<std::uint32_t> checkTable(ListModel::CheckTableBufferEntries);
  std::copy(storedTable.begin(), storedTable.end(), checkTable.begin());

  // Every block, the 168-byte tail included, must match its check value.
  if (ComputeCheckTable(area) != storedTable) return Refused(std::move(result), LoadStatus::BlockMismatch);

  // The image, decompressed from the stream at the start of the data-area copy.
  ByteStream fileCopy = areaBuffer;
  ListModel staged;
  staged.ImageStream.resize(kListImageSize);
  if (!DecompressImage(std::span(fileCopy).first(static_cast<std::size_t>(length)), staged.ImageStream))
    return Refused(std::move(result), LoadStatus::StreamNotDecodable);

  if (const LoadStatus read = ReadSections(model, staged); read != LoadStatus::Loaded)
    return Refused(std::move(result), read);

  // Everything passed: the model takes the new list.
  model.ListFileStream = std::move(file);
  model.LoadAreaBuffer = std::move(areaBuffer);
  model.LoadCheckTable = std::move(checkTable);
  model.FileCopyStream = std::move(fileCopy);
  model.ImageStream = std::move(staged.ImageStream);
  // A save for a transfer reloads what it sent; no file holds that yet.
  if (!model.SaveForTransfer) model.UneditedImage = model.ImageStream;
  // A list from a stream leaves the file known as it was.
  if (!readFrom.path.empty()) model.ListFileOnDisk = std::move(readFrom);
  model.Satellites = staged.Satellites;
  model.Transponders = std::move(staged.Transponders);
  model.TransponderCount = staged.TransponderCount;
  model.TerrTransponders = std::move(staged.TerrTransponders);
  model.FavouriteNames = staged.FavouriteNames;
  model.ChannelCount = staged.ChannelCount;
  std::copy_n(staged.ChannelSlots.begin(), staged.ChannelCount, model.ChannelSlots.begin());
  model.AudioTracks = std::move(staged.AudioTracks);
  model.BankBSelected = bank == Bank::B;
  model.NameBuffer.clear();
  model.StreamHoldsImage = false;
  result.status = LoadStatus::Loaded;
  return result;
}

}  // namespace listcore
