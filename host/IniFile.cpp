/*
 * Flattens an ini file into one map while reading it, so that a lookup only has to build the same
 * lower-case "section\nkey" string.
 */
#include "IniFile.h"

#include <cctype>
#include <fstream>

#include "HostError.h"

namespace kivhost {

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trim(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

IniFile IniFile::read(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw HostError(exitCompany, path + " kann nicht gelesen werden.");
  IniFile ini;
  ini.path_ = path;
  std::string section, line;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    // Both ends can only match on two characters or more, so size() - 2 cannot wrap; "[]" gives
    // the empty section name.
    if (line.front() == '[' && line.back() == ']') {
      section = lower(trim(line.substr(1, line.size() - 2)));
      continue;
    }
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // A line break cannot occur in text from getline, so section "a" with key "bc" and section
    // "ab" with key "c" stay apart; try_emplace leaves an earlier value alone.
    ini.values_.try_emplace(section + "\n" + lower(trim(line.substr(0, equals))), trim(line.substr(equals + 1)));
  }
  return ini;
}

std::optional<std::string> IniFile::value(const std::string& section, const std::string& key) const {
  auto found = values_.find(lower(section) + "\n" + lower(key));
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

}  // namespace kivhost
