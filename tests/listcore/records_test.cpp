/*
 * Checks the byte and bit layout of the channel, transponder, terrestrial transponder, audio track
 * and satellite records, along with the CA system names and the built-in satellite table. Most
 * field layouts are checked the same way. Each FieldCase pairs a getter and setter with the
 * field's all-ones value and the bits it owns. CheckFieldOwnsOnlyItsBits then writes into an
 * all-zero and an all-ones record to show that the setter touches nothing else. The remaining
 * tests set raw bytes and read fields back, or write fields and inspect raw bytes, so a wrong
 * shift or mask fails on a named byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string_view>

#include "listcore/audiotrackrec.h"
#include "listcore/casystems.h"
#include "listcore/channelrec.h"
#include "listcore/satelliterec.h"
#include "listcore/transponderrec.h"

namespace listcore {
namespace {

// Byte index -> the bits of that byte a field owns, as the record layout gives them.
using BitMap = std::map<std::size_t, std::uint8_t>;

// One field under test, with its setter and getter type-erased so that fields with different
// accessor names fit in one array; max is the field's all-ones value, such as 0xFFF for 12 bits.
template <class Record>
struct FieldCase {
  const char* name;
  std::function<void(Record&, std::uint32_t)> set;
  std::function<std::uint32_t(const Record&)> get;
  std::uint32_t max;
  BitMap bits;
};

// Writing all ones into cleared bytes sets exactly the field's bits; writing
// zero into bytes of all ones clears exactly them; the value reads back.
template <class Record>
void CheckFieldOwnsOnlyItsBits(const FieldCase<Record>& field) {
  SCOPED_TRACE(field.name);
  Record zeros{};
  // Writing 0xFFFFFFFF relies on the setter cutting the value to the field's width: a 12-bit field
  // stores 0xFFF and leaves its neighbours at zero.
  field.set(zeros, 0xFFFFFFFF);
  Record ones{};
  ones.bytes.fill(0xFF);
  field.set(ones, 0);
  for (std::size_t i = 0; i < zeros.bytes.size(); ++i) {
    // A byte absent from the map must stay 0 in zeros and 0xFF in ones, so a setter that spills
    // into any byte fails with that byte's index.
    const std::uint8_t owned = field.bits.count(i) ? field.bits.at(i) : 0;
    EXPECT_EQ(zeros.bytes[i], owned) << "byte " << i;
    EXPECT_EQ(ones.bytes[i], static_cast<std::uint8_t>(~owned)) << "byte " << i;
  }
  EXPECT_EQ(field.get(zeros), field.max);
  EXPECT_EQ(field.get(ones), 0u);
}

// Owner is deduced apart from Rec, so accessors declared on a class that Rec derives from can be
// adapted; Rec has to be named explicitly.
template <class Rec, class Owner>
FieldCase<Rec> Field(const char* name, std::uint32_t (Owner::*get)() const, void (Owner::*set)(std::uint32_t),
                     std::uint32_t max, BitMap bits) {
  return {name, [set](Rec& r, std::uint32_t v) { (r.*set)(v); }, [get](const Rec& r) { return (r.*get)(); }, max,
          std::move(bits)};
}

TEST(ChannelRec, EveryFieldOwnsExactlyItsBits) {
  // The transponder index takes bits 1-7 of byte 1 and bits 0-4 of byte 2, 7 + 5 = 12 bits, hence
  // 0xFFF; the 13-bit PIDs cross byte boundaries, teletext as 3 + 8 + 2 bits over bytes 9 to 11.
  const FieldCase<TChannelRec> fields[] = {
      Field<TChannelRec>("TransponderIndex", &TChannelRec::TransponderIndex, &TChannelRec::SetTransponderIndex, 0xFFF, {{1, 0xFE}, {2, 0x1F}}),
      Field<TChannelRec>("ServiceId", &TChannelRec::ServiceId, &TChannelRec::SetServiceId, 0xFFFF, {{6, 0xFF}, {7, 0xFF}}),
      Field<TChannelRec>("PcrPid", &TChannelRec::PcrPid, &TChannelRec::SetPcrPid, 0x1FFF, {{8, 0xFF}, {9, 0x1F}}),
      Field<TChannelRec>("TeletextPid", &TChannelRec::TeletextPid, &TChannelRec::SetTeletextPid, 0x1FFF, {{9, 0xE0}, {10, 0xFF}, {11, 0x03}}),
      Field<TChannelRec>("VideoPid", &TChannelRec::VideoPid, &TChannelRec::SetVideoPid, 0x1FFF, {{12, 0xFF}, {13, 0x1F}}),
      Field<TChannelRec>("AudioPid", &TChannelRec::AudioPid, &TChannelRec::SetAudioPid, 0x1FFF, {{13, 0xE0}, {14, 0xFF}, {15, 0x03}}),
      Field<TChannelRec>("AudioTrackSelection", &TChannelRec::AudioTrackSelection, &TChannelRec::SetAudioTrackSelection, 0x3F, {{15, 0xFC}}),
      Field<TChannelRec>("FavouriteMask", &TChannelRec::FavouriteMask, &TChannelRec::SetFavouriteMask, 0xFFFF, {{16, 0xFF}, {17, 0xFF}}),
      Field<TChannelRec>("PmtPid", &TChannelRec::PmtPid, &TChannelRec::SetPmtPid, 0x1FFF, {{18, 0xFF}, {19, 0x1F}}),
  };
  for (const auto& f : fields) CheckFieldOwnsOnlyItsBits(f);
}

TEST(ChannelRec, FieldsReadFromKnownBytes) {
  TChannelRec r;
  r.bytes[1] = 0x0B;  // transponder index (0x000B >> 1) = 5, bit 0 not part of it
  // The PCR PID is byte 8 plus the low five bits of byte 9: 0x34 | (0x52 & 0x1F) << 8 = 0x1234.
  r.bytes[8] = 0x34;
  r.bytes[9] = 0x52;  // PCR 0x1234; teletext takes bits 5-7: 0b010
  r.bytes[10] = 0x01;
  r.bytes[11] = 0x00;  // teletext (0x000152 >> 5) = 0xA
  r.bytes[16] = 0x01;
  r.bytes[17] = 0x80;  // groups 1 and 16
  EXPECT_EQ(r.TransponderIndex(), 5u);
  EXPECT_EQ(r.PcrPid(), 0x1234u);
  EXPECT_EQ(r.TeletextPid(), 0xAu);
  EXPECT_EQ(r.FavouriteMask(), 0x8001u);
}

TEST(ChannelRec, FlagsByKind) {
  // The cases give the flag bits as 0x02 radio, 0x04 free to air, 0x40 locked and 0x80 skipped;
  // the last row sets both high bits at once.
  const struct {
    std::uint8_t flags;
    bool radio, freeToAir, locked, skipped;
  } cases[] = {
      {0x04, false, true, false, false},  // free-to-air TV
      {0x06, true, true, false, false},   // free-to-air radio
      {0x02, true, false, false, false},  // scrambled radio
      {0x00, false, false, false, false},  // scrambled TV
      {0xC0, false, false, true, true},
  };
  for (const auto& c : cases) {
    TChannelRec r;
    r.SetFlags(c.flags);
    EXPECT_EQ(r.IsRadio(), c.radio) << int(c.flags);
    EXPECT_EQ(r.IsFreeToAir(), c.freeToAir) << int(c.flags);
    EXPECT_EQ(r.IsLocked(), c.locked) << int(c.flags);
    EXPECT_EQ(r.IsSkipped(), c.skipped) << int(c.flags);
  }
}

TEST(ChannelRec, AudioLanguageSharesBytesWithTheTransponderIndex) {
  TChannelRec r;
  // Starting from all ones shows which bits the two setters leave alone.
  r.bytes.fill(0xFF);
  r.SetTransponderIndex(0x123);
  r.SetAudioLanguage("pol");
  EXPECT_EQ(r.AudioLanguage(), "pol");
  EXPECT_EQ(r.TransponderIndex(), 0x123u);
  EXPECT_EQ(r.bytes[1] & 0x01, 0x01);  // bit 0 of byte 1 belongs to no field
  EXPECT_EQ(r.bytes[3] & 0xF0, 0xF0);  // the list-kind bits and bits 4, 7 are kept
  EXPECT_TRUE(r.InSatelliteLists());
  EXPECT_TRUE(r.InTerrestrialLists());
}

TEST(ChannelRec, NameReadsUpToTheFirstNulAndWritesFifteenBytes) {
  TChannelRec r;
  // Sixteen letters fill the whole name field, bytes 20 to 35, so Name has to stop at the field's
  // end rather than read on into byte 36.
  for (std::size_t i = 0; i < 16; ++i) r.bytes[20 + i] = static_cast<std::uint8_t>('A' + i);
  EXPECT_EQ(r.Name(), "ABCDEFGHIJKLMNOP");  // 16 characters, no NUL at all
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(r.NameByte(i), 'A' + i) << i;

  r.SetName("TVP 1");
  EXPECT_EQ(r.Name(), "TVP 1");
  for (std::size_t i = 5; i < 15; ++i) EXPECT_EQ(r.bytes[20 + i], 0) << i;
  EXPECT_EQ(r.bytes[35], 'P');  // the last byte is never written

  // A longer name is cut to its first 15 bytes, and byte 35 is zeroed, so the stored name ends
  // inside the field.
  r.SetName("A name far longer than fifteen");
  EXPECT_EQ(r.Name(), "A name far long");
  EXPECT_EQ(r.bytes[35], 0);  // a name of 15 ends there, whatever stood after it
  EXPECT_EQ(r.bytes[36], 0);  // nothing written past the name

  // A NUL in the first byte gives an empty name, even though the bytes after it still hold
  // letters.
  r.bytes[20] = 0;
  EXPECT_EQ(r.Name(), "");
}

TEST(ChannelRec, FavouriteGroupGIsBitGMinusOneOfTheMask) {
  TChannelRec r;
  r.bytes[16] = 0x01;  // group 1
  r.bytes[17] = 0x80;  // group 16
  for (int group = 1; group <= 16; ++group) EXPECT_EQ(r.InFavouriteGroup(group), group == 1 || group == 16) << group;
  // For groups 1 and 16 the bits are 0x0001 and 0x8000, which together give the mask 0x8001 read
  // from bytes 16 and 17.
  EXPECT_EQ(TChannelRec::FavouriteGroupBit(1) | TChannelRec::FavouriteGroupBit(16), r.FavouriteMask());
}

TEST(CaSystems, NamesByCode) {
  // The codes mapped to an empty string show that a code without a name reads as empty rather than
  // failing.
  const std::map<int, std::string_view> cases = {
      {0, ""},
      {1, "Seca"},
      {25, "Titan Information Systems"},
      {26, "Sky"},
      {31, "Sky"},
      {33, "STENTOR (France Telecom, CNES \xE2\x80\xA6)"},
      {38, "European"},
      {39, "Sky"},
      {70, "Sky"},
      {71, "General Instruments"},
      {72, "Teleman"},
      {73, "Sky"},
      {74, ""},
      {75, ""},
      {255, ""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(CaSystemName(code), name) << code;
  // Code 74 is shown, in the program's own words; 0 and codes above it are not.
  EXPECT_TRUE(ShowsCaSystem(CaUnknownCode));
  EXPECT_FALSE(ShowsCaSystem(0));
  EXPECT_FALSE(ShowsCaSystem(CaUnknownCode + 1));
}

TEST(ChannelSlot, KeepsEachByteWidenedAndTheSlotNumberApart) {
  TChannelRec record;
  for (std::size_t i = 0; i < 40; ++i) record.bytes[i] = static_cast<std::uint8_t>(200 + i);
  // The slot number is held beside the 40 words, not inside them, so ToRecord gives back exactly
  // the 40 bytes. The values 200 to 239 lie above 127, so a signed widening would show up here.
  const TChannelSlot slot = TChannelSlot::FromRecord(record, 17);
  EXPECT_EQ(slot.SlotNumber(), 17);
  for (std::size_t i = 0; i < 40; ++i) EXPECT_EQ(slot.words[i], record.bytes[i]);
  EXPECT_EQ(slot.ToRecord().bytes, record.bytes);
  EXPECT_EQ(slot.VideoPid(), record.VideoPid());
  EXPECT_EQ(slot.Name(), record.Name());

  // Editing one PID of a copy leaves the neighbouring video PID and the slot number as they were.
  TChannelSlot edited = slot;
  edited.SetAudioPid(0x1ABC);
  EXPECT_EQ(edited.AudioPid(), 0x1ABCu);
  EXPECT_EQ(edited.VideoPid(), slot.VideoPid());
  EXPECT_EQ(edited.SlotNumber(), 17);
}

TEST(TransponderRec, EveryFieldOwnsExactlyItsBits) {
  // The symbol rate spans bytes 8 to 10 as 6 + 8 + 1 = 15 bits, so its maximum is 0x7FFF. The
  // frequency takes bits 2-7 of byte 10 and all of byte 11, 6 + 8 = 14 bits. Bit 1 of byte 10 lies
  // between the two and belongs to neither.
  const FieldCase<TTransponderRec> fields[] = {
      Field<TTransponderRec>("Polarisation", &TTransponderRec::Polarisation, &TTransponderRec::SetPolarisation, 1, {{6, 0x02}}),
      Field<TTransponderRec>("Fec", &TTransponderRec::Fec, &TTransponderRec::SetFec, 7, {{6, 0x38}}),
      Field<TTransponderRec>("SymbolRate", &TTransponderRec::SymbolRate, &TTransponderRec::SetSymbolRate, 0x7FFF, {{8, 0xFC}, {9, 0xFF}, {10, 0x01}}),
      Field<TTransponderRec>("Frequency", &TTransponderRec::Frequency, &TTransponderRec::SetFrequency, 0x3FFF, {{10, 0xFC}, {11, 0xFF}}),
  };
  for (const auto& f : fields) CheckFieldOwnsOnlyItsBits(f);
}

TEST(TransponderRec, SatelliteCodes) {
  // A satellite code is 2n - 1 for satellite number n (48 gives 95), and SatelliteNumberOf maps
  // back as (code + 1) / 2, so 11 gives 6.
  EXPECT_EQ(TTransponderRec::SatelliteCodeOf(1), 1);
  EXPECT_EQ(TTransponderRec::SatelliteCodeOf(48), 95);
  EXPECT_EQ(TTransponderRec::SatelliteCodeOf(60), 119);
  EXPECT_EQ(TTransponderRec::SatelliteNumberOf(95), 48);
  EXPECT_EQ(TTransponderRec::SatelliteNumberOf(11), 6);
  TTransponderRec r;
  // 12550 fits the 14-bit frequency (up to 16383) and 27500 fits the 15-bit symbol rate (up to
  // 32767), so both read back unchanged.
  r.SetFrequency(12550);
  r.SetSymbolRate(27500);
  EXPECT_EQ(r.Frequency(), 12550u);
  EXPECT_EQ(r.SymbolRate(), 27500u);
}

TEST(TerrTransponderRec, UsedFrequencyAndChannel) {
  TTerrTransponderRec r;
  r.bytes[4] = 1;
  // The frequency is bytes 8 to 10 read least significant first: 0x1C3F40, which is 1851200.
  r.bytes[8] = 0x40;
  r.bytes[9] = 0x3F;
  r.bytes[10] = 0x1C;
  r.bytes[12] = 21;
  EXPECT_TRUE(r.IsUsed());
  EXPECT_EQ(r.Frequency(), 0x1C3F40u);
  EXPECT_EQ(r.ChannelNumber(), 21);
  r.bytes[4] = 3;
  EXPECT_FALSE(r.IsUsed());  // only the value 1 marks a used record
}

TEST(AudioTrackRec, FieldsAndTheReceiversPidRule) {
  TAudioTrackRec r;
  // Byte 0 carries the used flag in bit 0 and the channel index above it, as in the channel
  // record, so 0x0B >> 1 = 5; bytes 4 to 6 hold the language.
  r.bytes = {0x0B, 0x00, 0x01, 0xC0, 'e', 'n', 'g', 0x77};
  EXPECT_TRUE(r.IsUsed());
  EXPECT_EQ(r.ChannelIndex(), 5u);
  EXPECT_EQ(r.Language(), "eng");

  r.SetAudioPid(8191);  // e2 bit 0 is kept, e3 takes the high bits whole
  EXPECT_EQ(r.bytes[2], 0xFF);
  EXPECT_EQ(r.bytes[3], 0x3F);
  EXPECT_EQ(r.AudioPid(), 8191u);
  // 0x80 splits into low seven bits of 0, stored as 0x01 with bit 0 kept, and high bits 0x80 >> 7
  // = 1, written over the whole of byte 3.
  r.SetAudioPid(0x80);
  EXPECT_EQ(r.bytes[2], 0x01);
  EXPECT_EQ(r.bytes[3], 0x01);
  EXPECT_EQ(r.AudioPid(), 0x80u);

  r.SetChannelIndex(0xFFF);
  EXPECT_EQ(r.bytes[0], 0xFF);  // the used bit is kept
  EXPECT_EQ(r.bytes[1] & 0x1F, 0x1F);
  EXPECT_EQ(r.bytes[7], 0x77);
}

TEST(SatelliteRec, FieldsAndSwitchByte) {
  // Index 45 is satellite number 46. Positions count tenths of a degree within a FullCircle of
  // 3600, so 3255 gives 3600 - 3255 = 345, which is 34.5 degrees west.
  TSatelliteRec r = DefaultSatellites[45];  // "Intel903", 34.5 degrees west
  EXPECT_EQ(r.Name(), "Intel903");
  EXPECT_EQ(r.Position(), 3255);
  EXPECT_EQ(TSatelliteRec::FullCircle - r.Position(), 345u);

  // Byte 3 holds the DiSEqC input in its low bits and the twelve-volt bits from bit 5 up.
  // SetSwitchByte writes the byte whole and drops the 0x40 bit, so 0x62 becomes 0x02 or 0x22.
  r.bytes[3] = 0x62;
  EXPECT_EQ(r.DiseqcInput(), 2);
  EXPECT_TRUE(r.TwelveVoltOn());
  r.SetSwitchByte(false, 2);
  EXPECT_EQ(r.bytes[3], 0x02);
  r.SetSwitchByte(true, 2);
  EXPECT_EQ(r.bytes[3], 0x22);
}

// The channel dialog writes the last byte of the teletext and of the PMT PID
// whole: the bits above the PID, which no field owns, are cleared with it.
TEST(ChannelRec, TheTeletextAndPmtPidsCanBeWrittenWithTheirLastByteWhole) {
  const struct {
    const char* name;
    void (TChannelRec::*set)(std::uint32_t);
    std::uint32_t (TChannelRec::*get)() const;
    std::size_t lastByte;
    std::uint8_t pidBits;  // the PID's own bits of that byte
  } cases[] = {
      {"teletext", &TChannelRec::SetTeletextPidClearingAbove, &TChannelRec::TeletextPid, 11, 0x03},
      {"PMT", &TChannelRec::SetPmtPidClearingAbove, &TChannelRec::PmtPid, 19, 0x1F},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TChannelRec r;
    r.bytes.fill(0xFF);
    (r.*c.set)(0x1555);
    EXPECT_EQ((r.*c.get)(), 0x1555u);
    // 0x1555 fits in 13 bits, and the last byte may keep only the PID's own bits; for teletext,
    // byte 11 keeps only 0x03.
    EXPECT_EQ(r.bytes[c.lastByte] & ~c.pidBits, 0);
    for (std::size_t i = 0; i < r.bytes.size(); ++i) {
      // The window is fixed at three bytes, so for PMT it also covers byte 17 of the favourite
      // mask, which is left unchecked.
      if (i < c.lastByte - 2 || i > c.lastByte) {
        EXPECT_EQ(r.bytes[i], 0xFF) << i;
      }
    }
  }
  // WithFlag returns the flags byte with one bit set or cleared; these values show LockedFlag as
  // 0x40 and SkippedFlag as 0x80.
  EXPECT_EQ(TChannelRec::WithFlag(0x05, TChannelRec::LockedFlag, true), 0x45);
  EXPECT_EQ(TChannelRec::WithFlag(0xC5, TChannelRec::SkippedFlag, false), 0x45);
}

TEST(TransponderRec, FecNamesAndTheSymbolRateWithoutTheBitAboveIt) {
  // The names are indexed by the FEC code 0 to 7, the three bits 0x38 of byte 6.
  const char* const names[] = {"Auto", "1/2", "2/3", "3/4", "5/6", "6/7", "7/8", "8/9"};
  TTransponderRec r;
  for (std::uint32_t code = 0; code < 8; ++code) {
    r.SetFec(code);
    EXPECT_EQ(r.FecName(), names[code]);
  }
  r.SetSymbolRate(22000);
  r.bytes[10] |= 0x02;  // the bit above the rate's 15
  EXPECT_EQ(r.SymbolRate(), 22000u);
  r.SetSymbolRate(0x7FFF);
  EXPECT_EQ(r.SymbolRate(), 0x7FFFu);
  EXPECT_EQ(r.bytes[10] & 0x02, 0x02);  // writing the rate keeps the bit above it
}

TEST(SatelliteRec, TheNameSkipsZeroBytesAndTheTwelveVoltBitsReadAsTheyStand) {
  TSatelliteRec r;
  const char name[] = {'A', 's', 0, 't', 'r', 'a'};
  // The name field starts at NameOffset and runs 18 bytes. Zero bytes inside it are skipped rather
  // than ending the name, so "As", NUL, "tra" and a final 'X' read as "AstraX".
  std::copy(std::begin(name), std::end(name), r.bytes.begin() + TSatelliteRec::NameOffset);
  r.bytes[TSatelliteRec::NameOffset + 17] = 'X';  // the field's last byte
  EXPECT_EQ(r.Name(), "AstraX");

  const struct {
    std::uint8_t byte3;
    std::uint8_t bits;
  } cases[] = {{0x22, 1}, {0x62, 3}, {0x02, 0}, {0xE4, 7}};
  for (const auto& c : cases) {
    r.bytes[3] = c.byte3;
    EXPECT_EQ(r.TwelveVoltBits(), c.bits) << int(c.byte3);
  }
  EXPECT_EQ(TSatelliteRec::TwelveVoltOnBits, 1);
}

TEST(DefaultSatellites, RecordsFollowTheBuiltInTable) {
  // There are 60 records, looked up below by 1-based satellite number.
  ASSERT_EQ(DefaultSatellites.size(), 60u);
  const struct {
    int number;
    const char* name;
    std::uint16_t position;
    bool ku;
    std::uint8_t diseqc;
  } rows[] = {
      {1, "Sirius2_3", 50, true, 3},   {4, "Hotbird", 130, true, 2},     {6, "Astra1B", 192, true, 1},
      {19, "Intel704", 660, false, 0}, {22, "Insat 3C", 740, false, 0},  {48, "HispaSat", 3300, true, 4},
      {51, "TelStar12", 150, true, 0}, {55, "Thor1_2_3", 3592, true, 0}, {60, "Satellite", 10, true, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TSatelliteRec& r = DefaultSatellites[static_cast<std::size_t>(row.number - 1)];
    EXPECT_EQ(r.Name(), row.name);
    EXPECT_EQ(r.Position(), row.position);
    EXPECT_EQ(r.DiseqcInput(), row.diseqc);
    // Ku-band entries start 2, 1, 2, then the DiSEqC input, and use 9750 and 10600 for the LNB
    // with a band switch at 11700. C-band entries start 0, 1, 0, 0 and use 5150 for all three
    // frequencies.
    const std::array<std::uint8_t, 6> head = row.ku ? std::array<std::uint8_t, 6>{2, 1, 2, row.diseqc, 1, 0xFF}
                                                     : std::array<std::uint8_t, 6>{0, 1, 0, 0, 1, 0xFF};
    EXPECT_TRUE(std::equal(head.begin(), head.end(), r.bytes.begin()));
    EXPECT_EQ(r.LnbLow(), row.ku ? 9750 : 5150);
    EXPECT_EQ(r.LnbHigh(), row.ku ? 10600 : 5150);
    EXPECT_EQ(r.BandSwitch(), row.ku ? 11700 : 5150);
  }
  // Bytes 30, 31, 34 and 35 hold the same values in all sixty records.
  for (const auto& r : DefaultSatellites) {
    EXPECT_EQ(r.bytes[30], 0x00);
    EXPECT_EQ(r.bytes[31], 0xFF);
    EXPECT_EQ(r.bytes[34], 0xFF);
    EXPECT_EQ(r.bytes[35], 0xFF);
  }
}

}  // namespace
}  // namespace listcore
