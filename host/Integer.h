#pragma once
// Whole numbers as the command line and the module table write them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kivhost {

// Decimal with an optional sign, or hexadecimal after "0x"; nothing else
// around it. Empty when the text is no such number or leaves [min, max].
std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max);

// An application module id: 1 to 2^31-1.
std::optional<int32_t> parseModuleId(std::string_view text);

}  // namespace kivhost
