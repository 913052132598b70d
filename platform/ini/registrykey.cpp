/*
 * Maps each RegistryKey to one INI section named by its key path and forwards reads, writes and
 * deletes to its own IniFile. Since IniFile reads fall back to a given default, values are read
 * twice with different defaults to tell a stored value from an absent or unreadable one.
 */
#include "platform/ini/registrykey.h"

#include <QStandardPaths>
#include <QString>
#include <limits>

namespace platform {

std::filesystem::path UserRegistryFile() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return std::filesystem::path(dir.toStdString()) / "registry.ini";
}

RegistryKey::RegistryKey(std::string keyPath, std::filesystem::path file)
    : keyPath_(std::move(keyPath)), file_(std::move(file)) {}

bool RegistryKey::ValueExists(std::string_view name) const {
  // No value reads back both defaults.
  return file_.ReadString(keyPath_, name, "\x01") != "\x01" || file_.ReadString(keyPath_, name, "") != "";
}

std::string RegistryKey::ReadString(std::string_view name) const { return file_.ReadString(keyPath_, name, ""); }

int RegistryKey::ReadInteger(std::string_view name) const {
  // Two different defaults tell a real value from a missing or bad one.
  constexpr int kLow = std::numeric_limits<int>::min();
  constexpr int kHigh = std::numeric_limits<int>::max();
  const int low = file_.ReadInteger(keyPath_, name, kLow);
  // A stored kLow reads back as kLow the first time but not the second, so it is still returned.
  if (low != kLow || file_.ReadInteger(keyPath_, name, kHigh) != kHigh) return low;
  // Text that is not an integer also returns both defaults, so it raises too.
  throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
}

int RegistryKey::WriteString(std::string_view name, std::string_view value) {
  return file_.WriteString(keyPath_, name, value);
}

int RegistryKey::WriteInteger(std::string_view name, int value) { return file_.WriteInteger(keyPath_, name, value); }

int RegistryKey::DeleteValue(std::string_view name) { return file_.DeleteKey(keyPath_, name); }

}  // namespace platform
