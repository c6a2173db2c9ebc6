#include "DtaZielDatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

DtaZielDatei::~DtaZielDatei() {
  if (fd_ >= 0) close(fd_);
  if (!pfad_.empty()) unlink(pfad_.c_str());
}

bool DtaZielDatei::fehler(const std::string& was, int error) {
  grund_ = was + ": " + std::strerror(error);
  return false;
}

bool DtaZielDatei::Anlegen(const std::string& ordner, const std::string& stamm) {
  std::string muster = ordner + stamm + ".XXXXXX";
  fd_ = mkostemp(muster.data(), O_CLOEXEC);
  if (fd_ < 0) return fehler("Im Ordner " + ordner + " kann keine Datei angelegt werden", errno);
  pfad_ = muster;
  return true;
}

bool DtaZielDatei::Schreiben(const char* daten, size_t laenge) {
  while (laenge > 0) {
    ssize_t n = write(fd_, daten, laenge);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fehler("Die Datei " + pfad_ + " kann nicht geschrieben werden", n < 0 ? errno : ENOSPC);
    daten += n;
    laenge -= static_cast<size_t>(n);
  }
  return true;
}

bool DtaZielDatei::Ablegen(const std::string& ziel, bool ersetzen) {
  // A diskette or stick may be pulled right after the run: the file must be
  // on it, not in a cache, before the run counts it written.
  if (fsync(fd_) != 0) return fehler("Die Datei " + pfad_ + " kann nicht auf das Laufwerk geschrieben werden", errno);
  int rc = close(fd_);
  fd_ = -1;
  if (rc != 0) return fehler("Die Datei " + pfad_ + " kann nicht geschlossen werden", errno);
  if (ersetzen) {
    if (std::rename(pfad_.c_str(), ziel.c_str()) != 0) return fehler(ziel + " kann nicht ersetzt werden", errno);
  } else if (renameat2(AT_FDCWD, pfad_.c_str(), AT_FDCWD, ziel.c_str(), RENAME_NOREPLACE) != 0) {
    if (errno != EINVAL) return fehler(ziel + " kann nicht angelegt werden", errno);
    // A file system that cannot rename without replacing: a link that
    // refuses an existing name does the same.
    if (link(pfad_.c_str(), ziel.c_str()) != 0) return fehler(ziel + " kann nicht angelegt werden", errno);
    unlink(pfad_.c_str());
  }
  pfad_.clear();
  return true;
}

bool Dta_OrdnerBeschreibbar(const std::string& ordner) {
  std::string probe = ordner + "chXXXXXX.tmp";
  int fd = mkostemps(probe.data(), 4, O_CLOEXEC);
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}
