#pragma once
// The host of one kivhost command: it owns the company's connection and the
// loaded libraries, and starts modules by id for the command line and for
// modules that ask for another (Qlb_AppModLoad), nested, on this one thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AppSettings.h"
#include "CDatabase.h"
#include "CompanyFolder.h"
#include "EntryCall.h"
#include "HostServices.h"
#include "Libraries.h"
#include "ModuleTable.h"

namespace kivhost {

// One value handed to an entry, with the way the transcript shows it.
struct EntryValue {
  intptr_t value = 0;
  std::string shown = "0";
  // A value a module passes: small ones are numbers; above 0xFFFF it is a
  // pointer, shown as "pointer", or (as the second value) a text.
  static EntryValue fromModule(intptr_t value, bool textWhenPointer);
};

class Host final : public kiv::HostServices {
 public:
  // lockWaitMs: how long a statement or a transaction's begin waits for
  // another user's write lock on the company's database.
  Host(std::string programFolder, ModuleTable table, CompanyFolder company, std::string connectString, int lockWaitMs);
  // On the connection and lock wait the company's settings give.
  Host(std::string programFolder, ModuleTable table, const CompanyFolder& company, const AppSettings& settings);

  // Opens the company's connection and brings its database to the program's
  // schema; HostError(exitFailed) when it cannot. Called before any library
  // is loaded: a library that links Masterbase reads over it when attached.
  void openCompanyDatabase();
  // When the company has users: the log-on through the desktop, three tries.
  void logOn();

  // Starts the module and returns its entry's result; an entry that hands
  // over a document template gets a document window opened from it (and 0); HostError(exitNotStarted)
  // when the id is unknown or the library or entry is missing.
  int start(int32_t id, const EntryValue& launch, const EntryValue& second);
  // While document windows are open: their input, until the last one is
  // closed. When the run stops on the way, every document window is closed.
  void runDocumentWindows();
  // After an entry returned: what it posted runs, as in the host's message
  // loop (a designer selection posts its run), until no message is left.
  void runPostedMessages();
  // The start of a company session: the Init of every library the table
  // marks as a start-up query, in id order, and the module each one names.
  void startSession();
  // Calls a library entry that is no module (Init, Disclear, ...) with the arguments.
  int call(const std::string& library, const std::string& symbol, const ArgumentList& arguments);

  CDatabase* connection() override;
  std::string connectSaveClose() override;
  bool connect(const char* connectText) override;
  bool connectRestore(const char* saved) override;
  bool loadModule(int32_t moduleId, intptr_t launchParam, intptr_t second, bool flag) override;
  void allowLoad() override;
  intptr_t moduleSecondValue() override { return running_.empty() ? 0 : running_.back().second; }
  std::string moduleName(int32_t moduleId) override;
  std::vector<int32_t> moduleIds() override;
  std::string dataPath() override { return company_.path(); }
  std::string programDir() override { return programFolder_; }
  std::string userIniPath() override { return company_.userIni(); }
  std::string appIniPath() override { return company_.appIni(); }

  // Why the run has no connection any more (a switch back that failed twice);
  // empty while the connection is well. The run then ends as failed.
  const std::string& connectionLost() const { return lost_; }

 private:
  bool open(const std::string& connectText, bool readOnly, std::string& error);
  bool reopen(const std::string& connectText);
  void loseConnection(const std::string& why);

  struct Running {
    int32_t id;
    intptr_t second;
  };
  std::string programFolder_;
  ModuleTable table_;
  CompanyFolder company_;
  std::string connectString_;
  CDatabase database_;
  std::string openConnect_;  // what database_ is open on; empty while closed
  std::string lost_;
  Libraries libraries_;
  std::vector<Running> running_;
};

}  // namespace kivhost
