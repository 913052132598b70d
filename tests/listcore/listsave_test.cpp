#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <random>
#include <utility>

#include "listcore/bytes.h"
#include "listcore/listload.h"
#include "listcore/listsave.h"
#include "listcore/lzocodec.h"
#include "listcore/savelock.h"
#include "listcore/savesteps.h"
#include "tests/listcore/listtesting.h"
#include "tests/support/fileplaces.h"
#include "tests/support/listbuilder.h"

namespace listcore {
namespace {

using listbuilder::BuiltList;
using listtesting::ExpectSameModel;
using listtesting::ReadBytes;

class ListSave : public ::testing::Test {
 protected:
  void TearDown() override {
    SetSaveStepHook({});
    SetSaveLockWait(kSaveLockWait);
  }

  // A model loaded from `built`, as the window holds it before a save.
  ListModel Loaded(const BuiltList& built) {
    ListModel model;
    listbuilder::WriteFile(folder / "loaded.bin", built.file);
    EXPECT_TRUE(LoadListImage(model, folder / "loaded.bin").Loaded());
    return model;
  }

  // Saves to `name`, reloads what was written, and returns the file.
  ByteStream SaveAndReload(ListModel& model, const std::string& name = "saved.bin") {
    const SaveResult saved = SaveListImage(model, folder / name);
    EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.file.error;
    const LoadResult reloaded = LoadListImage(model, folder / name);
    EXPECT_TRUE(reloaded.Loaded());
    return ReadBytes(folder / name);
  }

  // The new file equals the loaded one in every byte but the signature, the
  // length, the stream and the check table, which the save owns.
  static void ExpectOnlyOwnedBytesChanged(const ByteStream& saved, const ByteStream& loaded, Bank bank) {
    ASSERT_EQ(saved.size(), kListFileSize);
    const BankLayout& layout = LayoutOf(bank);
    const std::int32_t length = TListFile(saved).CompressedLength(bank);
    const AreaClass area = AreaClassFor(length);
    const auto owned = [&](std::size_t i) {
      return i < FileSignature.size() || (i >= layout.lengthOffset && i < layout.areaOffset + static_cast<std::size_t>(length)) ||
             (i >= TableOffset(bank, area) && i < TableOffset(bank, area) + TableSize(area));
    };
    std::size_t differences = 0;
    for (std::size_t i = 0; i < saved.size(); ++i)
      if (!owned(i) && saved[i] != loaded[i] && ++differences < 5) ADD_FAILURE() << "byte " << i << " changed";
    EXPECT_EQ(differences, 0u);
    EXPECT_TRUE(std::equal(FileSignature.begin(), FileSignature.end(), saved.begin()));
    EXPECT_EQ(TListFile(saved).StoredCheckTable(bank), ComputeCheckTable(TListFile(saved).DataArea(bank)));
  }

