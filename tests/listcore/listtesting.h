// Helpers shared by the load, save and import tests: a scratch folder on
// disk, a file size limit that makes writes fail, whole-file reading, and a
// check that a refused operation left every part of the model as it was.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "listcore/listmodel.h"

namespace listtesting {

// A fresh folder, removed with everything in it when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "darevi-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }
  // The names in the folder, hidden ones included.
  std::vector<std::string> Names() const { return NamesOf(path_); }
  // The names in `folder`, hidden ones included, sorted.
  static std::vector<std::string> NamesOf(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// Lets no file of this process grow beyond `bytes` while it lives: a write
// past it fails as on a full disk, even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    savedSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedSignal_);
  }

 private:
  rlimit saved_{};
  void (*savedSignal_)(int) = nullptr;
};

inline listcore::ByteStream ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return listcore::ByteStream(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

template <class Table>
bool SameRecords(const Table& a, const Table& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) { return x.bytes == y.bytes; });
}

// Every table, stream, work buffer and flag of `actual` equals `expected`.
inline void ExpectSameModel(const listcore::ListModel& actual, const listcore::ListModel& expected) {
  EXPECT_TRUE(std::equal(actual.ChannelSlots.begin(), actual.ChannelSlots.end(), expected.ChannelSlots.begin(),
                         expected.ChannelSlots.end(), [](const auto& x, const auto& y) { return x.words == y.words; }));
  EXPECT_EQ(actual.ChannelCount, expected.ChannelCount);
  EXPECT_TRUE(SameRecords(actual.Transponders, expected.Transponders));
  EXPECT_EQ(actual.TransponderCount, expected.TransponderCount);
  EXPECT_TRUE(SameRecords(actual.TerrTransponders, expected.TerrTransponders));
  EXPECT_TRUE(SameRecords(actual.Satellites, expected.Satellites));
  EXPECT_EQ(actual.FavouriteNames, expected.FavouriteNames);
  EXPECT_TRUE(SameRecords(actual.AudioTracks, expected.AudioTracks));
  EXPECT_EQ(actual.ListFileStream, expected.ListFileStream);
  EXPECT_EQ(actual.FileCopyStream, expected.FileCopyStream);
  EXPECT_EQ(actual.ImageStream, expected.ImageStream);
  EXPECT_EQ(actual.PackedStream, expected.PackedStream);
  EXPECT_EQ(actual.ForeignListStream, expected.ForeignListStream);
  EXPECT_EQ(actual.UneditedImage, expected.UneditedImage);
  EXPECT_TRUE(actual.ListFileOnDisk == expected.ListFileOnDisk);
  EXPECT_EQ(actual.LoadAreaBuffer, expected.LoadAreaBuffer);
  EXPECT_EQ(actual.LoadCheckTable, expected.LoadCheckTable);
  EXPECT_EQ(actual.SaveAreaBuffer, expected.SaveAreaBuffer);
  EXPECT_EQ(actual.SaveCheckTable, expected.SaveCheckTable);
  EXPECT_EQ(actual.CompressWorkMemory, expected.CompressWorkMemory);
  EXPECT_EQ(actual.BankBSelected, expected.BankBSelected);
  EXPECT_EQ(actual.StreamHoldsImage, expected.StreamHoldsImage);
  EXPECT_EQ(actual.SaveForTransfer, expected.SaveForTransfer);
  EXPECT_EQ(actual.ImportMode, expected.ImportMode);
  EXPECT_EQ(actual.NameBuffer, expected.NameBuffer);
}

}  // namespace listtesting
