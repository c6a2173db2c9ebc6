/*
 * Creates, upgrades and fills a company's SQLite database from numbered SQL files. scriptFiles
 * lists and sorts a folder, numbersFit rejects oversized numbers, and runStatements executes the
 * split scripts in one transaction. Schema files get a transaction each and a row in
 * kiv_schema_version, which the upgrade reads back to decide what is left to do; a demo folder
 * goes in as a single transaction without such a row. createCompanyDatabase applies the schema
 * before the demo data, and createDemoArchives builds on it. Failures come back as false or -1,
 * with a reason for callers that take one.
 */
#include "CompanyDatabase.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "CRecordset.h"
#include "HostServices.h"
#include "SqlScript.h"
#include "SqlText.h"

namespace fs = std::filesystem;

namespace kiv::db {

namespace {

struct ScriptFile {
  int version;
  fs::path path;
};

std::string resolvedDataDir(const std::string& dataDir) { return dataDir.empty() ? dataDirectory() : dataDir; }

constexpr int kTooLarge = -1;  // the version of a file whose number does not fit an int

std::vector<ScriptFile> scriptFiles(const fs::path& folder) {
  std::vector<ScriptFile> files;
  std::error_code ec;
  // With the error code given, a missing folder does not throw but gives an empty list, which the
  // callers handle.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".sql") continue;
    std::string name = entry.path().filename().string();
    long long version = 0;
    // Reads the leading digits only: "012_name.sql" is version 12. Stopping once the value passes
    // INT_MAX keeps the long long from overflowing, however many digits follow.
    for (size_t i = 0; i < name.size() && name[i] >= '0' && name[i] <= '9' && version <= INT_MAX; ++i)
      version = version * 10 + (name[i] - '0');
    // An oversized number stays in the list under a marker, so that numbersFit can name the file.
    // Files without a leading number, or with number 0, are left out.
    if (version > INT_MAX) files.push_back({kTooLarge, entry.path()});
    else if (version > 0) files.push_back({static_cast<int>(version), entry.path()});
  }
  std::sort(files.begin(), files.end(), [](const ScriptFile& a, const ScriptFile& b) {
    // The path decides between equal numbers, so the order does not depend on how the folder is
    // read.
    return a.version != b.version ? a.version < b.version : a.path < b.path;
  });
  return files;
}

// A file whose number is too large for a version is refused, not read as
// some other number.
bool numbersFit(const std::vector<ScriptFile>& files, std::string& error) {
  for (const ScriptFile& file : files)
    if (file.version == kTooLarge) {
      error = "Die Datei " + file.path.string() + " hat eine Nummer über " + std::to_string(INT_MAX) + ".";
      return false;
    }
  return true;
}

bool readFile(const fs::path& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "Die Datei " + path.string() + " kann nicht gelesen werden.";
    return false;
  }
  std::ostringstream s;
  // An empty file sets the fail bit of s, not of in, and gives an empty text, which counts as
  // read.
  s << in.rdbuf();
  text = s.str();
  return true;
}

// The statements run in one transaction; on failure nothing of them stays.
bool runStatements(CDatabase& db, const std::vector<std::string>& statements, const std::string& what,
                   std::string& error) {
  if (!db.BeginTrans()) {
    error = what + ": die Transaktion kann nicht beginnen.";
    return false;
  }
  try {
    // The first statement that throws ends the loop, and the rollback also takes back those that
    // ran before it.
    for (const std::string& s : statements) db.ExecuteSQL(s.c_str());
  } catch (const CDBException& e) {
    db.Rollback();
    error = what + ": " + e.m_strError.str();
    return false;
  }
  if (!db.CommitTrans()) {
    error = what + ": die Transaktion kann nicht abgeschlossen werden.";
    return false;
  }
  return true;
}

long tableCount(CDatabase& db) {
  SQLHSTMT h = SQL_NULL_HSTMT;
  if (SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &h) != SQL_SUCCESS) return -1;
  char types[] = "TABLE,VIEW";
  // Stays -1 when the catalog cannot be listed, so that schemaVersion does not mistake a failure
  // for an empty database.
  long count = -1;
  if (SQL_SUCCEEDED(SQLTables(h, nullptr, 0, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(types), SQL_NTS)))
    for (count = 0; SQL_SUCCEEDED(SQLFetch(h));) ++count;
  SQLFreeHandle(SQL_HANDLE_STMT, h);
  return count;
}

}  // namespace

