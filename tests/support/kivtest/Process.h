#pragma once
// Programs as a test starts them: with words and environment, leaving an exit
// status, standard output and standard error. Nothing goes through a shell.
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace kivtest {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
  std::vector<std::string> lines() const;  // of out, without line ends
};
// Status, standard error and standard output, for the message of a failed expectation.
std::ostream& operator<<(std::ostream& out, const ProcessResult& result);

// Runs `program` (a path, or a name looked up in PATH) with the words. The
// environment is this process's, with `environment` laid over it (an empty
// value removes the variable).
ProcessResult runProgram(const std::string& program, const std::vector<std::string>& words,
                         const std::map<std::string, std::string>& environment = {});

// The program folder's kivhost. The test modules (kiv_test_module) are in
// KIV_EXTRA_MODULES unless `environment` sets it otherwise.
ProcessResult runKivhost(const std::vector<std::string>& words,
                         const std::map<std::string, std::string>& environment = {});

// The program folder (build/bin), ending in '/'.
std::string programFolder();

}  // namespace kivtest
