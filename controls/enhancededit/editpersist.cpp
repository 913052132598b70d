// Keeping the text of TProEdit, and its lookup history, between runs in an
// INI file or the per-user key store.
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <variant>

#include "controls/enhancededit/enhancededit.h"
#include "platform/ini/inifile.h"
#include "platform/ini/registrykey.h"

namespace controls {
namespace {

// A damaged count must not keep the edit reading for ever.
constexpr int kMaxHistoryEntries = 10000;

// One section of an INI file or one key of the per-user store.
class PersistStore {
 public:
  explicit PersistStore(const TPersistence& persistence) {
    const std::string section = persistence.Section.toStdString();
    if (persistence.Location == TPersistenceLocation::plRegistry) {
      store_.emplace<platform::RegistryKey>(persistence.Key.toStdString() + "\\" + section);
    } else {
      // A relative name lives in the application's configuration directory,
      // never in the working directory.
      const std::filesystem::path path(persistence.Key.toStdString());
      store_.emplace<platform::IniFile>(path.is_absolute() ? path
                                                           : platform::UserRegistryFile().parent_path() / path);
      section_ = section;
    }
  }

  // The stored value, or nothing when there is none.
  std::optional<QString> Read(const std::string& name) const {
    if (const auto* key = std::get_if<platform::RegistryKey>(&store_)) {
      if (!key->ValueExists(name)) return std::nullopt;
      return QString::fromStdString(key->ReadString(name));
    }
    const auto& file = std::get<platform::IniFile>(store_);
    // Two different defaults tell a stored value from none.
    const std::string value = file.ReadString(section_, name, "@");
    if (value == "@" && file.ReadString(section_, name, "") != "@") return std::nullopt;
    return QString::fromStdString(value);
  }

  int ReadInteger(const std::string& name, int defaultValue) const {
    const std::optional<QString> text = Read(name);
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return ok ? value : defaultValue;
  }

  int Write(const std::string& name, const QString& value) {
    if (auto* key = std::get_if<platform::RegistryKey>(&store_)) return key->WriteString(name, value.toStdString());
    return std::get<platform::IniFile>(store_).WriteString(section_, name, value.toStdString());
  }

  int Delete(const std::string& name) {
    if (auto* key = std::get_if<platform::RegistryKey>(&store_)) return key->DeleteValue(name);
    return std::get<platform::IniFile>(store_).DeleteKey(section_, name);
  }

 private:
  std::variant<std::monostate, platform::IniFile, platform::RegistryKey> store_;
  std::string section_;
};

std::string DisplayName(int i) { return "LOOKUPDISPL" + std::to_string(i); }
std::string ValueName(int i) { return "LOOKUPVAL" + std::to_string(i); }

}  // namespace

void TProEdit::Loaded() {
  PositionLabel();
  LoadPersist();
}

void TProEdit::LoadPersist() {
  if (!persistence_.Enable) return;
  if (persistence_.Key.isEmpty() && persistence_.Location == TPersistenceLocation::plInifile)
    persistence_.Key = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".INI");
  const PersistStore store(persistence_);
  const bool secret = editType_ == TProEditType::etPassword;

  if (lookup_.Enabled && lookup_.History && !secret) {
    const int count = std::min(store.ReadInteger("LOOKUPCOUNT", 0), kMaxHistoryEntries);
    // Entries and their values stay at the same index; an entry without a
    // value takes itself, and one the edit would not accept is left out.
    QStringList display, values;
    int lastValue = 0;
    for (int i = 1; i <= count; ++i) {
      const QString entry = store.Read(DisplayName(i)).value_or(QString());
      if (entry.isEmpty()) continue;
      const std::optional<QString> stored = store.Read(ValueName(i));
      const bool hasValue = stored && !stored->isEmpty();
      QString taken = hasValue ? *stored : entry;
      if (!AcceptsValue(taken)) continue;
      display.append(entry);
      values.append(taken);
      if (hasValue) lastValue = static_cast<int>(display.size());
    }
    if (count > 0) {
      lookup_.DisplayList = display;
      lookup_.ValueList = values.mid(0, lastValue);
    }
  }

  if (objectName().isEmpty() || secret) return;
  const std::optional<QString> stored = store.Read(objectName().toStdString());
  if (!stored) return;
  // The stored window text must still have this edit's prefix and suffix
  // and a value the edit accepts.
  if (!stored->startsWith(prefix_) || !stored->endsWith(suffix_) ||
      stored->size() < prefix_.size() + suffix_.size())
    return;
  QString value = stored->mid(prefix_.size(), stored->size() - prefix_.size() - suffix_.size());
  if (!AcceptsValue(value) || (maxLength_ > 0 && stored->size() > maxLength_)) return;
  QLineEdit::setText(prefix_ + value + suffix_);
}

int TProEdit::SavePersist() {
  if (!persistence_.Enable) return 0;
  // A password is never written down.
  if (editType_ == TProEditType::etPassword) return 0;
  PersistStore store(persistence_);
  int firstError = 0;
  auto keep = [&](int error) {
    if (firstError == 0) firstError = error;
  };
  if (!objectName().isEmpty()) keep(store.Write(objectName().toStdString(), QLineEdit::text()));
  if (lookup_.Enabled && lookup_.History) {
    const int oldCount = std::clamp(store.ReadInteger("LOOKUPCOUNT", 0), 0, kMaxHistoryEntries);
    const int count = static_cast<int>(lookup_.DisplayList.size());
    keep(store.Write("LOOKUPCOUNT", QString::number(count)));
    for (int i = 1; i <= count; ++i) {
      keep(store.Write(DisplayName(i), lookup_.DisplayList[i - 1]));
      if (i <= lookup_.ValueList.size()) keep(store.Write(ValueName(i), lookup_.ValueList[i - 1]));
      else keep(store.Delete(ValueName(i)));
    }
    // Entries of a longer list saved before must not come back.
    for (int i = count + 1; i <= oldCount; ++i) {
      keep(store.Delete(DisplayName(i)));
      keep(store.Delete(ValueName(i)));
    }
  }
  return firstError;
}

}  // namespace controls
