#include "Host.h"

#include <cctype>
#include <cstdio>

#include "AppServices.h"
#include "CWinApp.h"
#include "CompanyDatabase.h"
#include "HostError.h"
#include "MessageQueue.h"
#include "MessageStore.h"
#include "ModuleConnect.h"
#include "QuelbUsr.h"
#include "Transcript.h"
#include "UserDialogs.h"
#include "WinApi.h"

namespace {

constexpr int kLogOnAttempts = 3;

void tell(const std::string& text) {
  Qlb__Msg(nullptr, reinterpret_cast<intptr_t>("#%s"), kiv::messageArgs(text), 0, QLB_MSG_OK);
}

// Document windows carry the name of the module their template's id names.
std::string moduleTitle(UINT resourceId) {
  kiv::HostServices* host = kiv::hostServices();
  return host ? host->moduleName(static_cast<int32_t>(resourceId)) : std::string();
}

}  // namespace

namespace kivhost {

EntryValue EntryValue::fromModule(intptr_t value, bool textWhenPointer) {
  if (value >= -0xFFFF && value <= 0xFFFF) return {value, std::to_string(value)};
  if (textWhenPointer) return {value, reinterpret_cast<const char*>(value)};
  return {value, "pointer"};
}

Host::Host(std::string programFolder, ModuleTable table, CompanyFolder company, std::string connectString,
           int lockWaitMs)
    : programFolder_(std::move(programFolder)),
      table_(std::move(table)),
      company_(std::move(company)),
      connectString_(std::move(connectString)) {
  database_.SetLockWait(lockWaitMs);
  kiv::setDocumentTitleSource(moduleTitle);
}

Host::Host(std::string programFolder, ModuleTable table, const CompanyFolder& company, const AppSettings& settings)
    : Host(std::move(programFolder), std::move(table), company, settings.connectString(company.path()),
           settings.lockWaitSeconds * 1000) {}

int Host::start(int32_t id, const EntryValue& launch, const EntryValue& second) {
  const ModuleRecord* module = table_.find(id);
  if (!module) throw HostError(exitNotStarted, "Das Modul " + std::to_string(id) + " steht nicht in der Modultabelle.");
  std::string what = "das Modul " + std::to_string(id) + " (" + module->name + ")";
  if (!kiv::usr::mayStart(id)) {
    std::string why = "Sie haben kein Recht, " + what + " zu starten. Die Rechte vergibt ein Administrator in der "
                      "Benutzerverwaltung.";
    tell(why);
    throw HostError(exitNotStarted, why);
  }
  void* entry = libraries_.entry(module->libraryPath(), module->entry, what);

  std::vector<intptr_t> arguments{launch.value, second.value};
  arguments.resize(static_cast<size_t>(module->values));
  kiv::Transcript::instance().record("module-start",
                                     {{"id", std::to_string(id)}, {"param", launch.shown}, {"second", second.shown}});
  Qlb_AppModSetResult(0);
  running_.push_back({id, second.value});
  struct Leave {
    std::vector<Running>& running;
    ~Leave() { running.pop_back(); }
  } leave{running_};
  intptr_t word = callEntry(entry, arguments);
  if (CDocTemplate* docTemplate = AfxGetApp()->FindDocTemplate(reinterpret_cast<const void*>(word))) {
    kiv::Transcript::instance().record("module-end", {{"id", std::to_string(id)}, {"result", "window"}});
    try {
      docTemplate->OpenDocumentFile(nullptr);
    } catch (...) {
      // A run stopped while the window opened: no document window outlives it.
      AfxGetApp()->CloseAllDocuments();
      throw;
    }
    return 0;
  }
  int result = static_cast<int>(word);
  kiv::Transcript::instance().record("module-end", {{"id", std::to_string(id)}, {"result", std::to_string(result)}});
  return result;
}

void Host::runDocumentWindows() {
  struct CloseLeftOver {
    ~CloseLeftOver() {
      try {
        AfxGetApp()->CloseAllDocuments();
      } catch (...) {
      }
    }
  } closeLeftOver;
  kiv::runModalLoop([] { return AfxGetApp()->OpenDocumentCount() == 0; });
}

void Host::runPostedMessages() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    DispatchMessage(&msg);
  }
}

