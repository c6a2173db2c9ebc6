/*
 * Matches names against patterns and looks up folder entries, both without regard to case.
 * wildcardMatch settles the special endings ".*" and "." by cutting them off where they apply and
 * leaves the comparison to matchFrom. findNameNoCase asks for the exact spelling first and reads
 * the folder only when that is missing.
 */
#include "Wildcard.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdint>
#include <memory>

namespace kiv {

namespace {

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
    // On a mismatch the last star takes one more character and matching resumes behind it: "*ab"
    // on "aab" fails at the second 'a', then fits with the star holding the first. Without a star
    // there is nothing to widen.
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
  // For a name without a dot, "brief.*" is matched as "brief".
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot)
    return matchFrom(pattern.substr(0, pattern.size() - 2), 0, name, 0);
  if (!pattern.empty() && pattern.back() == '.' && (pattern.size() < 2 || pattern[pattern.size() - 2] != '.')) {
    if (hasDot) return false;
    return matchFrom(pattern.substr(0, pattern.size() - 1), 0, name, 0);
  }
  return matchFrom(pattern, 0, name, 0);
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