std::string dataDirectory() {
  if (HostServices* host = hostServices()) {
    std::string dir = host->programDir();
    // The host's folder is expected to end in a separator, since "data" is appended directly; the
    // environment variable gets its own slash.
    if (!dir.empty()) return dir + "data";
  }
  if (const char* env = std::getenv("KIV_PROGRAM_DIR"); env && *env) return std::string(env) + "/data";
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // When the link to the running program cannot be read, a path relative to the working directory
  // remains.
  return ec ? std::string("data") : (self.parent_path() / "data").string();
}

std::string companyConnectString(const std::string& databaseFile, int lockTimeoutMs) {
  // For "a/kiv.db" and 500 this gives "DRIVER=SQLite3;Database=a/kiv.db;Timeout=500;".
  return "DRIVER=SQLite3;Database=" + databaseFile + ";Timeout=" + std::to_string(lockTimeoutMs) + ";";
}

bool openDatabase(CDatabase& db, const std::string& connect, std::string& error, DWORD options) {
  try {
    // noOdbcDialog is added to whatever the caller passes, so a failing connection reports an
    // error instead of opening a driver dialog.
    db.OpenEx(connect.c_str(), CDatabase::noOdbcDialog | options);
    return true;
  } catch (const CDBException& e) {
    error = e.m_strError.str();
    return false;
  }
}

int schemaVersion(CDatabase& db, std::string* error) {
  class VersionSet : public CRecordset {
   public:
    explicit VersionSet(CDatabase* db) : CRecordset(db) {}
    void DoFieldExchange(CFieldExchange* pFX) override { RFX_Long(pFX, "v", version); }
    long version = 0;
  };
  VersionSet versions(&db);
  try {
    versions.Open(CRecordset::snapshot, "SELECT MAX(version) FROM kiv_schema_version", CRecordset::readOnly);
  } catch (const CDBException& e) {
    // No version table: a new database when it holds no tables at all. Any
    // other failure (a file that is no database, a damaged or locked one)
    // does not name the table, and such a file is no empty database.
    if (e.m_strError.Find("kiv_schema_version") >= 0 && db.IsOpen() && tableCount(db) == 0) return 0;
    if (error) *error = e.m_strError.str();
    return -1;
  }
  // MAX over an empty version table still returns one row, holding NULL; that counts as version 0
  // too.
  if (versions.IsEOF() || versions.IsFieldNull(&versions.version)) return 0;
  // Checked before the cast to int: a recorded 2147483648 is reported as an error, not wrapped
  // into another number.
  if (versions.version < 0 || versions.version > INT_MAX) {
    if (error) *error = "die Datenbank nennt die Schemaversion " + std::to_string(versions.version) + ", die es nicht gibt";
    return -1;
  }
  return static_cast<int>(versions.version);
}

int newestSchemaVersion(const std::string& dataDir, std::string* error) {
  std::vector<ScriptFile> files = scriptFiles(fs::path(resolvedDataDir(dataDir)) / "schema");
  std::string problem;
  // Must come before back(): the marker for an oversized number is -1 and sorts to the front,
  // where back() would not show it.
  if (!numbersFit(files, problem)) {
    if (error) *error = problem;
    return -1;
  }
  return files.empty() ? 0 : files.back().version;
}

namespace {

// The versions recorded in the database, each file applied once.
std::set<int> recordedVersions(CDatabase& db) {
  class VersionSet : public CRecordset {
   public:
    explicit VersionSet(CDatabase* db) : CRecordset(db) {}
    void DoFieldExchange(CFieldExchange* pFX) override { RFX_Long(pFX, "v", version); }
    long version = 0;
  };
  std::set<int> versions;
  VersionSet set(&db);
  // A failing query throws CDBException, which upgradeCompanyDatabase catches.
  set.Open(CRecordset::snapshot, "SELECT version FROM kiv_schema_version", CRecordset::readOnly);
  for (; !set.IsEOF(); set.MoveNext()) versions.insert(static_cast<int>(set.version));
  return versions;
}

}  // namespace

