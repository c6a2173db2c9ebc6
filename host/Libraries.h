#pragma once
// The module libraries of one run. Each is opened once with its own handle and
// stays loaded until the program ends (its detach runs at exit); entries are
// looked up per handle, since several libraries export the same name (Init).
#include <map>
#include <string>

namespace kivhost {

class Libraries {
 public:
  // The entry's address; HostError(exitNotStarted) when the library cannot be
  // loaded or lacks the entry. `what` names the caller in the message.
  void* entry(const std::string& libraryPath, const std::string& symbol, const std::string& what);

 private:
  void* open(const std::string& libraryPath, const std::string& what);
  std::map<std::string, void*> handles_;
};

}  // namespace kivhost
