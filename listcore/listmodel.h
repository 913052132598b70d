// The one list the editor holds: its record tables, the byte streams it is
// loaded from and saved through, and the flags that steer loading, saving
// and transfers. The program object owns one ListModel; every window works on
// that same instance.
//
// Tables are 0-based here: slot i of the list (1-based, as users and the
// receiver count) lives at ChannelSlots[i - 1]; the same holds for every
// other table.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "listcore/audiotrackrec.h"
#include "listcore/bytes.h"
#include "listcore/channelrec.h"
#include "listcore/filestore.h"
#include "listcore/listimage.h"
#include "listcore/satelliterec.h"
#include "listcore/transponderrec.h"

namespace listcore {

using FavouriteName = std::array<std::uint8_t, TListImage::FavouriteNameSize>;

// A group's name as the list shows it: the bytes before the first NUL (all
// 16 when it has none).
inline std::string FavouriteNameText(const FavouriteName& entry) { return TextBeforeNul(entry, 0, entry.size()); }

// Interface languages.
enum : int { LanguagePolish = 1, LanguageEnglish = 2, LanguageGreek = 3, LanguageGerman = 4 };

class ListModel {
 public:
  static constexpr int SatelliteCount = static_cast<int>(TListImage::SatelliteCapacity);
  // Sizes of the work buffers of a load and a save.
  static constexpr std::size_t AreaBufferSize = kListFileSize;
  static constexpr std::size_t CheckTableBufferEntries = 8192;
  static constexpr std::size_t CompressWorkMemorySize = 262144;

  // Every table starts zeroed and lives for the whole run. A load overwrites
  // the whole of each table except ChannelSlots, where only slots
  // 1..ChannelCount are replaced: slots above keep what an earlier list left.
  ListModel();

  // --- record tables ---
  std::vector<TChannelSlot> ChannelSlots;  // 4000 slots
  std::uint16_t ChannelCount = 0;
  std::vector<TTransponderRec> Transponders;  // given 2000 records by each reader
  std::uint16_t TransponderCount = 0;
  std::vector<TTerrTransponderRec> TerrTransponders;  // 1000 records
  std::array<TSatelliteRec, TListImage::SatelliteCapacity> Satellites{};
  std::array<FavouriteName, TListImage::FavouriteGroupCount> FavouriteNames{};
  std::vector<TAudioTrackRec> AudioTracks;  // 1000 entries

  // --- streams ---
  ByteStream ListFileStream;  // the list file as loaded or received; source of every preserved byte
  ByteStream FileCopyStream;  // after a load: the data-area copy; during a save: the file being rebuilt
  ByteStream ImageStream;     // the decompressed list image
  ByteStream PackedStream;    // the compressed output of a save
  ByteStream ForeignListStream;  // the foreign list of the last import, read again by every later load
  // The image as the list came in: opened, received or saved to a file (a
  // save for a transfer leaves it). A save that would write another image
  // holds unsaved edits.
  ByteStream UneditedImage;
  // The file the list was last opened from or saved to, as it was then: a
  // save over it can tell whether another program changed it since.
  KnownFile ListFileOnDisk;

  // --- work buffers (sized by the load and the save that use them) ---
  ByteStream LoadAreaBuffer;                   // data area read at load
  std::vector<std::uint32_t> LoadCheckTable;   // check table read from the file
  ByteStream SaveAreaBuffer;                   // data area read back at save
  std::vector<std::uint32_t> SaveCheckTable;   // check table computed at save
  ByteStream CompressWorkMemory;               // LZO1X-1 work memory

  // --- flags and scalars ---
  bool BankBSelected = false;      // the loaded file uses bank B
  bool StreamHoldsImage = false;   // the next load takes ListFileStream instead of reading a file
  bool SaveForTransfer = false;    // the save rebuilds the file into ListFileStream and writes none
  bool TransferSucceeded = false;  // the last transfer completed
  bool TransferFailed = false;     // a block failed during the last transfer
  bool ImportMode = false;         // satellites and transponders come from a foreign list; never cleared
  // The satellite channel grids show a filtered subset: a row's channel is
  // then found through the row number its column 0 holds.
  bool ViewFiltered = false;
  std::string VersionText;         // "0.7", set when the main window is created
  std::string UnscrambleKey;       // key of every Unscramble call, set when the main window is created
  int UILanguage = LanguageEnglish;
  std::string NameBuffer;          // work text of the satellite grid fill
};

}  // namespace listcore