int Host::call(const std::string& library, const std::string& symbol, const ArgumentList& arguments) {
  if (!isPlainName(library) || !isPlainName(symbol))
    throw HostError(exitUsage, "Bibliothek und Einsprung bestehen nur aus Buchstaben, Ziffern und '_'.");
  std::string path = table_.findLibrary(library);
  if (path.empty()) throw HostError(exitNotStarted, "Die Bibliothek lib" + library + ".so fehlt.");
  void* entry = libraries_.entry(path, symbol, symbol);
  int result = static_cast<int>(callEntry(entry, arguments.values()));
  kiv::Transcript::instance().record("entry-end",
                                     {{"library", library}, {"entry", symbol}, {"result", std::to_string(result)}});
  return result;
}

void Host::startSession() {
  for (const ModuleRecord& query : table_.records()) {
    if (!query.startQuery) continue;
    const int answer = call(query.library, "Init", ArgumentList());
    if (answer != 0) loadModule(answer, 0, 0, false);
  }
}

bool Host::loadModule(int32_t moduleId, intptr_t launchParam, intptr_t second, bool) {
  try {
    start(moduleId, EntryValue::fromModule(launchParam, false), EntryValue::fromModule(second, true));
    return true;
  } catch (const HostError& error) {
    if (error.status() != exitNotStarted) throw;
    // The asking module carries on with false; the person and the transcript learn why.
    std::fprintf(stderr, "kivhost: %s\n", error.what());
    kiv::Transcript::instance().record("module-error", {{"id", std::to_string(moduleId)}, {"text", error.what()}});
    return false;
  }
}

// Starts run synchronously on the one thread whether or not a dialog is
// modal, so there is nothing to unlock.
void Host::allowLoad() {}

std::string Host::moduleName(int32_t moduleId) {
  const ModuleRecord* module = table_.find(moduleId);
  return module ? module->name : std::string();
}

std::vector<int32_t> Host::moduleIds() {
  std::vector<int32_t> ids;
  for (const ModuleRecord& module : table_.records()) ids.push_back(module.id);
  return ids;
}

namespace {

bool mentions(const std::string& text, const char* part) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find(part) != std::string::npos;
}

// Why a database that opened cannot be read, in the user's words; the
// driver's own text goes with it.
std::string unreadable(const std::string& folder, const std::string& reason) {
  std::string why;
  if (mentions(reason, "not a database"))
    why = "Die Datei der Datenbank der Firma " + folder + " ist keine Datenbank.";
  else if (mentions(reason, "malformed") || mentions(reason, "corrupt"))
    why = "Die Datenbank der Firma " + folder + " ist beschädigt; bitte spielen Sie eine Sicherung ein.";
  else if (mentions(reason, "locked") || mentions(reason, "busy"))
    why = "Die Datenbank der Firma " + folder + " ist von einem anderen Programm gesperrt; bitte versuchen Sie es "
          "später erneut.";
  else
    why = "Die Datenbank der Firma " + folder + " kann nicht gelesen werden.";
  return why + " (" + reason + ")";
}

}  // namespace

void Host::logOn() {
  kiv::usr::logOff();
  if (!kiv::usr::hasUsers(database_)) return;
  for (int attempt = 1; attempt <= kLogOnAttempts; ++attempt) {
    std::string name, password;
    if (!kiv::usr::logOnDialog(name, password)) throw HostError(exitFailed, "Die Anmeldung wurde abgebrochen.");
    bool ok = kiv::usr::logOn(database_, name, password);
    std::fill(password.begin(), password.end(), '\0');
    if (ok) {
      kiv::Transcript::instance().record("logon", {{"user", name}});
      return;
    }
    if (attempt < kLogOnAttempts) tell("Der Benutzer oder das Kennwort stimmt nicht.");
  }
  throw HostError(exitFailed, "Die Anmeldung ist " + std::to_string(kLogOnAttempts) + " Mal fehlgeschlagen; der Lauf endet.");
}

