/*
 * Turns a ListSpec into a list file in four steps: the image is tiled with seeded junk and the
 * described records are written over it, the image is compressed with LZO1X-1, and the stream is
 * placed in one bank of a junk-filled file that holds the signature, version and bank selector,
 * with L and the check table written last. Build repeats this with growing dense junk until the
 * stream lands in the wanted area class. One Junk generator serves a whole attempt, first for the
 * image and then for the file, so the file's junk depends on how many bytes the image used. The
 * damage helpers edit finished files.
 */
#include "tests/support/listbuilder.h"

#include <lzo/lzo1x.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "listcore/bytes.h"
#include "listcore/listimage.h"

namespace listbuilder {

using listcore::AreaClass;
using listcore::Bank;
using listcore::ByteStream;
using listcore::TListImage;

namespace {

// Seeded byte source: the same seed gives the same bytes in the same order, and each byte is the
// low 8 bits of one mt19937 output.
class Junk {
 public:
  explicit Junk(std::uint32_t seed) : engine_(seed) {}
  std::uint8_t Byte() { return static_cast<std::uint8_t>(engine_()); }
  void Fill(ByteStream& bytes, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) bytes[i] = Byte();
  }

 private:
  std::mt19937 engine_;
};

// Copies one record's bytes out of the image; the caller keeps offset plus record size within the
// image.
template <class Record>
Record RecordAt(const ByteStream& image, std::size_t offset) {
  Record record;
  std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(offset), record.bytes.size(), record.bytes.begin());
  return record;
}

