/*
 * Gives a test its own company database by copying a template that is built once per process, then
 * opening two connections on the copy: one handed out as the host's connection, the other for the
 * tests' own SQL. While the object lives it is registered as host services and desktop, so code
 * under test finds the database through it and message boxes end up in its list. The helpers hold
 * a read transaction open, put a combo box in a window, run the host program as a child process
 * and reset the constants table.
 */
#include "ConstantsCompany.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "CRecordset.h"
#include "CompanyDatabase.h"
#include "kivtest/kivtest.h"
#include "Transcript.h"

namespace konsttest {

namespace fs = std::filesystem;

namespace {

// A new company is made once per test program; each test gets a copy.
const std::string& templateCompany() {
  static kivtest::TempDir folder;
  // The initialiser runs on the first call only. If it throws, the language leaves path
  // uninitialised and the next call tries again.
  static std::string path = [] {
    std::string dir = folder / "vorlage";
    kivtest::ProcessResult init = kivtest::runKivhost({"init", dir});
    if (init.status != 0) throw std::runtime_error("kivhost init failed: " + init.err);
    CDatabase db;
    db.OpenEx(kiv::db::companyConnectString(dir + "/kiv.db").c_str());
    std::string error;
    if (!kiv::db::upgradeCompanyDatabase(db, error, std::string(KIV_PROGRAM_DIR) + "/data"))
      throw std::runtime_error("no schema: " + error);
    // Closed before the path is handed out, so this connection is no longer open on the database
    // when its folder is copied.
    db.Close();
    return dir + "/";
  }();
  return path;
}

}  // namespace

ConstantsCompany::ConstantsCompany() {
  std::string pattern = (fs::temp_directory_path() / "kivkonst-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  // mkdtemp has replaced the X's in place, so pattern now names the real folder. The slash lets
  // file names be appended directly, as in folder_ + "kiv.db".
  folder_ = pattern + "/";
  fs::copy(templateCompany(), folder_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  db_.OpenEx(connectString().c_str());
  side_.OpenEx(connectString().c_str());
  kiv::setHostServices(this);
  kiv::setDesktop(this);
  // Lines left by earlier tests in the same process are skipped, so takeInternalErrors reports
  // only what follows.
  transcriptSeen_ = kiv::Transcript::instance().lines().size();
}

ConstantsCompany::~ConstantsCompany() {
  // Both global pointers are cleared before the connections close, so neither is left pointing at
  // a destroyed object.
  kiv::setDesktop(nullptr);
  kiv::setHostServices(nullptr);
  side_.Close();
  db_.Close();
  // With an error_code, remove_all reports a failed removal without throwing out of the
  // destructor.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::string ConstantsCompany::connectString() const { return kiv::db::companyConnectString(folder_ + "kiv.db"); }

// Only db_ is reopened; side_ keeps its connection, and the pointer returned by connection() stays
// the same.
void ConstantsCompany::reconnect(int lockTimeoutMs) {
  db_.Close();
  db_.OpenEx(kiv::db::companyConnectString(folder_ + "kiv.db", lockTimeoutMs).c_str());
}

std::string ConstantsCompany::programDir() { return std::string(KIV_PROGRAM_DIR) + "/"; }

void ConstantsCompany::exec(const std::string& sql) { side_.ExecuteSQL(sql.c_str()); }

std::string ConstantsCompany::query(const std::string& sql) {
  CRecordset set(&side_);
  set.Open(CRecordset::snapshot, sql.c_str(), CRecordset::readOnly);
  CString value;
  // A query without rows leaves value empty, so the caller gets "".
  if (!set.IsEOF()) set.GetFieldValue(static_cast<short>(0), value);
  set.Close();
  return value.str();
}

int ConstantsCompany::messageBox(const kiv::MessageBoxRequest& request) {
  boxes_.push_back(request.text);
  return IDOK;
}

std::vector<std::string> ConstantsCompany::takeBoxes() { return std::exchange(boxes_, {}); }

std::vector<std::string> ConstantsCompany::takeInternalErrors() {
  const auto& lines = kiv::Transcript::instance().lines();
  std::vector<std::string> errors;
  for (; transcriptSeen_ < lines.size(); ++transcriptSeen_)
    if (lines[transcriptSeen_].rfind("internal-error", 0) == 0) errors.push_back(lines[transcriptSeen_]);
  return errors;
}

ReadLock::ReadLock(const ConstantsCompany& company) {
  db_.OpenEx(company.connectString().c_str());
  db_.BeginTrans();
  CRecordset set(&db_);
  // The count is not used; the read is there so that the open transaction has touched the
  // database.
  set.Open(CRecordset::snapshot, "SELECT COUNT(*) FROM Konstanten", CRecordset::readOnly);
  set.Close();
}

ReadLock::~ReadLock() {
  db_.Rollback();
  db_.Close();
}

Combo::Combo(DWORD style) {
  parent_ = CreateWindowEx(0, "KonstTestParent", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  box.Attach(CreateWindowEx(0, "ComboBox", "", WS_CHILD | style, 0, 0, 200, 100, parent_, nullptr, nullptr, nullptr));
}

Combo::~Combo() {
  // Detached first so that box no longer refers to the window, which DestroyWindow then destroys
  // along with its parent.
  box.Detach();
  DestroyWindow(parent_);
}

std::vector<std::string> Combo::lines() const {
  std::vector<std::string> result;
  for (int i = 0; i < box.GetCount(); ++i) {
    CString text;
    box.GetLBText(i, text);
    result.push_back(text.str());
  }
  return result;
}

std::vector<long> Combo::data() const {
  std::vector<long> result;
  for (int i = 0; i < box.GetCount(); ++i) result.push_back(static_cast<long>(box.GetItemData(i)));
  return result;
}

Spawned spawnKivhost(const std::vector<std::string>& words, const std::string& outPath) {
  std::string program = std::string(KIV_PROGRAM_DIR) + "/kivhost";
  std::vector<std::string> args{program};
  args.insert(args.end(), words.begin(), words.end());
  // The pointers refer to the strings in args, which must not change before the spawn; the list
  // ends with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // Set in this process because the child is given environ; it stays set afterwards.
  setenv("KIV_EXTRA_MODULES", KIV_TEST_MODULES_DIR, 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("kivhost cannot be started");
  return Spawned(pid, outPath);
}

int Spawned::wait() {
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0)
    if (errno != EINTR) return -1;
  // An exit gives its own code, a signal 128 plus its number: signal 9 becomes 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::string> Spawned::lines() const {
  std::istringstream in(kivtest::readFile(out_));
  std::vector<std::string> result;
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

void plainConstants(ConstantsCompany& company) {
  company.exec("DELETE FROM Konstanten");
  for (int nr = 0; nr <= 12; ++nr) company.exec("INSERT INTO Konstanten (Nr) VALUES (" + std::to_string(nr) + ")");
  company.exec("UPDATE Konstanten SET BeginnPeriode = 1, BeginnJahr = 2000, SaldovortragKto = 390000, "
               "FehlerKto = 399999 WHERE Nr = 0");
  company.exec("UPDATE Konstanten SET Steuersatz = 16, MwStKto = 317760, VStKto = 315760 WHERE Nr = 1");
  company.exec("UPDATE Konstanten SET Steuersatz = 7, MwStKto = 317710, VStKto = 315710 WHERE Nr = 2");
}

}  // namespace konsttest
