#pragma once
// What the runtime asks of the host behind it. The host program installs its
// implementation before it loads a module; tests may install their own.
// Everything else the runtime serves (module result, version record, system
// information, today) is state of the runtime that the host sets.
#include <cstdint>
#include <string>
#include <vector>

class CDatabase;

namespace kiv {

class HostServices {
 public:
  virtual ~HostServices() = default;

  // The host's open connection; null without one.
  virtual CDatabase* connection() = 0;
  // Closes the host connection and returns its connect string.
  virtual std::string connectSaveClose() = 0;
  // Makes the database of the connect text the host connection; false leaves none.
  virtual bool connect(const char* connectText) = 0;
  // Reopens a connection saved by connectSaveClose (null: the company's own).
  virtual bool connectRestore(const char* saved) = 0;

  // Starts a module's entry with the two values and returns after the entry
  // has returned; true when the module was started.
  virtual bool loadModule(int32_t moduleId, intptr_t launchParam, intptr_t second, bool flag) = 0;
  virtual void allowLoad() = 0;
  // The second value of the module that runs now (the forms engine gives its
  // print and designer runs their window title there); 0 outside a module.
  virtual intptr_t moduleSecondValue() { return 0; }
  // The module's name as the module table gives it; empty when unknown.
  virtual std::string moduleName(int32_t moduleId) = 0;
  // The application modules of the module table, by id.
  virtual std::vector<int32_t> moduleIds() { return {}; }

  virtual std::string dataPath() = 0;      // the company folder, ending in '/'
  virtual std::string programDir() = 0;    // where kivhost, the libraries and data/ are, ending in '/'
  virtual std::string userIniPath() = 0;   // the user's settings (QlbIni kind 257)
  virtual std::string appIniPath() = 0;    // the application's settings (Qlb_IniAppValue)
};

void setHostServices(HostServices* services);
HostServices* hostServices();  // null while no host is installed

}  // namespace kiv
