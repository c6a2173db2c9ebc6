/*
 * Reserves a unique temporary name beside the target, and either renames that file over the target
 * or removes it on destruction.
 */
#include "NewFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "ForeignTable.h"

namespace kiv::dbexchange {

NewFile::NewFile(const std::string& target, const std::string& suffix) : target_(target) {
  std::filesystem::path path(target);
  // For kunden.db and suffix .db this is .kunden.db.neu-XXXXXX.db; mkstemps fills the X's. The
  // same folder keeps the later rename within one file system.
  std::string pattern = (path.parent_path() / ("." + path.filename().string() + ".neu-XXXXXX")).string() + suffix;
  int fd = mkstemps(pattern.data(), static_cast<int>(suffix.size()));
  if (fd < 0)
    throw ForeignError("Neben der Datei " + target + " kann keine neue Datei angelegt werden: " +
                       std::strerror(errno) + ".");
  close(fd);
  temporary_ = pattern;
}

NewFile::~NewFile() {
  if (!committed_) std::remove(temporary_.c_str());
}

void NewFile::commit() {
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
    throw ForeignError("Die Datei " + target_ + " kann nicht geschrieben werden: " + std::strerror(errno) + ".");
  committed_ = true;
}

}  // namespace kiv::dbexchange
