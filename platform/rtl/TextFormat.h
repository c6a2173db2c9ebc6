#pragma once
// printf formatting of message and report texts. The modules are written for
// a 32-bit `long`: "%ld" in a text may receive an int32_t as well as a long,
// so an integer conversion with one 'l' reads a 32-bit value. That is what
// both kinds of caller passed, since the low half of a long argument slot is
// the int it holds.
#include <cstdarg>
#include <string>

namespace kiv {

std::string formatText(const char* format, va_list args);
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kiv
