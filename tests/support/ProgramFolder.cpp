/*
 * Mirrors the program folder in a temporary one, with real folders and a link for each file but
 * the one left out.
 */
#include "kivtest/ProgramFolder.h"

#include <filesystem>

#include "kivtest/Process.h"

namespace fs = std::filesystem;

namespace kivtest {

ProgramFolderWithout::ProgramFolderWithout(const std::string& relative) {
  const fs::path real = programFolder();
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(real)) {
    const fs::path inside = fs::relative(e.path(), real);
    const fs::path target = fs::path(temp_.path()) / inside;
    // Folders are made anew, since a link to a whole folder would bring the left-out file back.
    if (e.is_directory()) {
      fs::create_directories(target);
    } else if (inside != fs::path(relative)) {
      fs::create_directories(target.parent_path());
      fs::create_symlink(e.path(), target);
    }
  }
}

}  // namespace kivtest
