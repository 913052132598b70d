// A key of the per-user settings store that stands in for the registry:
// the values of each key path live in one section of an INI file under the
// user's configuration directory, stored exactly like IniFile values.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/exception/exception.h"
#include "platform/ini/inifile.h"

namespace platform {

// Raised when a value cannot be read as the kind asked for.
class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

// The store file: registry.ini in the application's configuration directory.
std::filesystem::path UserRegistryFile();

class RegistryKey {
 public:
  // The key at keyPath (for example "Software\\Serial"), in the given store.
  explicit RegistryKey(std::string keyPath, std::filesystem::path file = UserRegistryFile());

  const std::string& KeyPath() const { return keyPath_; }

  // Whether the key holds a value of that name.
  bool ValueExists(std::string_view name) const;
  // The value, or an empty text when the key holds none of that name.
  std::string ReadString(std::string_view name) const;
  // The value as an integer; a missing value or one that is no integer
  // raises ERegistryException ("Invalid data type for '<name>'").
  int ReadInteger(std::string_view name) const;
  // errno, as IniFile::WriteString.
  int WriteString(std::string_view name, std::string_view value);
  int WriteInteger(std::string_view name, int value);
  // Removes the value; a missing one is no error. errno as above.
  int DeleteValue(std::string_view name);

 private:
  std::string keyPath_;
  IniFile file_;
};

}  // namespace platform