// Writes a record back over the bytes it was read from, including any junk it carried.
template <class Record>
void PutRecord(ByteStream& image, std::size_t offset, const Record& record) {
  std::copy(record.bytes.begin(), record.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// A NUL-padded text field: the text, then one NUL when there is room; the
// junk already behind it stays.
void PutName(ByteStream& bytes, std::size_t offset, std::size_t size, const std::string& text) {
  if (text.size() > size) throw BuildError("name longer than its field: " + text);
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  if (text.size() < size) bytes[offset + text.size()] = 0;
}

void WriteChannels(ByteStream& image, const ListSpec& described) {
  if (described.channels.size() > TListImage::ChannelCapacity) throw BuildError("more than 4000 channels");
  for (std::size_t i = 0; i < described.channels.size(); ++i) {
    const ChannelSpec& c = described.channels[i];
    // Slots are counted from 1, so channel i goes to slot i + 1.
    const std::size_t offset = TListImage::RecordOffset(TListImage::ChannelsOffset, TListImage::ChannelRecordSize, i + 1);
    auto rec = RecordAt<listcore::TChannelRec>(image, offset);
    // Flag bits 0 and 3-5 are not interpreted: keep the junk there.
    std::uint8_t flags = rec.Flags() & 0x39;
    flags |= (c.radio ? 0x02 : 0) | (c.freeToAir ? 0x04 : 0) | (c.locked ? 0x40 : 0) | (c.skipped ? 0x80 : 0);
    rec.SetFlags(flags);
    rec.SetTransponderIndex(c.transponderIndex);
    rec.SetAudioLanguage(c.audioLanguage);
    // Clears bits 5 and 6 of byte 3 and sets them from the two list memberships; the other bits of
    // the byte stay.
    rec.bytes[3] = static_cast<std::uint8_t>((rec.bytes[3] & ~0x60) | (c.satellite ? 0x20 : 0) | (c.terrestrial ? 0x40 : 0));
    rec.SetServiceId(c.serviceId);
    rec.SetPcrPid(c.pcrPid);
    rec.SetTeletextPid(c.teletextPid);
    rec.SetVideoPid(c.videoPid);
    rec.SetAudioPid(c.audioPid);
    rec.SetAudioTrackSelection(c.audioTrackSelection);
    rec.SetFavouriteMask(c.favouriteMask);
    rec.SetPmtPid(c.pmtPid);
    // The record must go back before the name and CA bytes are written: it was read before them,
    // so writing it afterwards would restore the old junk over them.
    PutRecord(image, offset, rec);
    PutName(image, offset + listcore::TChannelRec::NameOffset, listcore::TChannelRec::NameSize, c.name);
    for (std::size_t k = 0; k < 4; ++k) image[offset + listcore::TChannelRec::CaOffset + k] = c.caSystems[k];
  }
}

void WriteTransponders(ByteStream& image, const ListSpec& described) {
  if (described.transponders.size() > TListImage::TransponderCapacity) throw BuildError("more than 2000 transponders");
  // Every slot up to capacity is visited, not only the described ones, so slots above the list are
  // marked empty while keeping their other junk.
  for (std::size_t i = 0; i < TListImage::TransponderCapacity; ++i) {
    const std::size_t offset = TListImage::RecordOffset(TListImage::TranspondersOffset, TListImage::TransponderRecordSize, i + 1);
    auto rec = RecordAt<listcore::TTransponderRec>(image, offset);
    if (i < described.transponders.size()) {
      const TransponderSpec& t = described.transponders[i];
      rec.SetSatelliteCode(listcore::TTransponderRec::SatelliteCodeOf(t.satellite));
      rec.SetPolarisation(t.polarisation);
      rec.SetFec(t.fec);
      rec.SetSymbolRate(t.symbolRate);
      rec.SetFrequency(t.frequency);
    } else {
      rec.SetSatelliteCode(listcore::TTransponderRec::EmptySatelliteCode);
    }
    PutRecord(image, offset, rec);
  }
  // The count defaults to the number of described transponders; a given value can disagree with
  // the records, which a damaged list needs.
  listcore::WriteU16(image, TListImage::TransponderCountOffset,
                     described.transponderCount.value_or(static_cast<std::uint16_t>(described.transponders.size())));
}

void WriteTerrTransponders(ByteStream& image, const ListSpec& described) {
  if (described.terrTransponders.size() > TListImage::TerrTransponderCapacity) throw BuildError("more than 1000 terrestrial transponders");
  for (std::size_t i = 0; i < TListImage::TerrTransponderCapacity; ++i) {
    const std::size_t offset =
        TListImage::RecordOffset(TListImage::TerrTranspondersOffset, TListImage::TerrTransponderRecordSize, i + 1);
    if (i < described.terrTransponders.size()) {
      const TerrTransponderSpec& t = described.terrTransponders[i];
      image[offset + 4] = listcore::TTerrTransponderRec::UsedMark;
      // Only the low 24 bits are stored, little-endian: 474000 (0x073B90) becomes 90 3B 07.
      image[offset + 8] = static_cast<std::uint8_t>(t.frequency);
      image[offset + 9] = static_cast<std::uint8_t>(t.frequency >> 8);
      image[offset + 10] = static_cast<std::uint8_t>(t.frequency >> 16);
      image[offset + 12] = t.channelNumber;
    } else {
      // Slots above the list lose their used mark; their other bytes stay junk.
      image[offset + 4] = 0;
    }
  }
  listcore::WriteU16(image, TListImage::TerrTransponderCountOffset,
                     described.terrTransponderCount.value_or(static_cast<std::uint16_t>(described.terrTransponders.size())));
}

void WriteAudioTracks(ByteStream& image, const ListSpec& described) {
  if (described.audioTracks.size() > TListImage::AudioTrackCapacity) throw BuildError("more than 1000 audio tracks");
  for (std::size_t j = 0; j < TListImage::AudioTrackCapacity; ++j) {
    const std::size_t offset = TListImage::RecordOffset(TListImage::AudioTracksOffset, TListImage::AudioTrackRecordSize, j + 1);
    auto rec = RecordAt<listcore::TAudioTrackRec>(image, offset);
    if (j < described.audioTracks.size()) {
      const AudioTrackSpec& a = described.audioTracks[j];
      // Bit 0 of byte 0 marks the slot as used; the other seven bits keep their junk.
      rec.bytes[0] = static_cast<std::uint8_t>((rec.bytes[0] & ~1) | (a.used ? 1 : 0));
      rec.SetChannelIndex(a.channelIndex);
      rec.SetAudioPid(a.pid);
      // The language takes at most three characters, padded with zeros: "en" is stored as 'e',
      // 'n', 0.
      for (std::size_t k = 0; k < 3; ++k) rec.bytes[4 + k] = k < a.language.size() ? static_cast<std::uint8_t>(a.language[k]) : 0;
    } else {
      rec.bytes[0] &= static_cast<std::uint8_t>(~1);
    }
    PutRecord(image, offset, rec);
  }
}

// Records are written over the junk, so only the bytes the builders leave alone keep it.
ByteStream BuildImage(const ListSpec& described, Junk& junk, std::size_t denseJunk) {
  // Junk in every byte: a random tile repeated over the image keeps every
  // uninterpreted byte non-trivial yet compressible. The tile is a multiple of
  // every record size, so the junk of records repeats. The image's last
  // `denseJunk` bytes (high channel records, audio tracks, the tail gap) get
  // random junk that no compressor can shrink, to reach the large area.
  constexpr std::size_t kTile = 1440;
  ByteStream image(TListImage::Size);
  junk.Fill(image, 0, kTile);
  // Copies from 1440 bytes back, so every later byte repeats the first tile: image[1500] equals
  // image[60].
  for (std::size_t i = kTile; i < image.size(); ++i) image[i] = image[i - kTile];
  // With denseJunk 40000 the last 40000 bytes get fresh bytes from the generator instead of the
  // tile; with 0 nothing changes.
  junk.Fill(image, image.size() - denseJunk, image.size());

  const auto& satellites = described.satellites ? *described.satellites : listcore::DefaultSatellites;
  for (std::size_t n = 0; n < satellites.size(); ++n)
    PutRecord(image, TListImage::SatellitesOffset + n * TListImage::SatelliteRecordSize, satellites[n]);
  WriteTransponders(image, described);
  WriteTerrTransponders(image, described);
  for (std::size_t g = 0; g < TListImage::FavouriteGroupCount; ++g)
    PutName(image, TListImage::FavouriteNamesOffset + g * TListImage::FavouriteNameSize, TListImage::FavouriteNameSize,
            described.groupNames[g]);
  WriteChannels(image, described);
  listcore::WriteU16(image, TListImage::ChannelCountOffset,
                     described.channelCount.value_or(static_cast<std::uint16_t>(described.channels.size())));
  WriteAudioTracks(image, described);
  return image;
}

// Compresses the whole image in one call with LZO1X-1.
ByteStream Compress(const ByteStream& image) {
  // The library is initialised only once per process; if that failed, every later call throws.
  static const bool initialised = lzo_init() == LZO_E_OK;
  if (!initialised) throw BuildError("lzo_init failed");
  // The buffer is larger than the input so that an image that does not compress still fits; it is
  // cut to the real length afterwards.
  ByteStream out(image.size() + image.size() / 16 + 64 + 3);
  ByteStream work(LZO1X_1_MEM_COMPRESS);
  lzo_uint length = 0;
  if (lzo1x_1_compress(image.data(), image.size(), out.data(), &length, work.data()) != LZO_E_OK)
    throw BuildError("lzo1x_1_compress failed");
  out.resize(length);
  return out;
}

// Fills the file with junk that continues the image's sequence, then writes the signature,
// version, selector and stream over it.
ByteStream AssembleFile(const ListSpec& described, const ByteStream& stream, Junk& junk) {
  ByteStream file(listcore::kListFileSize);
  junk.Fill(file, 0, file.size());
  std::copy(listcore::FileSignature.begin(), listcore::FileSignature.end(), file.begin());

  if (described.versionField.size() > listcore::kVersionSize) throw BuildError("version field longer than 8 bytes");
  for (std::size_t i = 0; i < listcore::kVersionSize; ++i)
    file[listcore::kVersionOffset + i] = i < described.versionField.size() ? static_cast<std::uint8_t>(described.versionField[i]) : 0;

  // Bank B with the bank-A selector value would be read as bank A, so that spec is refused.
  if (described.bank == Bank::B && described.bankBSelector == listcore::kBankASelectorValue) throw BuildError("selector 1 means bank A");
  listcore::WriteU32(file, listcore::kBankSelectorOffset,
                     described.bank == Bank::A ? listcore::kBankASelectorValue : described.bankBSelector);

  PutStream(file, described.bank, stream);
  return file;
}

}  // namespace

// Each attempt restarts the generator from the seed, so attempts differ only in the dense tail,
// and a given spec always yields the same file.
BuiltList Build(const ListSpec& described) {
  // A large area needs a stream above the small one: add dense junk until
  // the list gets there (a big list may need none).
  constexpr std::size_t kDenseJunkSteps[] = {0, 40000, 80000};
  for (std::size_t denseJunk : kDenseJunkSteps) {
    Junk junk(described.seed);
    BuiltList built;
    built.image = BuildImage(described, junk, denseJunk);
    const ByteStream stream = Compress(built.image);
    const auto length = static_cast<std::int64_t>(stream.size());
    if (!listcore::IsStorableLength(length))
      throw BuildError("the list does not fit even the large area: " + std::to_string(length) + " bytes");
    const AreaClass needed = listcore::AreaClassFor(length);
    const AreaClass area = described.area.value_or(needed);
    // The stream fits the small area but the large one was asked for: the next step adds more
    // dense junk to make the stream larger.
    if (needed == AreaClass::Small && area == AreaClass::Large) continue;
    // Needed Large but Small was asked for; more junk would only make the stream larger, so no
    // later step could help.
    if (needed != area) throw BuildError("the list is too big for the small area");
    built.compressedLength = static_cast<std::int32_t>(length);
    built.file = AssembleFile(described, stream, junk);
    return built;
  }
  // Reached only when even 80000 dense bytes left the stream in the small area while the large one
  // was asked for.
  throw BuildError("the list compresses too well for the large area");
}

// Values cycle with the index: transponder 3 lies on satellite 4 with polarisation 1, FEC 3,
// symbol rate 22111 and frequency 10757; channel 0 is "Radio 1", locked and skipped, in group 1.
ListSpec SampleList(int channels, int transponders) {
  static const char* const kLanguages[] = {"pol", "eng", "ger", "gre", "fra"};
  ListSpec described;
  for (int t = 0; t < transponders; ++t) {
    TransponderSpec tp;
    tp.satellite = 1 + t % 6;
    tp.polarisation = static_cast<std::uint32_t>(t % 2);
    tp.fec = static_cast<std::uint32_t>(t % 8);
    tp.symbolRate = 22000 + static_cast<std::uint32_t>(t * 37 % 8000);
    tp.frequency = 10700 + static_cast<std::uint32_t>(t * 19 % 2050);
    described.transponders.push_back(tp);
  }
  for (int i = 0; i < channels; ++i) {
    ChannelSpec c;
    c.name = (i % 3 == 0 ? "Radio " : "Kanal ") + std::to_string(i + 1);
    c.radio = i % 3 == 0;
    c.freeToAir = i % 4 != 1;
    c.locked = i % 17 == 0;
    c.skipped = i % 23 == 0;
    // With no transponders every channel points at index 0, which also keeps the modulo off zero.
    c.transponderIndex = static_cast<std::uint32_t>(transponders > 0 ? i % transponders : 0);
    c.audioLanguage = kLanguages[i % 5];
    c.serviceId = static_cast<std::uint32_t>(1000 + i);
    // PIDs are masked to 13 bits, so a large channel count wraps them around rather than
    // overflowing.
    c.pcrPid = static_cast<std::uint32_t>((0x100 + i * 7) & 0x1FFF);
    c.videoPid = c.pcrPid;
    c.teletextPid = static_cast<std::uint32_t>((0x200 + i * 3) & 0x1FFF);
    c.audioPid = static_cast<std::uint32_t>((0x300 + i * 5) & 0x1FFF);
    c.pmtPid = static_cast<std::uint32_t>((0x40 + i) & 0x1FFF);
    c.favouriteMask = static_cast<std::uint32_t>(i % 5 == 0 ? 1u << (i % 16) : 0);
    // Only scrambled channels get a CA system, 1 to 74 in turn: channel 1 gets 2.
    if (!c.freeToAir) c.caSystems = {static_cast<std::uint8_t>(1 + i % 74), 0, 0, 0};
    described.channels.push_back(c);
  }
  for (int g = 0; g < 16; ++g) described.groupNames[static_cast<std::size_t>(g)] = "Grupa " + std::to_string(g + 1);
  return described;
}

BuiltList SampleFile(int channels) {
  ListSpec described = SampleList(channels);
  // Channels 4, 9, 14 and so on leave the satellite lists for the terrestrial ones.
  for (std::size_t i = 4; i < described.channels.size(); i += 5) {
    described.channels[i].satellite = false;
    described.channels[i].terrestrial = true;
  }
  // Ten transponders for channels 21 to 30, 8000 apart: 474000 up to 546000.
  for (std::uint8_t c = 21; c < 31; ++c) described.terrTransponders.push_back({474000u + (c - 21u) * 8000u, c});
  // No fixed area, so Build takes the class the stream needs and succeeds on its first attempt.
  described.area = std::nullopt;
  return Build(described);
}

void WriteFile(const std::string& path, const ByteStream& file) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Checks the stream state after the write; a failed open or a short write both throw.
  if (!out) throw BuildError("cannot write " + path);
}

