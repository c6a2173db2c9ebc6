/*
 * Follows the /proc/self/exe link to the running program's folder, or falls back to "./".
 */
#include "ProgramFolder.h"

#include <filesystem>

namespace kivhost {

std::string programFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "./";
  return self.parent_path().string() + "/";
}

}  // namespace kivhost