// Every file whose version the database has not recorded, in number order:
// the files are numbered ahead for the changes under way, and one of a lower
// number may come after a higher one is applied.
bool upgradeCompanyDatabase(CDatabase& db, std::string& error, const std::string& dataDir) {
  if (schemaVersion(db) < 0) {
    error = "Die Version der Datenbank kann nicht gelesen werden.";
    return false;
  }
  fs::path folder = fs::path(resolvedDataDir(dataDir)) / "schema";
  std::vector<ScriptFile> files = scriptFiles(folder);
  if (files.empty()) {
    error = "Im Ordner " + folder.string() + " liegt kein Datenbankschema.";
    return false;
  }
  if (!numbersFit(files, error)) return false;
  std::set<int> applied;
  try {
    // At version 0 the version table may not exist yet, so it is queried only above 0 and applied
    // stays empty otherwise.
    if (schemaVersion(db) > 0) applied = recordedVersions(db);
  } catch (const CDBException& e) {
    error = "Die Versionen der Datenbank können nicht gelesen werden: " + e.m_strError.str();
    return false;
  }
  for (const ScriptFile& file : files) {
    // With 1, 2 and 4 recorded and files 1 to 5 present, 3 and then 5 are applied.
    if (applied.contains(file.version)) continue;
    std::string text;
    if (!readFile(file.path, text, error)) return false;
    std::vector<std::string> statements = splitSqlScript(text);
    // The record is the last statement of the file's own transaction, so a file's changes and its
    // row stay or vanish together. On a new database the first file must therefore create
    // kiv_schema_version itself.
    statements.push_back("INSERT INTO kiv_schema_version (version, file) VALUES (" + std::to_string(file.version) +
                         ", " + SqlQuote(file.path.filename().string().c_str()).str() + ")");
    if (!runStatements(db, statements, file.path.filename().string(), error)) return false;
    // Of two files with the same number, only the first by path is applied.
    applied.insert(file.version);
  }
  return true;
}

bool runSqlScript(CDatabase& db, const std::string& path, std::string& error) {
  std::string text;
  if (!readFile(path, text, error)) return false;
  // Records no version, so running the same script again executes it again.
  return runStatements(db, splitSqlScript(text), fs::path(path).filename().string(), error);
}

namespace {

// The script files of the folder, all in one transaction.
bool loadScriptFolder(CDatabase& db, const fs::path& folder, const std::string& what, std::string& error) {
  std::vector<ScriptFile> files = scriptFiles(folder);
  if (files.empty()) {
    error = "Im Ordner " + folder.string() + " liegt keine " + what + ".";
    return false;
  }
  if (!numbersFit(files, error)) return false;
  // All files are read before the first statement runs, so an unreadable one stops the load with
  // the database unchanged. Numbers only set the order here; files sharing a number all run.
  std::vector<std::string> statements;
  for (const ScriptFile& file : files) {
    std::string text;
    if (!readFile(file.path, text, error)) return false;
    std::vector<std::string> part = splitSqlScript(text);
    statements.insert(statements.end(), part.begin(), part.end());
  }
  return runStatements(db, statements, what, error);
}

}  // namespace

bool loadDemoCompany(CDatabase& db, std::string& error, const std::string& dataDir) {
  return loadScriptFolder(db, fs::path(resolvedDataDir(dataDir)) / "demo", "Demo-Firma", error);
}

bool createDemoArchives(const std::string& companyFolder, std::string& error, const std::string& dataDir) {
  fs::path demo = fs::path(resolvedDataDir(dataDir)) / "demo";
  std::vector<fs::path> archives;
  std::error_code ec;
  // Without any FIBU folder the list stays empty and the function succeeds without creating
  // anything.
  for (const auto& entry : fs::directory_iterator(demo, ec))
    if (entry.is_directory() && entry.path().filename().string().starts_with("FIBU")) archives.push_back(entry.path());
  std::sort(archives.begin(), archives.end());
  for (const fs::path& archive : archives) {
    fs::path folder = fs::path(companyFolder) / archive.filename();
    // create_directory also returns false for a folder that already exists, but then without an
    // error code; only a real error ends the run.
    if (!fs::create_directory(folder, ec) && ec) {
      error = folder.string() + " kann nicht angelegt werden: " + ec.message() + ".";
      return false;
    }
    CDatabase db;
    std::string connect = companyConnectString((folder / "kiv.db").string());
    // The order matters: the schema and demo company are created over a connection of their own,
    // then db opens the same file and adds the archive's scripts. An existing kiv.db with a schema
    // is refused by the first step.
    if (!createCompanyDatabase(connect, true, error, dataDir) || !openDatabase(db, connect, error) ||
        !loadScriptFolder(db, archive, "Demo-Archiv " + archive.filename().string(), error))
      return false;
  }
  return true;
}

bool createCompanyDatabase(const std::string& connect, bool demo, std::string& error, const std::string& dataDir) {
  CDatabase db;
  if (!openDatabase(db, connect, error)) return false;
  int version = schemaVersion(db);
  if (version != 0) {
    error = version < 0 ? "Die Datenbank kann nicht gelesen werden." : "Die Datenbank enthält bereits eine Firma.";
    return false;
  }
  if (!upgradeCompanyDatabase(db, error, dataDir)) return false;
  // The schema is committed by now, so a failing demo load leaves a database with the schema but
  // without the demo data.
  return !demo || loadDemoCompany(db, error, dataDir);
}

}  // namespace kiv::db
