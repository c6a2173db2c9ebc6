/*
 * Sorts command line words into positionals, options and flags in one pass from left to right, and
 * turns date text into a QlbDate. The caller supplies the permitted names, and whatever does not
 * fit ends in a usage error.
 */
#include "CommandLine.h"

#include <cctype>
#include <string>

#include "DateText.h"
#include "HostError.h"

namespace kivhost {

CommandLine CommandLine::parse(const std::vector<std::string>& words, const std::set<std::string_view>& valueOptions,
                               const std::set<std::string_view>& flagOptions) {
  CommandLine line;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "--") {
      line.positional.insert(line.positional.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
      break;
    }
    if (!word.starts_with("--")) {
      line.positional.push_back(word);
      continue;
    }
    size_t equals = word.find('=');
    // For "--jahr=2024" the equals sign is at 6, so the name is the 4 characters from position 2.
    std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    // A flag written with "=" falls through and is refused unless the name is also a value option.
    if (flagOptions.contains(name) && equals == std::string::npos) {
      line.flags.insert(name);
      continue;
    }
    if (!valueOptions.contains(name)) throw HostError(exitUsage, "Unbekannte Angabe " + word + ".");
    std::string value;
    if (equals != std::string::npos) value = word.substr(equals + 1);
    else if (i + 1 < words.size()) value = words[++i];
    else throw HostError(exitUsage, "Nach --" + name + " fehlt der Wert.");
    if (!line.options.emplace(name, value).second) throw HostError(exitUsage, "--" + name + " steht zweimal da.");
  }
  return line;
}

// The pointer refers into the map and is valid only while this CommandLine keeps the entry.
const std::string* CommandLine::option(const std::string& name) const {
  auto found = options.find(name);
  return found == options.end() ? nullptr : &found->second;
}

QlbDate parseDate(const std::string& text) {
  auto bad = [&] { return HostError(exitUsage, "\"" + text + "\" ist kein Datum der Form JJJJ-MM-TT."); };
  // Fixed length and digit positions are checked first, so the stoi calls below cannot fail.
  if (text.size() != 10) throw bad();
  for (size_t i = 0; i < text.size(); ++i)
    if ((i == 4 || i == 7) ? text[i] != '-' : !std::isdigit(static_cast<unsigned char>(text[i]))) throw bad();
  int year = std::stoi(text.substr(0, 4));
  int month = std::stoi(text.substr(5, 2));
  int day = std::stoi(text.substr(8, 2));
  if (!kiv::isValidDate(year, month, day)) throw bad();
  return QlbDate(year, month, day);
}

}  // namespace kivhost
