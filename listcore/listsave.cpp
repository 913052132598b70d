#include "listcore/listsave.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "listcore/bytes.h"
#include "listcore/filestore.h"
#include "listcore/listfile.h"
#include "listcore/lzocodec.h"

namespace listcore {
namespace {

template <class Record>
void PutRecord(ByteStream& image, std::size_t offset, const Record& record) {
  std::copy(record.bytes.begin(), record.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// The sections the editor changes: channels 1..ChannelCount (records above
// the count stay as they are), group names, audio tracks and satellites.
// Transponders are never written back.
void WriteSections(const ListModel& model, ByteStream& image) {
  const std::size_t channels = std::min<std::size_t>(model.ChannelCount, TListImage::ChannelCapacity);
  for (std::size_t i = 1; i <= channels; ++i)
    PutRecord(image, TListImage::RecordOffset(TListImage::ChannelsOffset, TListImage::ChannelRecordSize, i),
              model.ChannelSlots[i - 1].ToRecord());
  for (std::size_t g = 1; g <= TListImage::FavouriteGroupCount; ++g) {
    const FavouriteName& name = model.FavouriteNames[g - 1];
    std::copy(name.begin(), name.end(),
              image.begin() + static_cast<std::ptrdiff_t>(TListImage::RecordOffset(
                                  TListImage::FavouriteNamesOffset, TListImage::FavouriteNameSize, g)));
  }
  const std::size_t tracks = std::min(model.AudioTracks.size(), TListImage::AudioTrackCapacity);
  for (std::size_t j = 1; j <= tracks; ++j)
    PutRecord(image, TListImage::RecordOffset(TListImage::AudioTracksOffset, TListImage::AudioTrackRecordSize, j),
              model.AudioTracks[j - 1]);
  for (std::size_t n = 1; n <= TListImage::SatelliteCapacity; ++n)
    PutRecord(image, TListImage::RecordOffset(TListImage::SatellitesOffset, TListImage::SatelliteRecordSize, n),
              model.Satellites[n - 1]);
}

}  // namespace

SaveResult SaveListImage(ListModel& model, const std::string& fileName) {
  SaveResult result;
  if (model.ListFileStream.size() != kListFileSize || model.ImageStream.size() != kListImageSize) return result;

  // The edited sections, written into a copy of the image so that a refused
  // save leaves the model as it was.
  ByteStream image = model.ImageStream;
  WriteSections(model, image);

  // The new stream; its length L must fit the large area. The receiver may
  // have packed the list more tightly than LZO1X-1 can, so a list that
  // opened is not refused before the tight compressor has tried too.
  ByteStream workMemory(ListModel::CompressWorkMemorySize);
  ByteStream packed = CompressImage(image, workMemory);
  if (!IsStorableLength(static_cast<std::int64_t>(packed.size()))) packed = CompressImageTightly(image);
  result.compressedLength = static_cast<std::int64_t>(packed.size());
  if (!IsStorableLength(result.compressedLength)) {
    result.status = SaveStatus::TooLarge;
    return result;
  }
  const auto length = static_cast<std::uint32_t>(packed.size());

  // The file rebuilt from the loaded one: the signature, L and the stream are
  // new, every other byte (the other bank, the selector, the area behind the
  // stream) is carried over, so the list goes back into its own bank.
  const Bank bank = model.BankBSelected ? Bank::B : Bank::A;
  const BankLayout& layout = LayoutOf(bank);
  ByteStream fileCopy = model.ListFileStream;
  std::copy(FileSignature.begin(), FileSignature.end(), fileCopy.begin() + kSignatureOffset);
  WriteU32(fileCopy, layout.lengthOffset, length);
  std::copy(packed.begin(), packed.end(), fileCopy.begin() + static_cast<std::ptrdiff_t>(layout.areaOffset));

  // The new area, sized by the new L, read back; its check table goes right behind it.
  const AreaClass area = AreaClassFor(length);
  ByteStream saveArea(ListModel::AreaBufferSize);
  const auto areaBytes = std::span<const std::uint8_t>(fileCopy).subspan(layout.areaOffset, AreaSize(area));
  std::copy(areaBytes.begin(), areaBytes.end(), saveArea.begin());
  std::vector<std::uint32_t> checkTable = ComputeCheckTable(std::span(saveArea).first(AreaSize(area)));
  const std::size_t tableOffset = TableOffset(bank, area);
  for (std::size_t k = 0; k < checkTable.size(); ++k) WriteU32(fileCopy, tableOffset + k * kCheckValueSize, checkTable[k]);
  checkTable.resize(ListModel::CheckTableBufferEntries);

  if (!model.SaveForTransfer) {
    FileWriteResult written = ReplaceFile(fileName, fileCopy);
    result.target = std::move(written.target);
    result.error = std::move(written.error);
    result.errorNumber = written.errorNumber;
    switch (written.status) {
      case FileWriteStatus::Written: break;
      case FileWriteStatus::CannotWrite: result.status = SaveStatus::CannotWrite; return result;
      case FileWriteStatus::NotRegularFile: result.status = SaveStatus::NotRegularFile; return result;
      case FileWriteStatus::WriteProtected: result.status = SaveStatus::WriteProtected; return result;
    }
    // The file now holds this list, whether or not it can be read back.
    model.UneditedImage = image;
    model.ListFileOnDisk = {ResolvedPath(fileName), written.identity};
  }

  // Written: the model takes the saved state.
  model.ImageStream = std::move(image);
  model.PackedStream = std::move(packed);
  model.CompressWorkMemory = std::move(workMemory);
  model.SaveAreaBuffer = std::move(saveArea);
  model.SaveCheckTable = std::move(checkTable);
  model.ListFileStream = fileCopy;
  model.FileCopyStream = std::move(fileCopy);
  result.status = SaveStatus::Saved;
  return result;
}

bool FileChangedOnDisk(const ListModel& model, const std::string& fileName) {
  const KnownFile& known = model.ListFileOnDisk;
  if (known.path.empty()) return false;
  const std::optional<FileIdentity> now = IdentityOf(fileName);
  if (!now) return false;
  const bool sameFile = now->device == known.identity.device && now->inode == known.identity.inode;
  return (sameFile || ResolvedPath(fileName) == known.path) && *now != known.identity;
}

bool HoldsUnsavedEdits(const ListModel& model) {
  if (model.ImageStream.size() != kListImageSize) return false;
  ByteStream image = model.ImageStream;
  WriteSections(model, image);
  return image != model.UneditedImage;
}

}  // namespace listcore
