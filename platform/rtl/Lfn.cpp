/*
 * Builds, splits, shortens and looks up file paths, and lists or creates folders. Most path work
 * rests on splitPath, which accepts both slashes as separators, and results go to the caller
 * through bounded copies. The folder search keeps its hits in file-level state:
 * Qlb_LfnDirFindFirst collects them all, and Qlb_LfnDirFindNext hands them out in order.
 */
#include "Lfn.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <vector>

#include "AppServices.h"
#include "Utf8.h"
#include "Wildcard.h"

namespace {
std::string withSlash(std::string folder) {
  // An empty folder stays empty; a slash would turn it into the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
bool isSeparator(char c) { return c == '/' || c == '\\'; }
}  // namespace

namespace kiv {

// Tries the host, then the environment variable, then the place of the running executable, and
// falls back to "./".
std::string programFolder() {
  if (HostServices* host = hostServices()) return withSlash(host->programDir());
  if (const char* env = std::getenv("KIV_PROGRAM_DIR"); env && *env) return withSlash(env);
  char exe[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "./";
  // readlink writes no end mark, so the length has to come from n.
  std::string path(exe, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

std::string shortenMiddle(const std::string& text, size_t width, size_t head) {
  if (utf8Count(text) <= width) return text;
  // The comparison keeps the unsigned subtraction from wrapping. With width 20 and head 5 the tail
  // gets 12, and 5 + 3 + 12 fills the width.
  size_t tail = width > head + 3 ? width - head - 3 : 0;
  return std::string(utf8Head(text, head)) + "..." + std::string(utf8Tail(text, tail));
}

}  // namespace kiv

char* Qlb_LfnProgDirName(char* buffer, unsigned size, const void*) {
  kiv::copyBounded(buffer, size, kiv::programFolder());
  return buffer;
}

// A name that starts with a separator ignores the folder, and a given extension replaces the one
// present: "/data", "list.old" and "txt" give "/data/list.txt".
char* Qlb_LfnNameMake(char* out, const char* folder, const char* name, const char* ext, unsigned size) {
  std::string n = name ? name : "";
  std::string path;
  if (!n.empty() && isSeparator(n[0])) path = n;
  else if (folder && *folder) path = std::string(folder) + (isSeparator(folder[std::strlen(folder) - 1]) ? "" : "/") + n;
  else path = n;
  if (ext && *ext) {
    size_t base = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    // A dot before the last separator belongs to a folder name and must stay.
    if (dot != std::string::npos && (base == std::string::npos || dot > base)) path.erase(dot);
    path += (ext[0] == '.' ? "" : ".") + std::string(ext);
  }
  kiv::copyBounded(out, size, path);
  return out;
}

// Four buffers take turns, so up to four results can be used together; the fifth call overwrites
// the first.
const char* Qlb_LfnNameOut(const char* path, int width) {
  static char ring[4][260];
  static int next = 0;
  char* slot = ring[next];
  next = (next + 1) % 4;
  std::string text = path ? path : "";
  if (width > 0) text = kiv::shortenMiddle(text, static_cast<size_t>(width));
  kiv::copyBounded(slot, sizeof ring[0], text);
  return slot;
}

namespace {

struct PathParts {
  std::string folder, name, ext;
};

// Folder and file part together give the path again, as the folder keeps its separator.
// "/a/list.tar.gz" splits into "/a/", "list.tar" and "gz".
PathParts splitPath(const std::string& path) {
  PathParts parts;
  size_t slash = path.find_last_of("/\\");
  size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  parts.folder = path.substr(0, nameAt);
  std::string file = path.substr(nameAt);
  size_t dot = file.rfind('.');
  // A leading dot starts a name, not an extension: ".profile" is all name.
  if (dot == std::string::npos || dot == 0) {
    parts.name = file;
  } else {
    parts.name = file.substr(0, dot);
    parts.ext = file.substr(dot + 1);
  }
  return parts;
}

bool isFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folders found by the last Qlb_LfnDirFindFirst, handed out one by one.
std::vector<std::string> foundFolders;
size_t nextFolder = 0;

}  // namespace

void Qlb_LfnNameSplit(const char* path, char* folder, char* name, char* ext) {
  PathParts parts = splitPath(path ? path : "");
  kiv::copyBounded(folder, 260, parts.folder);
  kiv::copyBounded(name, 260, parts.name);
  kiv::copyBounded(ext, 260, parts.ext);
}

// Points into the caller's own text and lives only as long as it does; without an extension it
// points at the end mark. This works because the extension is the tail of the path.
const char* Qlb_LfnNameExtS(const char* path) {
  if (!path) return "";
  size_t length = std::strlen(path);
  std::string ext = splitPath(path).ext;
  return ext.empty() ? path + length : path + length - ext.size();
}

// A name with a leading separator is looked up in its own folder only; others are tried in the
// company folder and then the program folder, and the first hit wins. found may be null when only
// the existence matters.
bool Qlb_LfnFileFind(const char* name, char* found, unsigned size) {
  if (!name || !*name) return false;
  std::string n = name;
  std::vector<std::string> folders;
  if (isSeparator(n[0])) {
    PathParts parts = splitPath(n);
    folders = {parts.folder};
    n = n.substr(parts.folder.size());
  } else {
    folders = {Qlb_AppDataPath(), kiv::programFolder()};
  }
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    std::string entry = kiv::findNameNoCase(folder, n);
    // A folder of that name is no hit, and the search goes on in the next place.
    if (entry.empty() || isFolder(withSlash(folder) + entry)) continue;
    if (found) kiv::copyBounded(found, size, withSlash(folder) + entry);
    return true;
  }
  return false;
}

// Starts a new list, which ends any walk still under way. A folder that cannot be opened leaves
// the list empty, so the result is false.
bool Qlb_LfnDirFindFirst(const char* pattern, char* found, unsigned size) {
  foundFolders.clear();
  nextFolder = 0;
  std::string whole = pattern ? pattern : "";
  while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
  PathParts parts = splitPath(whole);
  std::string folder = parts.folder.empty() ? std::string("./") : parts.folder;
  std::string namePattern = whole.substr(parts.folder.size());
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      std::string entry = e->d_name;
      if (entry == "." || entry == ".." || !kiv::wildcardMatch(namePattern, entry)) continue;
      // Joins with the folder as the pattern gave it: "a*" yields "abc", without the "./" used for
      // reading.
      if (isFolder(folder + entry)) foundFolders.push_back(parts.folder + entry);
    }
    ::closedir(dir);
  }
  // readdir promises no order; sorting makes the sequence repeatable.
  std::sort(foundFolders.begin(), foundFolders.end());
  return Qlb_LfnDirFindNext(found, size);
}

bool Qlb_LfnDirFindNext(char* found, unsigned size) {
  if (nextFolder >= foundFolders.size()) return false;
  kiv::copyBounded(found, size, foundFolders[nextFolder++]);
  return true;
}

// Creates the missing folders from the top down: "a/b/c" makes "a", "a/b" and "a/b/c". A failed
// step is not reported on its own; the check at the end decides, so a folder that already exists
// gives true.
bool Qlb_LfnDirCreate(const char* folder) {
  if (!folder || !*folder) return false;
  std::string path = folder;
  // Starting at 1 skips a leading slash, and running up to the size includes the last part.
  for (size_t at = 1; at <= path.size(); ++at) {
    if (at < path.size() && path[at] != '/') continue;
    std::string part = path.substr(0, at);
    if (!isFolder(part)) ::mkdir(part.c_str(), 0777);
  }
  return isFolder(path);
}
