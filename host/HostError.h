#pragma once
// A failure that ends a kivhost command: the message for the user and the
// exit status that tells a calling script what went wrong.
#include <stdexcept>
#include <string>

namespace kivhost {

enum ExitStatus : int {
  exitOk = 0,
  exitFailed = 1,          // anything else: unreadable table, no connection, ...
  exitUsage = 2,           // the command line is wrong
  exitCompany = 3,         // the folder is not a company, or init would overwrite one
  exitNotStarted = 4,      // unknown module id, missing library or entry
  exitScript = 5,          // the script did not match what happened
};

class HostError : public std::runtime_error {
 public:
  HostError(ExitStatus status, const std::string& message) : std::runtime_error(message), status_(status) {}
  ExitStatus status() const { return status_; }

 private:
  ExitStatus status_;
};

}  // namespace kivhost
