#pragma once
// kivhost as a test sees it: a program started with words, leaving an exit
// status, standard output (the transcript) and standard error (messages).
#include <map>
#include <string>
#include <vector>

namespace kivtest {

struct KivhostResult {
  int status = -1;                 // exit status, or 128 + signal
  std::string out;
  std::string err;
  std::vector<std::string> lines() const;  // of out
};

// Runs the program folder's kivhost. The test modules are in KIV_EXTRA_MODULES
// unless `environment` sets it otherwise (an empty value removes it).
KivhostResult runKivhost(const std::vector<std::string>& words,
                         const std::map<std::string, std::string>& environment = {});

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// Every file and folder below `folder` with its kind, size, mode, time and
// content, one line each, so that two snapshots differ when anything changed.
std::string snapshot(const std::string& folder);

}  // namespace kivtest
