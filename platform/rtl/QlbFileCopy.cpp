/*
 * Copies a folder tree in one walk, making each folder as it is reached and copying the files
 * whose names match. SetFolders must have stored both paths before TreeCopy runs.
 */
#include "QlbFileCopy.h"

#include <filesystem>

#include "Wildcard.h"

namespace fs = std::filesystem;

bool QlbFileCopy::SetFolders(const char* source, const char* target) {
  if (!source || !target || !*source || !*target) return false;
  source_ = source;
  target_ = target;
  std::error_code error;
  return fs::is_directory(source_, error);
}

bool QlbFileCopy::TreeCopy(const char* pattern) {
  std::error_code error;
  // The resolved source path is what the link check below compares against, so it must hold no
  // links itself.
  fs::path from = fs::canonical(source_, error);
  if (error) return false;
  fs::path to = target_;
  fs::create_directories(to, error);
  if (error) return false;
  fs::permissions(to, fs::perms::owner_all, error);
  std::string match = pattern && *pattern ? pattern : "*";
  // as on the system the modules were written for, "*.*" names every file, also one without a dot
  if (match == "*.*") match = "*";
  bool ok = true;
  for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    fs::path relative = it->path().lexically_relative(from);
    fs::path place = to / relative;
    std::error_code step;
    // A folder comes before its contents in the walk, so the place for its files exists in time.
    // Folders are made even when no file in them matches.
    if (it->is_directory(step)) {
      fs::create_directories(place, step);
      fs::permissions(place, fs::perms::owner_all, step);
    } else if (kiv::wildcardMatch(match, it->path().filename().string())) {
      fs::path real = fs::canonical(it->path(), step);
      // Compares whole path components: for source /a/b, a file resolving to /a/bc/x differs at
      // "bc" and is left out, where a plain text prefix would let it through.
      auto [end, rest] = std::mismatch(from.begin(), from.end(), real.begin(), real.end());
      if (step || end != from.end()) continue;
      fs::copy_file(real, place, fs::copy_options::overwrite_existing, step);
      if (!step) fs::permissions(place, fs::perms::owner_read | fs::perms::owner_write, step);
    }
    // One failed entry makes the result false, but the walk goes on with the rest.
    if (step) ok = false;
  }
  return ok && !error;
}