  listtesting::TempFolder folder;
  // Kept copies of saves into a file go here, not into the user's home.
  listtesting::TempFolder state;
  testsupport::StateHomeForTest stateHome{state.path().string()};
};

TEST_F(ListSave, AnUnchangedListIsWrittenBackByteForByte) {
  for (Bank bank : {Bank::A, Bank::B}) {
    for (AreaClass area : {AreaClass::Small, AreaClass::Large}) {
      auto described = listbuilder::SampleList(300);
      described.bank = bank;
      described.area = area;
      const BuiltList built = listbuilder::Build(described);
      ListModel model = Loaded(built);
      EXPECT_EQ(SaveAndReload(model), built.file);
      EXPECT_EQ(model.ImageStream, built.image);
      EXPECT_EQ(model.BankBSelected, bank == Bank::B);
    }
  }
}

TEST_F(ListSave, WritesTheEditedSectionsAndNothingElse) {
  auto described = listbuilder::SampleList(40);
  described.audioTracks = {{2, 0x123, "eng"}, {5, 0x456, "ger"}};
  const BuiltList built = listbuilder::Build(described);
  ListModel model = Loaded(built);

  model.ChannelSlots[3].SetName("Nowa nazwa");
  model.ChannelSlots[39].SetVideoPid(0x1ABC);
  model.FavouriteNames[7].fill('Z');
  model.AudioTracks[1].SetAudioPid(0x789);
  model.Satellites[59].bytes[12] = 'Q';
  model.Transponders[0].SetFrequency(12345);  // transponders are never written back

  const ByteStream saved = SaveAndReload(model);
  ExpectOnlyOwnedBytesChanged(saved, built.file, Bank::A);
  EXPECT_EQ(model.ChannelSlots[3].Name(), "Nowa nazwa");
  EXPECT_EQ(model.ChannelSlots[39].VideoPid(), 0x1ABCu);
  EXPECT_EQ(TextBeforeNul(model.FavouriteNames[7], 0, 16), std::string(16, 'Z'));
  EXPECT_EQ(model.AudioTracks[1].AudioPid(), 0x789u);
  EXPECT_EQ(model.Satellites[59].Name()[0], 'Q');
  EXPECT_EQ(model.Transponders[0].Frequency(), described.transponders[0].frequency);

  // Outside the four sections the image is the loaded one.
  ByteStream expected = built.image;
  const std::size_t channel4 = TListImage::ChannelsOffset + 3 * 40;
  for (std::size_t i = 0; i < 40; ++i) expected[channel4 + i] = model.ChannelSlots[3].ToRecord().bytes[i];
  const std::size_t channel40 = TListImage::ChannelsOffset + 39 * 40;
  for (std::size_t i = 0; i < 40; ++i) expected[channel40 + i] = model.ChannelSlots[39].ToRecord().bytes[i];
  std::fill_n(expected.begin() + TListImage::FavouriteNamesOffset + 7 * 16, 16, 'Z');
  std::copy_n(model.AudioTracks[1].bytes.begin(), 8, expected.begin() + TListImage::AudioTracksOffset + 8);
  expected[TListImage::SatellitesOffset + 59 * 36 + 12] = 'Q';
  EXPECT_EQ(model.ImageStream, expected);
}

TEST_F(ListSave, AListFromBankBGoesBackIntoBankB) {
  auto described = listbuilder::SampleList(60);
  described.bank = Bank::B;
  described.bankBSelector = 7;
  const BuiltList built = listbuilder::Build(described);
  ListModel model = Loaded(built);
  model.ChannelSlots[0].SetName("Bank B");

  const ByteStream saved = SaveAndReload(model);
  ExpectOnlyOwnedBytesChanged(saved, built.file, Bank::B);
  EXPECT_EQ(ReadU32(saved, kBankSelectorOffset), 7u);
  EXPECT_TRUE(model.BankBSelected);
  EXPECT_EQ(model.ChannelSlots[0].Name(), "Bank B");
}

TEST_F(ListSave, AStreamThatOutgrowsTheSmallAreaMovesItsTable) {
  auto described = listbuilder::SampleList(1500);
  const BuiltList built = listbuilder::Build(described);
  ASSERT_LT(built.compressedLength, 61000);
  ListModel model = Loaded(built);

  // Random service IDs and names make the stream grow by a few bytes a
  // channel; find how many channels bring it just past the small area, so
  // the old table is partly overwritten and partly carried behind the stream.
  std::mt19937 random(5);
  std::vector<TChannelSlot> noisy(model.ChannelSlots.begin(), model.ChannelSlots.begin() + 1500);
  for (auto& slot : noisy)
    for (std::size_t i : {6, 7, 20, 21, 22, 23, 24, 25, 26, 27}) slot.words[i] = static_cast<std::uint8_t>(random());
  const auto lengthWith = [&](std::size_t count) {
    ListModel trial = model;
    std::copy_n(noisy.begin(), count, trial.ChannelSlots.begin());
    trial.SaveForTransfer = true;
    return SaveListImage(trial, "").compressedLength;
  };
  std::size_t low = 0, high = 1500;
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    (lengthWith(middle) > static_cast<std::int64_t>(kSmallAreaSize) ? high : low) = middle;
  }
  std::copy_n(noisy.begin(), high, model.ChannelSlots.begin());

