#pragma once
// The one way the program reads its line-based text files (module tables,
// message files, ini files, scripts): UTF-8, with or without the byte-order
// mark some editors put before the first line, lines ending in LF or CR LF.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

// The lines of the text without their line ends; a byte-order mark at the
// start is dropped. A last line without a line end is a line as well.
std::vector<std::string> splitTextLines(std::string_view text);

// The lines of the file; nothing when it cannot be opened or read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

}  // namespace kiv
