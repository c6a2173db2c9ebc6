#include "TextFormat.h"

#include <cstdio>
#include <cstring>

namespace kiv {

namespace {

// The format with "l" taken out of every integer conversion that has exactly one.
std::string narrowLongs(const char* format) {
  std::string out;
  out.reserve(std::strlen(format));
  for (const char* p = format; *p;) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    out += *p++;
    if (*p == '%') {
      out += *p++;
      continue;
    }
    // flags, width, precision
    while (*p && std::strchr("-+ #0123456789.*'", *p)) out += *p++;
    if (p[0] == 'l' && p[1] != 'l' && p[1] && std::strchr("diouxX", p[1])) {
      ++p;
      out += *p++;
    }
  }
  return out;
}

}  // namespace

std::string formatText(const char* format, va_list args) {
  if (!format) return std::string();
  std::string narrowed = narrowLongs(format);
  va_list measure;
  va_copy(measure, args);
  int n = std::vsnprintf(nullptr, 0, narrowed.c_str(), measure);
  va_end(measure);
  if (n <= 0) return std::string();
  std::string out(static_cast<size_t>(n), '\0');
  va_list write;
  va_copy(write, args);
  std::vsnprintf(out.data(), out.size() + 1, narrowed.c_str(), write);
  va_end(write);
  return out;
}

std::string formatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = formatText(format, args);
  va_end(args);
  return out;
}

}  // namespace kiv
