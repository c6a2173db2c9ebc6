/*
 * Reads the booking file into lines that keep their exact ends, and replaces the file through a
 * temporary one. Schreiben has to succeed before Uebernehmen can act; geschrieben_ records that a
 * temporary file of this object exists, and Verwerfen deletes it only then. The destructor calls
 * Verwerfen too, so an abandoned replacement leaves the booking file alone.
 */
#include "BuchungsDatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

bool Lohn_DateiLesen(const std::string& pfad, DateiZeilen& zeilen) {
  // Emptied first, so a file that cannot be opened leaves no old lines behind.
  zeilen.clear();
  std::ifstream datei(pfad, std::ios::binary);
  if (!datei) return false;
  std::string alles((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  if (datei.bad()) return false;
  for (size_t anfang = 0; anfang < alles.size();) {
    size_t lf = alles.find('\n', anfang);
    DateiZeile zeile;
    if (lf == std::string::npos) {
      zeile.inhalt = alles.substr(anfang);
      anfang = alles.size();
    } else {
      zeile.inhalt = alles.substr(anfang, lf - anfang);
      zeile.ende = "\n";
      anfang = lf + 1;
    }
    // For "A\r\n" the text up to the LF is "A\r"; the CR moves over, giving "A" and the end
    // "\r\n". A CR at the very end of the file moves as well.
    if (!zeile.inhalt.empty() && zeile.inhalt.back() == '\r') {
      zeile.inhalt.pop_back();
      zeile.ende.insert(0, "\r");
    }
    zeilen.push_back(std::move(zeile));
  }
  return true;
}

bool DateiErsatz::Schreiben(const DateiZeilen& zeilen, std::string& warum) {
  Verwerfen();
  // Exclusively: a file of that name that is there already is not ours to overwrite.
  int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    warum = std::strerror(errno);
    return false;
  }
  // Set only after the exclusive open succeeded, so Verwerfen cannot delete a file that was there
  // before.
  geschrieben_ = true;
  leer_ = zeilen.empty();
  std::string alles;
  for (const DateiZeile& zeile : zeilen) alles += zeile.inhalt + zeile.ende;
  const char* rest = alles.data();
  size_t offen = alles.size();
  bool gut = true;
  while (gut && offen > 0) {
    ssize_t n = ::write(fd, rest, offen);
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    gut = n > 0;
    if (gut) {
      rest += n;
      offen -= static_cast<size_t>(n);
    }
  }
  // The bytes must be on the disk before the rename, or a crash could leave the booking file's
  // name on incomplete contents.
  if (gut) gut = ::fsync(fd) == 0;
  // The reason is taken before close and unlink can change errno.
  if (!gut) warum = std::strerror(errno ? errno : EIO);
  if (::close(fd) != 0 && gut) {
    gut = false;
    warum = std::strerror(errno);
  }
  if (!gut) Verwerfen();
  return gut;
}

bool DateiErsatz::Uebernehmen(std::string& warum) {
  if (!geschrieben_) {
    warum = std::strerror(ENOENT);
    return false;
  }
  // rename swaps the file in one step. With no lines the booking file is deleted instead, and one
  // that is already gone counts as success.
  bool gut = leer_ ? ::unlink(pfad_.c_str()) == 0 || errno == ENOENT : std::rename(temp_.c_str(), pfad_.c_str()) == 0;
  if (!gut) {
    warum = std::strerror(errno);
    return false;
  }
  // After a rename the temporary name no longer exists. In the empty case the flag stays set, so
  // Verwerfen deletes the unused temporary file.
  if (!leer_) geschrieben_ = false;
  Verwerfen();
  return true;
}

void DateiErsatz::Verwerfen() {
  if (geschrieben_) ::unlink(temp_.c_str());
  geschrieben_ = false;
}
