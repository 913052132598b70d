/*
 * Keeps the file as a vector of lines without their line ends. Every read and write scans that
 * vector again through Find, which locates the first matching section and, within it, the first
 * matching key. A write edits the vector, and then Save rewrites the whole file through a
 * temporary file beside it; if Save fails, the edit is undone from a copy taken beforehand. A file
 * that exists but could not be read blocks all writes through loadError_, while a missing file
 * simply starts empty.
 */
#include "platform/ini/inifile.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters fold; any other byte must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The name of a section header line, or false.
bool SectionName(std::string_view line, std::string_view& name) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return false;
  // Anything after the first ']' is ignored, so "[Port] ; note" names the section Port.
  const auto close = t.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

// The key and raw value of a value line, or false (comments, blank lines).
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  const std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#') return false;
  // The '=' is searched for in the untrimmed line, and only the key is trimmed, so " Baud = 9600"
  // gives key "Baud" and value " 9600".
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = line.substr(eq + 1);
  return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    std::error_code ignored;
    // A missing file leaves loadError_ at 0, so the first write creates it; an existing file that
    // cannot be opened records errno instead.
    if (std::filesystem::exists(path_, ignored)) loadError_ = errno != 0 ? errno : EIO;
    return;
  }
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) {
    loadError_ = EIO;
    return;
  }
  const std::string text = content.str();
  std::size_t pos = 0;
  // A final line end adds no empty line: "a\nb\n" gives two lines, because the loop stops once pos
  // reaches the size.
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // A single CRLF line is enough to make Save write every line with CRLF.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      lineEnd_ = "\r\n";
    }
    lines_.push_back(std::move(line));
    pos = end + 1;
  }
}

IniFile::Found IniFile::Find(std::string_view section, std::string_view key) const {
  Found found;
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionName(lines_[i], name)) {
      if (inSection) break;  // a repeated section is not merged: the first one holds the values
      inSection = SameName(name, section);
      if (inSection) {
        found.sectionFound = true;
        found.sectionEnd = i + 1;
      }
      continue;
    }
    if (!inSection) continue;
    std::string_view k, v;
    if (KeyValue(lines_[i], k, v)) {
      // sectionEnd follows the last value line, so blank or comment lines at the end of the
      // section stay after an inserted key.
      found.sectionEnd = i + 1;
      // With duplicate keys, the first one is the one read and rewritten.
      if (!found.keyFound && SameName(k, key)) {
        found.keyFound = true;
        found.keyLine = i;
      }
    }
  }
  return found;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
  const Found found = Find(section, key);
  if (!found.keyFound) return std::string(defaultValue);
  std::string_view k, v;
  KeyValue(lines_[found.keyLine], k, v);
  return std::string(v);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
  const Found found = Find(section, key);
  if (!found.keyFound) return defaultValue;
  std::string_view k, v;
  KeyValue(lines_[found.keyLine], k, v);
  int value = 0;
  const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
  // from_chars skips no blanks and takes no '+', so a value of " 42" or "+42" gives the default,
  // as do an empty value and one beyond int.
  if (error != std::errc() || end != v.data() + v.size() || v.empty()) return defaultValue;
  return value;
}

int IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value) || key.find('=') != std::string_view::npos ||
      section.find(']') != std::string_view::npos)
    return EINVAL;
  if (loadError_ != 0) return loadError_;
  const std::vector<std::string> before = lines_;
  const Found found = Find(section, key);
  if (found.keyFound) {
    std::string_view k, v;
    KeyValue(lines_[found.keyLine], k, v);
    // The key keeps its spelling from the file, and any blanks around '=' are dropped.
    lines_[found.keyLine] = std::string(k) + "=" + std::string(value);
  } else if (found.sectionFound) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(found.sectionEnd),
                  std::string(key) + "=" + std::string(value));
  } else {
    // A blank line separates the new section unless the file already ends in one.
    if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::string(key) + "=" + std::string(value));
  }
  const int error = Save();
  if (error != 0) lines_ = before;
  return error;
}

int IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  return WriteString(section, key, std::to_string(value));
}

int IniFile::DeleteKey(std::string_view section, std::string_view key) {
  const Found found = Find(section, key);
  // A missing key succeeds before the load error is checked, so nothing is written.
  if (!found.keyFound) return 0;
  if (loadError_ != 0) return loadError_;
  const std::vector<std::string> before = lines_;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(found.keyLine));
  const int error = Save();
  if (error != 0) lines_ = before;
  return error;
}

int IniFile::Save() const {
  std::error_code error;
  if (path_.has_parent_path()) {
    std::filesystem::create_directories(path_.parent_path(), error);
    if (error) return error.value();
  }
  // Write beside and rename, so that a failed write never leaves half a file.
  std::filesystem::path temp = path_;
  temp += ".new";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return errno != 0 ? errno : EIO;
    // Every line, the last one included, is followed by lineEnd_.
    for (const std::string& line : lines_) out << line << lineEnd_;
    out.flush();
    if (!out) {
      std::filesystem::remove(temp, error);
      return EIO;
    }
  }
  std::filesystem::rename(temp, path_, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    return error.value();
  }
  return 0;
}

}  // namespace platform
