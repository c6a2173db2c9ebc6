#pragma once
// A program folder like the real one (build/bin) with one of its files left
// out, for a run that meets a program folder without, say, a message set:
//
//   kivtest::ProgramFolderWithout programm("data/messages/POSTRUN.msg");
//   kivtest::ModuleRun(firma, 10058).environment("KIV_PROGRAM_DIR", programm.path()).run();
//
// Every other file is a link to the real one.
#include <string>

#include "kivtest/TempDir.h"

namespace kivtest {

class ProgramFolderWithout {
 public:
  // `relative` is the left-out file's path below the program folder.
  explicit ProgramFolderWithout(const std::string& relative);
  const std::string& path() const { return temp_.path(); }

 private:
  TempDir temp_;
};

}  // namespace kivtest
