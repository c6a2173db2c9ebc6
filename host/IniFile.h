#pragma once
// The host's reading of its own ini files: sections and keys without regard
// to case, the first occurrence of a key counts, ';' and '#' start comments.
#include <map>
#include <optional>
#include <string>

namespace kivhost {

class IniFile {
 public:
  // A missing or unreadable file is a HostError.
  static IniFile read(const std::string& path);
  std::optional<std::string> value(const std::string& section, const std::string& key) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::map<std::string, std::string> values_;  // "section\nkey" in lower case
};

}  // namespace kivhost