  const ByteStream saved = SaveAndReload(model);
  const std::int32_t length = TListFile(saved).CompressedLength(Bank::A);
  ASSERT_GT(length, static_cast<std::int32_t>(kSmallAreaSize));
  ASSERT_LT(length, static_cast<std::int32_t>(kSmallAreaSize + 960));
  ExpectOnlyOwnedBytesChanged(saved, built.file, Bank::A);
  // The rest of the old small table now lies in the area behind the stream.
  EXPECT_TRUE(std::equal(saved.begin() + 88 + length, saved.begin() + 0xF000 + 960, built.file.begin() + 88 + length));
  EXPECT_EQ(model.ChannelSlots[0].words, noisy[0].words);
}

TEST_F(ListSave, RecordsAboveTheCountStayAsTheyWere) {
  const BuiltList built = listbuilder::Build(listbuilder::SampleList(10));
  ListModel model = Loaded(built);
  // As a delete leaves it: a lower count in memory and in the image, and a
  // stale slot above it.
  model.ChannelCount = 5;
  WriteU16(model.ImageStream, TListImage::ChannelCountOffset, 5);
  model.ChannelSlots[6].SetName("stale");

  SaveAndReload(model);
  EXPECT_EQ(model.ChannelCount, 5);
  const std::size_t above = TListImage::ChannelsOffset + 5 * 40;
  EXPECT_TRUE(std::equal(model.ImageStream.begin() + above, model.ImageStream.begin() + TListImage::AudioTracksOffset,
                         built.image.begin() + above));
}

TEST_F(ListSave, ForATransferTheFileStaysInTheStream) {
  const BuiltList built = listbuilder::Build(listbuilder::SampleList(25));
  ListModel model = Loaded(built);
  std::filesystem::remove(folder / "loaded.bin");
  model.ChannelSlots[1].SetName("Do odbiornika");
  model.SaveForTransfer = true;

  const SaveResult saved = SaveListImage(model, folder / "ignored.bin");
  ASSERT_TRUE(saved.Saved());
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(model.ListFileStream, model.FileCopyStream);
  ExpectOnlyOwnedBytesChanged(model.ListFileStream, built.file, Bank::A);

  model.StreamHoldsImage = true;
  ASSERT_TRUE(LoadListImage(model, "").Loaded());
  EXPECT_EQ(model.ChannelSlots[1].Name(), "Do odbiornika");
}

// Unsaved edits are what a save would write beyond the list as it came in:
// any change to a section the save writes, until a save to a file (a save
// that only feeds a transfer leaves the file without them).
TEST_F(ListSave, UnsavedEditsAreWhatASaveWouldWriteAnew) {
  ListModel empty;
  EXPECT_FALSE(HoldsUnsavedEdits(empty)) << "no list, nothing to lose";

  auto described = listbuilder::SampleList(30);
  described.audioTracks = {{2, 0x123, "eng"}};
  const BuiltList built = listbuilder::Build(described);
  struct Edit {
    const char* what;
    void (*apply)(ListModel&);
  };
  const Edit edits[] = {
      {"a channel renamed", [](ListModel& m) { m.ChannelSlots[3].SetName("Nowa"); }},
      {"a PID", [](ListModel& m) { m.ChannelSlots[29].SetVideoPid(0x1ABC); }},
      {"a group renamed", [](ListModel& m) { m.FavouriteNames[7].fill('Z'); }},
      {"an audio track", [](ListModel& m) { m.AudioTracks[0].SetAudioPid(0x789); }},
      {"a satellite", [](ListModel& m) { m.Satellites[59].bytes[12] ^= 1; }},
      {"a channel dropped", [](ListModel& m) {
         m.ChannelCount = static_cast<std::uint16_t>(m.ChannelCount - 1);
         WriteU16(m.ImageStream, TListImage::ChannelCountOffset, m.ChannelCount);
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    ListModel model = Loaded(built);
    EXPECT_FALSE(HoldsUnsavedEdits(model));
    edit.apply(model);
    EXPECT_TRUE(HoldsUnsavedEdits(model));

    model.SaveForTransfer = true;
    model.StreamHoldsImage = true;
    ASSERT_TRUE(SaveListImage(model, "").Saved());
    ASSERT_TRUE(LoadListImage(model, "").Loaded());
    model.SaveForTransfer = false;
    EXPECT_TRUE(HoldsUnsavedEdits(model)) << "sent, but in no file";

    // Saved to a file: nothing is unsaved, even before the file is read back.
    ASSERT_TRUE(SaveListImage(model, folder / "saved.bin").Saved());
    EXPECT_FALSE(HoldsUnsavedEdits(model));
    ASSERT_TRUE(LoadListImage(model, folder / "saved.bin").Loaded());
    EXPECT_FALSE(HoldsUnsavedEdits(model));
  }

  // A change made and undone leaves nothing to save; so does a transponder
  // change, which no save writes.
  ListModel model = Loaded(built);
  const std::uint32_t pid = model.ChannelSlots[3].VideoPid();
  model.ChannelSlots[3].SetVideoPid(pid + 1);
  model.ChannelSlots[3].SetVideoPid(pid);
  model.Transponders[0].SetFrequency(12345);
  EXPECT_FALSE(HoldsUnsavedEdits(model));
}

// A list the receiver packed more tightly than LZO1X-1 can: its image is
// text over four letters, which LZO1X-1 cannot squeeze into the large area
// and LZO1X-999 can.
TEST_F(ListSave, SavesAListOnlyATightStreamFitsUnchanged) {
  const BuiltList sample = listbuilder::Build(listbuilder::SampleList(3));
  ByteStream image = sample.image;
  std::mt19937 random(4);
  for (auto& byte : image) byte = static_cast<std::uint8_t>("ACGT"[random() % 4]);
  for (std::size_t count : {TListImage::TransponderCountOffset, TListImage::TerrTransponderCountOffset,
                            TListImage::ChannelCountOffset})
    WriteU16(image, count, 0);
  ByteStream work(CompressWorkMemoryNeeded());
  ASSERT_FALSE(IsStorableLength(static_cast<std::int64_t>(CompressImage(image, work).size())));
  const ByteStream tight = CompressImageTightly(image);
  ASSERT_TRUE(IsStorableLength(static_cast<std::int64_t>(tight.size())));

  ByteStream file = sample.file;
  listbuilder::PutStream(file, Bank::A, tight);
  listbuilder::WriteFile(folder / "tight.bin", file);
  ListModel model;
  ASSERT_TRUE(LoadListImage(model, folder / "tight.bin").Loaded());
  ASSERT_EQ(model.ImageStream, image);

  SaveAndReload(model);
  EXPECT_EQ(model.ImageStream, image);
}

TEST_F(ListSave, RefusesAListTooBigForTheLargeArea) {
  auto described = listbuilder::SampleList(4000, 2000);
  described.area = AreaClass::Large;
  ListModel model = Loaded(listbuilder::Build(described));
  std::mt19937 random(9);
  for (auto& slot : model.ChannelSlots)
    for (std::size_t i = 0; i < 40; ++i) slot.words[i] = static_cast<std::uint8_t>(random());
  const ByteStream old = ReadBytes(folder / "loaded.bin");
  const ListModel before = model;

  const SaveResult result = SaveListImage(model, folder / "loaded.bin");
  EXPECT_EQ(result.status, SaveStatus::TooLarge);
  EXPECT_GT(result.compressedLength, static_cast<std::int64_t>(kLargeAreaSize));
  ExpectSameModel(model, before);
  EXPECT_EQ(ReadBytes(folder / "loaded.bin"), old);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"loaded.bin"});

  model.SaveForTransfer = true;
  EXPECT_EQ(SaveListImage(model, "").status, SaveStatus::TooLarge);
  model.SaveForTransfer = false;
  ExpectSameModel(model, before);
}

TEST_F(ListSave, AFailedWriteLeavesTheOldFileAndTheModel) {
  ListModel model = Loaded(listbuilder::Build(listbuilder::SampleList(20)));
  model.ChannelSlots[0].SetName("edited");
  std::filesystem::create_directory(folder / "a folder");
  const ListModel before = model;

  ASSERT_EQ(::mkfifo((folder / "a pipe").c_str(), 0600), 0);
  const struct {
    std::string target;
    FileWriteStatus status;
    int errorNumber;
  } targets[] = {{folder / "no such folder/list.bin", FileWriteStatus::CannotWrite, ENOENT},
                 {folder / "a folder", FileWriteStatus::CannotWrite, EISDIR},
                 {folder / "a pipe", FileWriteStatus::NotRegularFile, 0}};
  for (const auto& [target, status, errorNumber] : targets) {
    SCOPED_TRACE(target);
    const SaveResult result = SaveListImage(model, target);
    EXPECT_EQ(result.status, SaveStatus::NotWritten);
    EXPECT_EQ(result.file.status, status);
    if (status == FileWriteStatus::CannotWrite) {
      EXPECT_NE(result.file.error.find(target), std::string::npos) << result.file.error;
    }
    EXPECT_EQ(result.file.errorNumber, errorNumber);
    ExpectSameModel(model, before);
  }
  {
    // A disk that fills up while the new file is written.
    const ByteStream old = ReadBytes(folder / "loaded.bin");
    listtesting::FileSizeLimit full(kListFileSize / 2);
    const SaveResult result = SaveListImage(model, folder / "loaded.bin");
    EXPECT_EQ(result.file.status, FileWriteStatus::CannotWrite);
    EXPECT_FALSE(result.file.error.empty());
    EXPECT_EQ(result.file.errorNumber, EFBIG);
    ExpectSameModel(model, before);
    EXPECT_EQ(ReadBytes(folder / "loaded.bin"), old);
  }
  // Nothing half written is left behind.
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a folder", "a pipe", "loaded.bin"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "a folder"));
}

// A save over the list's own file, by any of its names, first compares the
// file with what it held when the list was opened or last saved, as late
// as it can: another list written into it within one clock tick (size,
// time and file kept), or just before the save would replace it or write
// into it, is found, and nothing is written. A save that expects what it
// found then writes; a file touched but not changed, another file, or a
// file that is gone are saved over without a word.
TEST_F(ListSave, ASaveOverTheListsFileComparesItsContentJustBefore) {
  ListModel model = Loaded(listbuilder::Build(listbuilder::SampleList(10)));
  const std::string file = folder / "loaded.bin", link = folder / "link.bin", copy = folder / "copy.bin";
  std::filesystem::create_symlink("loaded.bin", link);
  const ByteStream other = listbuilder::Build(listbuilder::SampleList(3)).file;
  // Another list written into the file, keeping its inode and its times.
  const auto writeOther = [&] {
    struct stat before {};
    ::stat(file.c_str(), &before);
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_EQ(::pwrite(fd, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
    ::close(fd);
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
  };
  const struct {
    const char* what;
    std::string saved;
    bool linked;      // the file has a second name: the save writes into it
    SaveStep change;  // the step at which the other list is written
  } cases[] = {
      {"before the save, replaced", file, false, SaveStep::PendingWritten},
      {"by a link to it", link, false, SaveStep::PendingWritten},
      {"before the save, written into", file, true, SaveStep::OldContentRead},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.linked) {
      ASSERT_EQ(::link(file.c_str(), copy.c_str()), 0);
    }
    ASSERT_TRUE(SaveListImage(model, c.saved).Saved());
    writeOther();
    const ListModel before = model;
    SaveResult result = SaveListImage(model, c.saved);
    EXPECT_EQ(result.file.status, FileWriteStatus::ChangedOnDisk);
    EXPECT_EQ(result.file.found.bytes, other);
    EXPECT_EQ(ReadBytes(file), other);
    ExpectSameModel(model, before);
    // Told what it found, the save writes over it.
    const FileContent seen = result.file.found;
    ASSERT_TRUE(SaveListImage(model, c.saved, &seen).Saved());
    EXPECT_EQ(ReadBytes(file), model.FileCopyStream);

    if (!c.linked) {
      // Written just before the rename: still found.
      SetSaveStepHook([&](SaveStep step) {
        if (step == c.change) writeOther();
      });
      result = SaveListImage(model, c.saved);
      SetSaveStepHook({});
      EXPECT_EQ(result.file.status, FileWriteStatus::ChangedOnDisk);
      EXPECT_EQ(ReadBytes(file), other);
      ASSERT_TRUE(SaveListImage(model, c.saved, &result.file.found).Saved());
    }
    std::filesystem::remove(copy);
  }

  // Touched only, the file holds what it held: no question.
  const timespec now[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
  ::utimensat(AT_FDCWD, file.c_str(), now, 0);
  EXPECT_TRUE(SaveListImage(model, file).Saved());
  listbuilder::WriteFile(folder / "other.bin", other);
  EXPECT_TRUE(SaveListImage(model, folder / "other.bin").Saved());
  // Saved to other.bin, that is the list's file now; loaded.bin is any file.
  writeOther();
  EXPECT_TRUE(SaveListImage(model, file).Saved());
  std::filesystem::remove(file);
  EXPECT_TRUE(SaveListImage(model, file).Saved());
}

// Two processes that loaded one list save it at one moment, each with its
// own edit, many times over: at most one reports Saved, and the file then
// holds its list; the other finds the file changed or being saved, and no
// save is lost without a word. So for a file replaced and for one written
// into (it has a second name).
TEST_F(ListSave, TwoSavesAtOneMomentLoseNoneWithoutAWord) {
  const BuiltList built = listbuilder::Build(listbuilder::SampleList(10));
  const std::string file = folder / "loaded.bin";
  const char* const names[2] = {"Pierwszy", "Drugi"};
  // How a save ended, as a child tells it.
  enum Ended { kSaved, kChanged, kBeingSaved, kOther };
  constexpr int kRounds = 12;
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "written into" : "replaced");
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(round);
      ListModel model = Loaded(built);
      if (linked && round == 0) {
        ASSERT_EQ(::link(file.c_str(), (folder / "second.bin").c_str()), 0);
      }
      ByteStream listOf[2];
      for (int i = 0; i < 2; ++i) {
        ListModel edited = model;
        edited.ChannelSlots[0].SetName(names[i]);
        edited.SaveForTransfer = true;
        ASSERT_TRUE(SaveListImage(edited, "").Saved());
        listOf[i] = edited.FileCopyStream;
      }
      int start[2];
      ASSERT_EQ(::pipe(start), 0);
      pid_t children[2];
      for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        if (children[i] == 0) {
          ::close(start[1]);
          char go;
          while (::read(start[0], &go, 1) < 0) {
          }
          model.ChannelSlots[0].SetName(names[i]);
          const SaveResult result = SaveListImage(model, file);
          if (result.Saved()) ::_exit(kSaved);
          if (result.file.status == FileWriteStatus::ChangedOnDisk) ::_exit(kChanged);
          ::_exit(result.file.status == FileWriteStatus::BeingSaved ? kBeingSaved : kOther);
        }
      }
      // Both start at once: the pipe closes for both.
      ::close(start[0]);
      ::close(start[1]);
      int ended[2];
      for (int i = 0; i < 2; ++i) {
        int status = 0;
        ::waitpid(children[i], &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        ended[i] = WEXITSTATUS(status);
        EXPECT_NE(ended[i], kOther) << names[i];
      }
      const int saved = (ended[0] == kSaved) + (ended[1] == kSaved);
      ASSERT_LE(saved, 1) << "both saves reported Saved";
      const ByteStream now = ReadBytes(file);
      if (saved == 1) {
        EXPECT_EQ(now, listOf[ended[0] == kSaved ? 0 : 1]) << "the file does not hold the saved list";
      } else {
        EXPECT_EQ(now, built.file);
      }
      if (linked) {
        EXPECT_EQ(ReadBytes(folder / "second.bin"), now);
      }
    }
    std::filesystem::remove(folder / "second.bin");
  }
}

