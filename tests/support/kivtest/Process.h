#pragma once
// Programs as a test starts them: with words and environment, leaving an exit
// status, standard output and standard error. Nothing goes through a shell.
#include <map>
#include <memory>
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

class TempDir;

// A program that runs beside the test, its standard output and error going
// to files, until wait() has seen it end; one that is still running when the
// object goes is killed.
//
//   std::vector<kivtest::Background> runs;
//   for (int r = 0; r < 4; ++r) runs.push_back(kivtest::startKivhost({"call", dir, "KonstProbe", "Probe_Nkr"}));
//   for (auto& run : runs) EXPECT_EQ(run.wait(), 0);
class Background {
 public:
  Background(Background&&) noexcept;
  Background& operator=(Background&&) = delete;
  ~Background();

  int pid() const { return pid_; }
  int wait();  // the exit status, or 128 + signal
  void kill(int signal);
  std::vector<std::string> lines() const;  // of its standard output so far

 private:
  friend Background startProgram(const std::string&, const std::vector<std::string>&,
                                 const std::map<std::string, std::string>&);
  Background(int pid, std::unique_ptr<TempDir> capture);
  int pid_ = -1;
  bool ended_ = false;
  int status_ = -1;
  std::unique_ptr<TempDir> capture_;
};

// Starts the program as runProgram does, without waiting for it.
Background startProgram(const std::string& program, const std::vector<std::string>& words,
                        const std::map<std::string, std::string>& environment = {});
Background startKivhost(const std::vector<std::string>& words,
                        const std::map<std::string, std::string>& environment = {});

// The program folder (build/bin), ending in '/'.
std::string programFolder();

}  // namespace kivtest
