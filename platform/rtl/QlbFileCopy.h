#pragma once
// Copies a folder tree: the files matching a pattern in the source folder
// and in every folder below it, into the same places below the target
// folder, which is made as needed. The copies are private to their owner
// (they land in the company's folder, whose files are all private); a link
// in the source is copied as the file it names only when that lies inside
// the source, else left out.
#include <string>

class QlbFileCopy {
 public:
  // The status window is not shown here.
  explicit QlbFileCopy(void* = nullptr) {}

  bool SetFolders(const char* source, const char* target);
  // True when every matching file was copied.
  bool TreeCopy(const char* pattern);

 private:
  std::string source_;
  std::string target_;
};
