#pragma once
// What the tests of the constants libraries stand on: a company database with
// the schema of a new company, opened in this process as the host's
// connection, and a desktop that answers every box with OK and keeps what it
// was shown.
#include <memory>
#include <string>
#include <vector>

#include "CDatabase.h"
#include "CListBox.h"
#include "Desktop.h"
#include "HostServices.h"

namespace konsttest {

class ConstantsCompany : public kiv::HostServices, public kiv::Desktop {
 public:
  ConstantsCompany();
  ~ConstantsCompany() override;

  // Runs statements on the company database, outside the host's connection.
  void exec(const std::string& sql);
  // The first column of the first row of a query, as text.
  std::string query(const std::string& sql);

  // Texts of the boxes shown since the last call.
  std::vector<std::string> takeBoxes();
  // Internal-error lines of the transcript since the last call.
  std::vector<std::string> takeInternalErrors();

  const std::string& folder() const { return folder_; }
  std::string connectString() const;
  // Opens the host's connection again with a shorter wait for locks held by
  // other connections; before anything is built on the connection.
  void reconnect(int lockTimeoutMs);

  CDatabase* connection() override { return &db_; }
  std::string connectSaveClose() override { return connectString(); }
  bool connect(const char*) override { return false; }
  bool connectRestore(const char*) override { return false; }
  bool loadModule(int32_t, intptr_t, intptr_t, bool) override { return false; }
  void allowLoad() override {}
  std::string moduleName(int32_t) override { return ""; }
  std::string dataPath() override { return folder_; }
  std::string programDir() override;
  std::string userIniPath() override { return folder_ + "user.ini"; }
  std::string appIniPath() override { return folder_ + "app.ini"; }

  int messageBox(const kiv::MessageBoxRequest& request) override;

 private:
  std::string folder_;
  CDatabase db_;
  CDatabase side_;
  std::vector<std::string> boxes_;
  size_t transcriptSeen_ = 0;
};

// Another connection that has read the company database inside a transaction
// of its own, so that no other connection can commit a write while it lives.
class ReadLock {
 public:
  explicit ReadLock(const ConstantsCompany& company);
  ~ReadLock();

 private:
  CDatabase db_;
};

// A combo box in a window of its own, and what it shows.
class Combo {
 public:
  explicit Combo(DWORD style = CBS_DROPDOWNLIST);
  ~Combo();
  CComboBox box;
  std::vector<std::string> lines() const;
  std::vector<long> data() const;

 private:
  HWND parent_;
};

// A kivhost started in the background, its standard output going to a file.
class Spawned {
 public:
  Spawned(int pid, std::string outPath) : pid_(pid), out_(std::move(outPath)) {}
  int wait();  // the exit status
  std::vector<std::string> lines() const;

 private:
  int pid_;
  std::string out_;
};

Spawned spawnKivhost(const std::vector<std::string>& words, const std::string& outPath);

// Fills Konstanten with rows 0 to 12 of a company whose fiscal year begins in
// January 2000, VAT keys 1 (16 %) and 2 (7 %), and nothing else.
void plainConstants(ConstantsCompany& company);

}  // namespace konsttest