// Inverts all eight bits; flipping the same byte twice restores it.
void FlipByte(ByteStream& file, std::size_t offset) { file.at(offset) ^= 0xFF; }

void SetCompressedLength(ByteStream& file, Bank bank, std::int32_t length) {
  // The value is stored as unsigned, so a negative length such as -1 appears in the file as
  // 0xFFFFFFFF.
  listcore::WriteU32(file, listcore::LayoutOf(bank).lengthOffset, static_cast<std::uint32_t>(length));
}

void Reseal(ByteStream& file, Bank bank) {
  const auto& layout = listcore::LayoutOf(bank);
  // The area is sized from the L already in the file, so a changed L must be written before
  // resealing.
  const AreaClass area = listcore::AreaClassFor(listcore::TListFile(file).CompressedLength(bank));
  const auto table = listcore::ComputeCheckTable(std::span<const std::uint8_t>(file).subspan(layout.areaOffset, listcore::AreaSize(area)));
  const std::size_t tableOffset = listcore::TableOffset(bank, area);
  // The table's values are written one after another from its offset, kCheckValueSize bytes apart.
  for (std::size_t k = 0; k < table.size(); ++k) listcore::WriteU32(file, tableOffset + k * listcore::kCheckValueSize, table[k]);
}

void PutStream(ByteStream& file, Bank bank, const ByteStream& stream) {
  const auto& layout = listcore::LayoutOf(bank);
  // Only the large area's size is checked here; the area class used afterwards comes from the new
  // L.
  if (stream.size() > listcore::kLargeAreaSize) throw BuildError("stream longer than the large area");
  std::copy(stream.begin(), stream.end(), file.begin() + static_cast<std::ptrdiff_t>(layout.areaOffset));
  SetCompressedLength(file, bank, static_cast<std::int32_t>(stream.size()));
  // Last, because Reseal reads the L just written to choose the area it covers.
  Reseal(file, bank);
}

ByteStream Resized(const ByteStream& file, std::size_t size) {
  ByteStream copy = file;
  // Shrinking cuts the file off; growing appends zero bytes.
  copy.resize(size, 0);
  return copy;
}

}  // namespace listbuilder
