// Test fixture: builds valid 262,144-byte list files from a described model,
// and damages them on request.
//
// Every byte the editor does not interpret is filled with seeded junk (file
// bytes outside the selected bank's stream and table, image gaps, unused bits
// of records, records above the counts, bytes after a name's NUL), so a test
// can compare whole files to prove a save preserved them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "listcore/listfile.h"
#include "listcore/listmodel.h"

namespace listbuilder {

struct ChannelSpec {
  std::string name;  // single-byte text, at most 16 bytes
  bool radio = false;
  bool freeToAir = true;
  bool locked = false;
  bool skipped = false;
  bool satellite = true;     // belongs to the satellite lists
  bool terrestrial = false;  // belongs to the terrestrial lists
  std::uint32_t transponderIndex = 0;
  std::string audioLanguage = "pol";
  std::uint32_t serviceId = 1;
  std::uint32_t pcrPid = 0x100;
  std::uint32_t teletextPid = 0x101;
  std::uint32_t videoPid = 0x102;
  std::uint32_t audioPid = 0x103;
  std::uint32_t pmtPid = 0x104;
  std::uint32_t audioTrackSelection = 0;
  std::uint32_t favouriteMask = 0;
  std::array<std::uint8_t, 4> caSystems{};
};

struct TransponderSpec {
  int satellite = 1;  // 1..60
  std::uint32_t polarisation = 0;
  std::uint32_t fec = 0;
  std::uint32_t symbolRate = 27500;
  std::uint32_t frequency = 11000;
};

struct TerrTransponderSpec {
  std::uint32_t frequency = 474000000;
  std::uint8_t channelNumber = 21;
};

struct AudioTrackSpec {
  std::uint32_t channelIndex = 0;  // 0-based slot index of the owning channel
  std::uint32_t pid = 0x200;
  std::string language = "eng";
  bool used = true;
};

struct ListSpec {
  std::vector<ChannelSpec> channels;
  std::vector<TransponderSpec> transponders;
  std::vector<TerrTransponderSpec> terrTransponders;
  std::vector<AudioTrackSpec> audioTracks;  // entries 1.. in table order
  std::array<std::string, 16> groupNames{};
  // Satellite records; the built-in table when not given.
  std::optional<std::array<listcore::TSatelliteRec, 60>> satellites;
  // Counts written into the image; by default the sizes of the vectors above.
  std::optional<std::uint16_t> channelCount;
  std::optional<std::uint16_t> transponderCount;
  std::optional<std::uint16_t> terrTransponderCount;

  std::string versionField = "1.07";  // up to 8 raw bytes, zero bytes allowed
  listcore::Bank bank = listcore::Bank::A;
  std::uint32_t bankBSelector = 0;  // any value but 1
  // The area class the stream is laid out in; none: the small area while
  // the stream fits it, else the large one, as the receiver lays out a list.
  std::optional<listcore::AreaClass> area = listcore::AreaClass::Small;
  std::uint32_t seed = 1;  // seeds the junk
};

struct BuiltList {
  listcore::ByteStream file;   // the whole 262,144-byte list file
  listcore::ByteStream image;  // the image the file's stream decompresses to
  std::int32_t compressedLength = 0;
};

class BuildError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Builds the file; throws BuildError when the described cannot be laid out (for
// instance a list that does not compress into the requested area class).
BuiltList Build(const ListSpec& described);

// A plausible list: `channels` channels over `transponders` transponders,
// mixed TV and radio, some scrambled, some in favourite groups.
ListSpec SampleList(int channels, int transponders = 40);

// The list file for trying the editor (`./dev sample`): SampleList with every
// fifth channel on the terrestrial lists over transponders of their own, in
// whichever area its stream needs. Any count of 0..4000 channels can be built.
BuiltList SampleFile(int channels);

// Writes `file` to `path`; throws BuildError when it cannot.
void WriteFile(const std::string& path, const listcore::ByteStream& file);

// --- damage ---
void FlipByte(listcore::ByteStream& file, std::size_t offset);
void SetCompressedLength(listcore::ByteStream& file, listcore::Bank bank, std::int32_t length);
listcore::ByteStream Resized(const listcore::ByteStream& file, std::size_t size);
// Rewrites the bank's check table for its area as sized by the file's L,
// whatever L holds, so that only a later check can find the damage.
void Reseal(listcore::ByteStream& file, listcore::Bank bank);
// Puts `stream` at the start of the bank's area, sets L to its length and reseals.
void PutStream(listcore::ByteStream& file, listcore::Bank bank, const listcore::ByteStream& stream);

}  // namespace listbuilder