void Host::openCompanyDatabase() {
  std::string error;
  if (!open(connectString_, false, error))
    throw HostError(exitFailed, "Die Datenbank der Firma " + company_.path() +
                                    " kann mit der Verbindung aus app.ini nicht geöffnet werden: " + error);
  std::string data = programFolder_ + "data";
  int version = kiv::db::schemaVersion(database_, &error);
  int newest = kiv::db::newestSchemaVersion(data, &error);
  if (newest < 0) throw HostError(exitFailed, "Das Datenbankschema des Programms taugt nicht: " + error);
  if (version < 0) throw HostError(exitFailed, unreadable(company_.path(), error));
  if (version == 0)
    throw HostError(exitFailed, "Die Datenbank der Firma ist leer; einen neuen Firmenordner legt \"kivhost init\" an.");
  if (version > newest)
    throw HostError(exitFailed, "Die Datenbank der Firma hat die Version " + std::to_string(version) +
                                    ", dieses Programm kennt nur die Versionen bis " + std::to_string(newest) + ".");
  // Also at the newest version: a file of a lower number may be new to it.
  if (!kiv::db::upgradeCompanyDatabase(database_, error, data))
    throw HostError(exitFailed, "Die Datenbank der Firma kann nicht auf den Stand des Programms gebracht werden: " + error);
}

CDatabase* Host::connection() { return database_.IsOpen() ? &database_ : nullptr; }

std::string Host::connectSaveClose() {
  std::string saved = openConnect_;
  database_.Close();
  openConnect_.clear();
  return saved;
}

// The one connection object stays the same across closing and reopening, so
// recordsets built on it keep a valid pointer.
bool Host::open(const std::string& connectText, bool readOnly, std::string& error) {
  database_.Close();
  openConnect_.clear();
  if (!lost_.empty()) {
    error = lost_;
    return false;
  }
  std::string connect = connectText;
  if (readOnly && !kiv::db::moduleConnectString(connectText, connect, error)) return false;
  // Only "kivhost init" creates a database; a mistyped connect string must
  // not leave an empty one wherever it points.
  if (connect.empty() ||
      !kiv::db::openDatabase(database_, connect, error, CDatabase::openExisting | (readOnly ? CDatabase::openReadOnly : 0)))
    return false;
  openConnect_ = connectText;
  return true;
}

// Any database but the company's own is one a module switched to, an
// archived year: it is opened for reading only, so that nothing a module
// writes while switched lands in the archive unnoticed.
bool Host::reopen(const std::string& connectText) {
  if (!lost_.empty()) return false;
  std::string error;
  bool company = connectText.empty() || connectText == connectString_;
  if (open(company ? connectString_ : connectText, !company, error)) return true;
  std::fprintf(stderr, "kivhost: Die Verbindung kann nicht geöffnet werden: %s\n", error.c_str());
  kiv::Transcript::instance().record("connect-error", {{"text", error}});
  return false;
}

bool Host::connect(const char* connectText) {
  if (connectText && *connectText) return reopen(connectText);
  connectSaveClose();
  return false;
}

// A switch back that fails is tried once more; failing again, the run has no
// connection for good: the person is told, and every later statement fails
// with that reason instead of reaching the other database or a closed handle.
bool Host::connectRestore(const char* saved) {
  if (!lost_.empty()) return false;
  std::string text = saved ? saved : "";
  if (reopen(text) || reopen(text)) return true;
  loseConnection("Die Verbindung zur Datenbank der Firma kann nicht wiederhergestellt werden; "
                 "dieser Lauf greift auf keine Datenbank mehr zu.");
  return false;
}

void Host::loseConnection(const std::string& why) {
  lost_ = why;
  database_.SetClosedReason(why);
  std::fprintf(stderr, "kivhost: %s\n", why.c_str());
  kiv::Transcript::instance().record("connection-lost", {{"text", why}});
  MessageBox(nullptr, why.c_str(), "kivhost", MB_OK | MB_ICONSTOP);
}

}  // namespace kivhost
