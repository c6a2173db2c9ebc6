/*
 * Cuts a text into lines at each LF; a file is read whole first and then cut the same way.
 */
#include "TextLines.h"

#include <fstream>
#include <sstream>

namespace kiv {

std::vector<std::string> splitTextLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // "a\nb" leaves through here with two lines; "a\n" empties the text instead and gives one
    // line, not a second empty one.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return splitTextLines(text.str());
}

}  // namespace kiv
