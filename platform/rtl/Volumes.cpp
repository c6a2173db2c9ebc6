/*
 * Builds the volume list from the drive folders in the settings and the device mounts of the
 * machine, and checks entries and paths against it. The first two places belong to A and B even
 * when they are empty, because Qlb_LfnVolType tells the kinds apart by position alone. Every
 * folder in the list that is not empty ends in '/', so comparisons work on whole folder names. The
 * list is built anew for each question, so a changed mount shows at the next call. The functions
 * for single files ask the file system without using the list.
 */
#include "Volumes.h"

#include <sys/statvfs.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MessageStore.h"
#include "QlbIni.h"
#include "Utf8.h"
#include "Wildcard.h"

namespace fs = std::filesystem;

namespace {

// An empty path stays empty; with a '/' added, a drive that is not set would name the root folder.
std::string asFolder(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// Shown when the volume list is built and a drive's folder does not fit its
// entry.
constexpr long kMsgDriveTooLong = 61010;

template <typename... A>
void showRuntimeMessage(long number, const A&... values) {
  Qlb__Msg(nullptr, number, kiv::messageArgs(values...), 0, QLB_MSG_DEFINED);
}

struct DriveFolder {
  std::string folder;  // empty when the drive is not set or refused
  bool tooLong = false;
};

std::string driveSetting(const char* drive) {
  char buffer[QlbIni::kValueSize];
  const char* value = Qlb_IniAppValue(drive, "", buffer, sizeof buffer, "Laufwerke");
  return value ? value : "";
}

// A folder that does not fit an entry of the list is refused whole: cut, it
// would name another folder (its parent, or a sibling with a shorter name).
DriveFolder disketteFolder(const char* drive) {
  std::string folder = asFolder(driveSetting(drive));
  // The entry also holds the terminating zero: 259 bytes, the closing '/' included, are the most
  // that fit.
  if (folder.size() < QLB_LFN_VOLENTRY) return {folder, false};
  return {std::string(), true};
}

// The kernel writes blanks in mount points as \040.
std::string unescaped(const std::string& point) {
  std::string out;
  for (size_t i = 0; i < point.size(); ++i) {
    if (point.compare(i, 4, "\\040") == 0) {
      out += ' ';
      // Together with the loop's own step this passes the four characters of the escape:
      // "/media/USB\040A" becomes "/media/USB A".
      i += 3;
    } else {
      out += point[i];
    }
  }
  return out;
}

// The mount points of real file systems, "/" first.
std::vector<std::string> mountPoints() {
  std::vector<std::string> points{"/"};
  std::ifstream mounts("/proc/self/mounts");
  std::string line;
  while (std::getline(mounts, line)) {
    std::istringstream fields(line);
    std::string device, point;
    fields >> device >> point;
    // Entries such as proc or tmpfs name no device under /dev/ and are passed over; "/" already
    // leads the list.
    if (device.rfind("/dev/", 0) != 0 || point == "/") continue;
    points.push_back(asFolder(unescaped(point)));
  }
  return points;
}

std::vector<std::string> volumes() {
  std::vector<std::string> list{disketteFolder("A").folder, disketteFolder("B").folder};
  for (auto& point : mountPoints())
    if (point.size() < QLB_LFN_VOLENTRY) list.push_back(std::move(point));
  return list;
}

}  // namespace

int Qlb_LfnVolList(char* list, int maxEntries) {
  if (!list || maxEntries <= 0) return 0;
  for (const char* drive : {"A", "B"}) {
    // With room for one entry B is not listed, so nothing is said about its folder either.
    if (drive[0] == 'B' && maxEntries < 2) break;
    if (disketteFolder(drive).tooLong)
      showRuntimeMessage(kMsgDriveTooLong, drive, static_cast<int32_t>(QLB_LFN_VOLENTRY - 1),
                         driveSetting(drive).c_str());
  }
  std::vector<std::string> all = volumes();
  int n = 0;
  for (; n < maxEntries && n < static_cast<int>(all.size()); ++n)
    kiv::copyBounded(list + n * QLB_LFN_VOLENTRY, QLB_LFN_VOLENTRY, all[n]);
  return n;
}

int Qlb_LfnVolType(const char* entry) {
  if (!entry || !*entry) return QLB_VOL_NONE;
  std::string folder = asFolder(entry);
  std::vector<std::string> all = volumes();
  // The drives come first, so a folder that is set as a drive and is also a mount point counts as
  // a diskette.
  for (size_t i = 0; i < all.size(); ++i)
    if (!all[i].empty() && all[i] == folder) return i < 2 ? QLB_VOL_DISKETTE : QLB_VOL_FIXED;
  return QLB_VOL_NONE;
}

bool Qlb_LfnVolFind(const char* path) {
  if (!path || !*path) return false;
  std::string p = asFolder(path);
  // Both sides end in '/', so "/mnt/usb2/" does not begin with "/mnt/usb/".
  for (const auto& volume : volumes())
    if (!volume.empty() && p.rfind(volume, 0) == 0) return true;
  return false;
}

long Qlb_LfnFileLength(const char* file) {
  std::error_code ec;
  if (!file || !fs::is_regular_file(file, ec)) return -1;
  auto size = fs::file_size(file, ec);
  return ec ? -1 : static_cast<long>(size);
}

bool Qlb_LfnFileFitToVol(const char* file, const char* volume) {
  long length = Qlb_LfnFileLength(file);
  struct statvfs st;
  if (length < 0 || !volume || statvfs(volume, &st) != 0) return false;
  // The block count is widened before the multiplication, so the product cannot overflow a
  // narrower type. A file exactly as long as the free space fits.
  return static_cast<unsigned long long>(length) <= static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
}

bool Qlb_LfnFileFindFirst(const char* pattern, char* found, unsigned size) {
  if (!pattern || !*pattern) return false;
  fs::path p(pattern);
  std::string folder = p.has_parent_path() ? p.parent_path().string() : ".";
  std::string name = p.filename().string();
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened gives an empty loop and the answer
  // false instead of an exception. The entries come in the order the directory yields them, not
  // sorted.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string candidate = entry.path().filename().string();
    if (!kiv::wildcardMatch(name, candidate)) continue;
    if (found) kiv::copyBounded(found, size, asFolder(folder) + candidate);
    return true;
  }
  return false;
}
