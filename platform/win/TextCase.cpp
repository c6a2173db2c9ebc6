/*
 * Trims text and compares it by two folding rules that share one ASCII step. The database rule
 * works byte by byte; the desktop rule walks both texts with nextFolded, one character at a time.
 */
#include "TextCase.h"

#include <algorithm>

namespace kiv {

namespace {

unsigned char lowerAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

std::string_view trimView(std::string_view text, std::string_view strip) {
  size_t first = text.find_first_not_of(strip);
  // Text made up only of strip characters, or empty, ends here, so the search from the end below
  // always finds something.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(strip) - first + 1);
}

std::string trimmed(std::string_view text, std::string_view strip) { return std::string(trimView(text, strip)); }

std::string lowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(lowerAscii(static_cast<unsigned char>(c)));
  return out;
}

int compareNoCaseAscii(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char ca = lowerAscii(static_cast<unsigned char>(a[i])), cb = lowerAscii(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // When one text is the start of the other, the shorter sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool equalNoCaseAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && compareNoCaseAscii(a, b) == 0;
}

// Needs pos below the size. The result is a key for comparison, not a code point.
uint32_t nextFolded(std::string_view s, size_t& pos) {
  unsigned char c = static_cast<unsigned char>(s[pos]);
  if (c < 0x80) {
    ++pos;
    return lowerAscii(c);
  }
  size_t len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
  // A sequence cut off by the end of the text takes just the bytes left.
  if (pos + len > s.size()) len = s.size() - pos;
  uint32_t cp = 0;
  if (len == 2) cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[pos + 1]) & 0x3Fu);
  else for (size_t i = 0; i < len; ++i) cp = (cp << 8) | static_cast<unsigned char>(s[pos + i]);
  pos += len;
  // Ä (C3 84) decodes to 0xC4 and becomes 0xE4, ä. 0xD7 is the multiplication sign, which has no
  // lower case.
  if (len == 2 && cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 0x20;
  // The length in the top byte keeps a stray byte A9 apart from the character C2 A9.
  return cp | (static_cast<uint32_t>(len) << 24);
}

bool equalNoCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (nextFolded(a, i) != nextFolded(b, j)) return false;
  return i == a.size() && j == b.size();
}

}  // namespace kiv
