#include "listcore/listsave.h"

#include <sys/stat.h>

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

// Whether `file` passes the loader's checks and holds `image`: every block of
// `bank`'s area matches its check value, and its stream unpacks to `image`.
bool HoldsImage(const ByteStream& file, Bank bank, const ByteStream& image) {
  const TListFile list(file);
  const auto area = list.DataArea(bank);
  if (area.empty() || ComputeCheckTable(area) != list.StoredCheckTable(bank)) return false;
  ByteStream unpacked(kListImageSize);
  const auto length = static_cast<std::size_t>(list.CompressedLength(bank));
  return DecompressImage(std::span(area).first(length), unpacked) && unpacked == image;
}

// What a save over `fileName` expects it to hold: when it is the list's own
// file (by its path, or as the same file under another name), what that held
// when opened or last saved; nothing of any other file.
const FileContent* KnownContentOf(const ListModel& model, const std::string& fileName) {
  const KnownFile& known = model.ListFileOnDisk;
  if (known.path.empty()) return nullptr;
  if (ResolvedPath(fileName) == known.path) return &known.content;
  struct stat info {};
  const bool sameFile = ::stat(fileName.c_str(), &info) == 0 &&
                        static_cast<std::uint64_t>(info.st_dev) == known.content.identity.device &&
                        static_cast<std::uint64_t>(info.st_ino) == known.content.identity.inode;
  return sameFile ? &known.content : nullptr;
}

}  // namespace

SaveResult SaveListImage(ListModel& model, const std::string& fileName, const FileContent* expected) {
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
    // Nothing the loader would refuse goes into a file.
    if (!HoldsImage(fileCopy, bank, image)) {
      result.status = SaveStatus::FailsOwnCheck;
      return result;
    }
    result.file = SaveFile(fileName, fileCopy, expected ? expected : KnownContentOf(model, fileName));
    if (!result.file.Written()) {
      result.status = SaveStatus::NotWritten;
      return result;
    }
    // The file now holds this list, whether or not it can be read back.
    model.UneditedImage = image;
    model.ListFileOnDisk = {ResolvedPath(fileName), {result.file.identity, fileCopy}};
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

ReadBackResult ReadBackSavedFile(const ListModel& model, const std::string& fileName) {
  FileReadResult read = ReadFileOfSize(fileName, {kListFileSize});
  switch (read.status) {
    case FileReadStatus::CannotRead: return {ReadBackStatus::CannotRead, read.errorNumber};
    case FileReadStatus::Read:
      return {read.bytes == model.FileCopyStream ? ReadBackStatus::Same : ReadBackStatus::Differs, 0};
    default: return {ReadBackStatus::Differs, 0};
  }
}

bool HoldsUnsavedEdits(const ListModel& model) {
  if (model.ImageStream.size() != kListImageSize) return false;
  ByteStream image = model.ImageStream;
  WriteSections(model, image);
  return image != model.UneditedImage;
}

}  // namespace listcore