// A save that finds another save holding the file waits briefly, then is
// refused as such: nothing written, nothing created, the model as it was.
// Once the other save has ended, the file saves.
TEST_F(ListSave, AFileAnotherSaveHoldsIsRefusedAsBeingSaved) {
  ListModel model = Loaded(listbuilder::Build(listbuilder::SampleList(10)));
  model.ChannelSlots[0].SetName("edited");
  const std::string file = folder / "loaded.bin";
  const ByteStream old = ReadBytes(file);
  const ListModel before = model;
  SetSaveLockWait(std::chrono::milliseconds(100));
  {
    const int held = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const SaveResult result = SaveListImage(model, file);
    ::close(held);
    EXPECT_EQ(result.status, SaveStatus::NotWritten);
    EXPECT_EQ(result.file.status, FileWriteStatus::BeingSaved);
    EXPECT_EQ(result.file.target, file);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"loaded.bin"});
    ExpectSameModel(model, before);
  }
  EXPECT_TRUE(SaveListImage(model, file).Saved());
}

// After a save the file is read back and compared with what was written:
// another list put there since is told apart, as is a file that is gone.
TEST_F(ListSave, AReadBackTellsWhetherTheFileHoldsWhatWasSaved) {
  ListModel model = Loaded(listbuilder::Build(listbuilder::SampleList(10)));
  const std::string file = folder / "saved.bin";
  ASSERT_TRUE(SaveListImage(model, file).Saved());
  EXPECT_EQ(ReadBackSavedFile(model, file).status, ReadBackStatus::Same);

  SetSaveStepHook([&](SaveStep step) {
    if (step == SaveStep::Renamed) listbuilder::WriteFile(file, listbuilder::Build(listbuilder::SampleList(3)).file);
  });
  ASSERT_TRUE(SaveListImage(model, file).Saved());
  SetSaveStepHook({});
  EXPECT_EQ(ReadBackSavedFile(model, file).status, ReadBackStatus::Differs);
  std::filesystem::remove(file);
  const ReadBackResult gone = ReadBackSavedFile(model, file);
  EXPECT_EQ(gone.status, ReadBackStatus::CannotRead);
  EXPECT_EQ(gone.errorNumber, ENOENT);
}

// A link that leads to itself is told as such, and nothing is created.
TEST_F(ListSave, ALinkThatLeadsToItself) {
  ListModel model = Loaded(listbuilder::Build(listbuilder::SampleList(10)));
  std::filesystem::create_symlink("self.bin", folder / "self.bin");
  std::filesystem::create_symlink("ring2.bin", folder / "ring1.bin");
  std::filesystem::create_symlink("ring1.bin", folder / "ring2.bin");
  const SaveResult result = SaveListImage(model, folder / "self.bin");
  EXPECT_EQ(result.file.status, FileWriteStatus::LinksToItself);
  EXPECT_EQ(result.file.errorNumber, ELOOP);
  EXPECT_TRUE(LinksToItself(folder / "self.bin"));
  EXPECT_FALSE(LinksToItself(folder / "ring1.bin"));
  EXPECT_FALSE(LinksToItself(folder / "loaded.bin"));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"loaded.bin", "ring1.bin", "ring2.bin", "self.bin"}));
}

TEST_F(ListSave, NeedsALoadedList) {
  ListModel model;
  EXPECT_EQ(SaveListImage(model, folder / "x.bin").status, SaveStatus::NothingLoaded);
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace listcore
