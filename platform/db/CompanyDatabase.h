#pragma once
// The business database of a company: created from the versioned schema
// files in data/schema (NNN_name.sql, applied in number order, each in one
// transaction and recorded in kiv_schema_version), upgraded by applying the
// files it has not recorded, and filled with the demo company
// from data/demo on request.
#include <string>

#include "CDatabase.h"

namespace kiv::db {

// The data folder of the program: the host's program folder, else the
// KIV_PROGRAM_DIR environment variable, else beside the running program.
std::string dataDirectory();

// The connect string of a company database file. The driver waits at most
// lockTimeoutMs for a database another process holds locked, then reports
// "database is locked".
std::string companyConnectString(const std::string& databaseFile, int lockTimeoutMs = CDatabase::kDefaultLockWaitMs);

// The version recorded in the database: 0 for a database without schema,
// -1 when it cannot be read (then `error` receives the driver's reason).
int schemaVersion(CDatabase& db, std::string* error = nullptr);
// The newest version among the schema files; 0 when there are none.
// -1 when a file's number is too large for a version (`error` says which).
int newestSchemaVersion(const std::string& dataDir = std::string(), std::string* error = nullptr);

// Applies every schema file whose version the database has not recorded, in
// number order. False with a message when a file fails; the versions applied
// before it stay.
bool upgradeCompanyDatabase(CDatabase& db, std::string& error, const std::string& dataDir = std::string());

// The demo company (data/demo/*.sql) in one transaction.
bool loadDemoCompany(CDatabase& db, std::string& error, const std::string& dataDir = std::string());

// The archive folders of the demo company: for each folder FIBU* of
// data/demo, the same folder in the company folder with a database kiv.db of
// the newest schema, the demo company and that folder's scripts over it (the
// archived year). The archives are written by a program outside this one;
// the demo brings them so that the archive viewer has a year to show.
bool createDemoArchives(const std::string& companyFolder, std::string& error, const std::string& dataDir = std::string());

// A new company database on the connect string: the newest schema and, with
// demo, the demo company. Refuses a database that already has a schema.
bool createCompanyDatabase(const std::string& connect, bool demo, std::string& error,
                           const std::string& dataDir = std::string());

// Opens a connection with the CDatabase options (openReadOnly: asks the
// driver for a read-only one, and the connection refuses changes;
// openExisting: never creates the database); false with the driver's message.
bool openDatabase(CDatabase& db, const std::string& connect, std::string& error, DWORD options = 0);

// Runs every statement of a script file inside one transaction.
bool runSqlScript(CDatabase& db, const std::string& path, std::string& error);

}  // namespace kiv::db
