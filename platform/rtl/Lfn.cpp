#include "Lfn.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "HostServices.h"
#include "Utf8.h"

namespace {
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
bool isSeparator(char c) { return c == '/' || c == '\\'; }
}  // namespace

namespace kiv {

std::string programFolder() {
  if (HostServices* host = hostServices()) return withSlash(host->programDir());
  if (const char* env = std::getenv("KIV_PROGRAM_DIR"); env && *env) return withSlash(env);
  char exe[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return "./";
  std::string path(exe, static_cast<size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

std::string shortenMiddle(const std::string& text, size_t width, size_t head) {
  if (utf8Count(text) <= width) return text;
  size_t tail = width > head + 3 ? width - head - 3 : 0;
  return std::string(utf8Head(text, head)) + "..." + std::string(utf8Tail(text, tail));
}

}  // namespace kiv

char* Qlb_LfnProgDirName(char* buffer, unsigned size, const void*) {
  kiv::copyBounded(buffer, size, kiv::programFolder());
  return buffer;
}

char* Qlb_LfnNameMake(char* out, const char* folder, const char* name, const char* ext, unsigned size) {
  std::string n = name ? name : "";
  std::string path;
  if (!n.empty() && isSeparator(n[0])) path = n;
  else if (folder && *folder) path = std::string(folder) + (isSeparator(folder[std::strlen(folder) - 1]) ? "" : "/") + n;
  else path = n;
  if (ext && *ext) {
    size_t base = path.find_last_of("/\\");
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && (base == std::string::npos || dot > base)) path.erase(dot);
    path += (ext[0] == '.' ? "" : ".") + std::string(ext);
  }
  kiv::copyBounded(out, size, path);
  return out;
}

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
