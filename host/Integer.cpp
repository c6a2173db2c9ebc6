/*
 * Turns text into a bounded whole number by taking off sign and prefix first, then reading the
 * bare digits as an unsigned magnitude.
 */
#include "Integer.h"

#include <charconv>
#include <limits>

namespace kivhost {

std::optional<int64_t> parseInteger(std::string_view text, int64_t min, int64_t max) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  // "-0x1F" arrives here as "0x1F" and gives -31; a bare "0x" stays decimal and fails at the x.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  // A negative number may reach 2^63, one more than a positive one; 0 - magnitude then wraps to
  // the bit pattern of the smallest int64_t.
  if (magnitude > limit + (negative ? 1 : 0)) return std::nullopt;
  int64_t value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  if (value < min || value > max) return std::nullopt;
  return value;
}

std::optional<int32_t> parseModuleId(std::string_view text) {
  auto value = parseInteger(text, 1, std::numeric_limits<int32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<int32_t>(*value);
}

}  // namespace kivhost
