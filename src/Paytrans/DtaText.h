#pragma once
// Texts of the payment file as characters (UTF-32), so that positions and
// widths count characters whatever the UTF-8 bytes inside the system.
#include <string>
#include <string_view>

namespace dta {

std::u32string toChars(std::string_view utf8);
std::string toUtf8(std::u32string_view chars);
// a-z and ä, ö, ü to their capitals.
std::u32string upper(std::u32string text);

}  // namespace dta
