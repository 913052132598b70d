// A small INI file of named values in sections. Section and key names match
// without regard to ASCII case; values are kept byte for byte as written
// (no trimming, quoting or list splitting). Every write goes to disk at once
// and leaves the other lines of the file as they were.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class IniFile {
 public:
  // Reads the file; a missing file is an empty one.
  explicit IniFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }

  std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
  // The value as a decimal 32-bit integer, or defaultValue when it is
  // missing or no such number.
  int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;

  // Stores the value and rewrites the file. Returns errno: EINVAL for a
  // line break in any part, "=" in the key or "]" in the section; the load
  // error when the existing file could not be read (it is never clobbered);
  // the write error otherwise. A failed write leaves the values as before.
  int WriteString(std::string_view section, std::string_view key, std::string_view value);
  int WriteInteger(std::string_view section, std::string_view key, int value);
  // Removes the value and rewrites the file; a missing value is no error.
  // Returns errno as WriteString.
  int DeleteKey(std::string_view section, std::string_view key);

 private:
  struct Found {
    bool sectionFound = false;
    std::size_t sectionEnd = 0;  // index after the section's last line
    bool keyFound = false;
    std::size_t keyLine = 0;
  };
  Found Find(std::string_view section, std::string_view key) const;
  int Save() const;

  std::filesystem::path path_;
  int loadError_ = 0;
  std::string lineEnd_ = "\n";
  std::vector<std::string> lines_;
};

}  // namespace platform
