#pragma once
// The connect texts modules hand the host when they switch its connection to
// another database of the company (an archived year): the old ODBC form
// "ODBC;Driver=...;DBQ=...;UID=...;DDFPATH=...;DATAPATH=...;", built for
// drivers that took the database file, the user and two folders of a file
// database. The host opens such a database for reading only.
#include <string>

namespace kiv::db {

// The connect string for the driver manager: no "ODBC;" prefix, the driver,
// the database file as the driver names it, the user where the driver takes
// one; keys the driver does not know are left out. For the SQLite driver,
// which does not refuse writes on a read-only connection by itself, the file
// is opened read-only (and never created) through its URI form. False with a
// message for a text without driver or database file, or with '{' or '}'.
bool moduleConnectString(const std::string& moduleText, std::string& connect, std::string& error);

}  // namespace kiv::db
