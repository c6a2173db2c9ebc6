/*
 * Holds one run's lock and its work folder. Nehmen must succeed before Ordner, which returns an
 * empty string without the lock because it deletes the folders of other runs.
 */
#include "DtaLauf.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* kSperrdatei = "Zahlungslauf.sperre";
constexpr const char* kLaufPrefix = "Lauf-";

}  // namespace

DtaLauf::~DtaLauf() {
  if (fd_ >= 0) close(fd_);
}

DtaLauf::Sperre DtaLauf::Nehmen(const std::string& arbeit) {
  arbeit_ = arbeit;
  std::string pfad = arbeit + kSperrdatei;
  fd_ = open(pfad.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) return Sperre::Fehler;
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Sperre::Genommen;
  // errno is read before close, which may change it.
  Sperre sperre = errno == EWOULDBLOCK ? Sperre::Besetzt : Sperre::Fehler;
  close(fd_);
  fd_ = -1;
  return sperre;
}

std::string DtaLauf::Ordner() {
  if (fd_ < 0) return {};
  // A repeated call must stop here, or the cleanup would delete this run's own folder.
  if (!ordner_.empty()) return ordner_;
  namespace fs = std::filesystem;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(arbeit_, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kLaufPrefix, 0) == 0 && entry.is_directory(ec) && !entry.is_symlink(ec)) fs::remove_all(entry, ec);
  }
  std::string muster = arbeit_ + kLaufPrefix + "XXXXXX";
  // mkdtemp replaces the six X in place, so muster then holds the real name.
  if (!mkdtemp(muster.data())) return {};
  ordner_ = muster + "/";
  return ordner_;
}
