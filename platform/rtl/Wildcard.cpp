#include "Wildcard.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>

namespace kiv {

namespace {

// One character of the name or pattern: ASCII letters and the Latin-1 letters
// of UTF-8 (Ä, Ö, Ü ...) fold to lower case; anything else stands for itself.
uint32_t nextFolded(std::string_view s, size_t& pos) {
  unsigned char c = static_cast<unsigned char>(s[pos]);
  if (c < 0x80) {
    ++pos;
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  }
  size_t len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
  if (pos + len > s.size()) len = s.size() - pos;
  uint32_t cp = 0;
  if (len == 2) cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[pos + 1]) & 0x3Fu);
  else for (size_t i = 0; i < len; ++i) cp = (cp << 8) | static_cast<unsigned char>(s[pos + i]);
  pos += len;
  if (len == 2 && cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 0x20;
  return cp | (static_cast<uint32_t>(len) << 24);
}

bool matchFrom(std::string_view p, size_t pi, std::string_view n, size_t ni) {
  // Iterative matching with one remembered star: linear for the usual patterns.
  size_t starP = std::string_view::npos, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && p[pi] == '*') {
      starP = ++pi;
      starN = ni;
      continue;
    }
    if (pi < p.size()) {
      size_t pj = pi, nj = ni;
      bool any = p[pi] == '?';
      if (any) ++pj;
      uint32_t pc = any ? 0 : nextFolded(p, pj);
      uint32_t nc = nextFolded(n, nj);
      if (any || pc == nc) {
        pi = pj;
        ni = nj;
        continue;
      }
    }
    if (starP == std::string_view::npos) return false;
    pi = starP;
    nextFolded(n, starN);
    ni = starN;
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name) {
  bool hasDot = name.find('.') != std::string_view::npos;
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot)
    return matchFrom(pattern.substr(0, pattern.size() - 2), 0, name, 0);
  if (!pattern.empty() && pattern.back() == '.' && (pattern.size() < 2 || pattern[pattern.size() - 2] != '.')) {
    if (hasDot) return false;
    return matchFrom(pattern.substr(0, pattern.size() - 1), 0, name, 0);
  }
  return matchFrom(pattern, 0, name, 0);
}

bool equalNoCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size())
    if (nextFolded(a, i) != nextFolded(b, j)) return false;
  return i == a.size() && j == b.size();
}

std::string findNameNoCase(const std::string& folder, std::string_view name) {
  std::string dir = folder.empty() ? std::string(".") : folder;
  struct stat st;
  std::string exact = dir + (dir.back() == '/' ? "" : "/") + std::string(name);
  if (::stat(exact.c_str(), &st) == 0) return std::string(name);
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), ::closedir);
  if (!d) return std::string();
  while (dirent* e = ::readdir(d.get()))
    if (equalNoCase(e->d_name, name)) return e->d_name;
  return std::string();
}

}  // namespace kiv
