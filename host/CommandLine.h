#pragma once
// The words of a kivhost command line: positional values and "--name value"
// (or "--name=value") options; "--" makes everything after it positional.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "QlbDate.h"

namespace kivhost {

struct CommandLine {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // by name without "--"
  std::set<std::string> flags;

  // An unknown option, a missing value or an option given twice is a HostError(exitUsage).
  static CommandLine parse(const std::vector<std::string>& words, const std::set<std::string_view>& valueOptions,
                           const std::set<std::string_view>& flagOptions);
  const std::string* option(const std::string& name) const;
};

// A calendar date written YYYY-MM-DD; HostError(exitUsage) for anything else.
QlbDate parseDate(const std::string& text);

}  // namespace kivhost
