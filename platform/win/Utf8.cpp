/*
 * Cuts and counts UTF-8 text by byte patterns alone: a byte of the form 10xxxxxx continues a
 * character, any other starts one, and nothing checks that the text is valid.
 */
#include "Utf8.h"

#include <cstring>

namespace kiv {

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t utf8FitBytes(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  // maxBytes is below the size here, so text[n], the first byte left out, can be read.
  size_t n = maxBytes;
  while (n > 0 && isContinuation(text[n])) --n;
  return n;
}

size_t copyBounded(char* buffer, size_t size, std::string_view text) {
  if (!buffer || size == 0) return 0;
  size_t n = utf8FitBytes(text, size - 1);
  std::memmove(buffer, text.data(), n);
  buffer[n] = '\0';
  return n;
}

size_t utf8Count(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if (!isContinuation(c)) ++count;
  return count;
}

size_t utf8CompleteLength(std::string_view text) {
  size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && isContinuation(text[lead - 1])) --lead;
  if (lead == 0) return text.size();
  unsigned char c = static_cast<unsigned char>(text[lead - 1]);
  // The lead byte gives the length. For "a" followed by E2 82, lead is 2 and needed is 3; 1 + 3
  // exceeds the 3 bytes present, so the result is 1.
  size_t needed = (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return lead - 1 + needed > text.size() ? lead - 1 : text.size();
}

std::string_view utf8Head(std::string_view text, size_t count) {
  size_t pos = 0;
  for (size_t seen = 0; pos < text.size(); ++pos) {
    if (!isContinuation(text[pos]) && seen++ == count) break;
  }
  return text.substr(0, pos);
}

std::string_view utf8Tail(std::string_view text, size_t count) {
  size_t pos = text.size();
  for (size_t seen = 0; pos > 0 && seen < count;) {
    --pos;
    if (!isContinuation(text[pos])) ++seen;
  }
  return text.substr(pos);
}

}  // namespace kiv
