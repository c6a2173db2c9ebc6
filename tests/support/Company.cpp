/*
 * Gives a test its own company folder and SQL access to the database in it. The first company of a
 * kind has kivhost create a template folder, and later ones of that kind copy it, so tests do not
 * see each other's changes. sql(), seed(), rows() and value() share one connection that opens on
 * first use and opens again after disconnect(). Database errors come out as std::runtime_error
 * with the statement in the text.
 */
#include "kivtest/Company.h"

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "CDBException.h"
#include "CDBVariant.h"
#include "CRecordset.h"
#include "CompanyDatabase.h"
#include "SqlScript.h"
#include "kivtest/Process.h"

namespace kivtest {

namespace fs = std::filesystem;

namespace {

// One company folder per kind and test program, made by kivhost as a user makes it.
const std::string& templateFolder(Company::Kind kind) {
  // Static, so the templates last until the test program ends and the slow init runs once per
  // kind.
  static TempDir templates;
  static std::map<Company::Kind, std::string> made;
  auto found = made.find(kind);
  if (found != made.end()) return found->second;
  std::string folder = templates / (kind == Company::demo ? "demo" : "leer");
  std::vector<std::string> words{"init", folder};
  if (kind == Company::demo) words.push_back("--demo");
  ProcessResult init = runKivhost(words);
  if (init.status != 0) throw std::runtime_error("kivhost init failed: " + init.err);
  // Entered after init has succeeded, so a failed init is not remembered as a usable template.
  return made.emplace(kind, folder).first->second;
}

}  // namespace

// temp_ has to be declared before folder_ in the class, because folder_ is built from it.
Company::Company(Kind kind) : folder_(temp_ / "firma") {
  fs::copy(templateFolder(kind), folder_, fs::copy_options::recursive);
}

Company::~Company() { disconnect(); }

std::string Company::connectString() const { return kiv::db::companyConnectString(database()); }

CDatabase& Company::connection() {
  if (!db_.IsOpen()) {
    std::string error;
    if (!kiv::db::openDatabase(db_, connectString(), error))
      throw std::runtime_error("cannot open " + database() + ": " + error);
  }
  return db_;
}

void Company::disconnect() { db_.Close(); }

void Company::sql(const std::string& statements) {
  CDatabase& db = connection();
  // One transaction for the whole script: if the third statement fails, the first two are undone
  // as well.
  db.BeginTrans();
  for (const std::string& statement : kiv::db::splitSqlScript(statements)) {
    try {
      db.ExecuteSQL(statement.c_str());
    } catch (const CDBException& e) {
      db.Rollback();
      throw std::runtime_error("SQL failed: " + std::string(e.what()) + "\n" + statement);
    }
  }
  db.CommitTrans();
}

void Company::seed(std::initializer_list<std::string> names) {
  for (const std::string& name : names) {
    std::string path = std::string(KIV_SEEDS_DIR) + "/" + name + ".sql";
    if (!fs::is_regular_file(path)) throw std::runtime_error("no seed set " + path);
    // Each seed set commits on its own, so the sets before a missing or failing one stay in the
    // database.
    sql(readFile(path));
  }
}

std::vector<std::string> Company::rows(const std::string& query) {
  std::vector<std::string> result;
  try {
    CRecordset set(&connection());
    set.Open(CRecordset::snapshot, query.c_str(), CRecordset::readOnly);
    for (; !set.IsEOF(); set.MoveNext()) {
      std::string row;
      for (short c = 0; c < set.GetODBCFieldCount(); ++c) {
        if (c) row += ' ';
        // The cell is read as a variant first to tell NULL from empty text; a row of 1, NULL and
        // empty text becomes "1 NULL " with the blank at the end.
        CDBVariant cell;
        set.GetFieldValue(c, cell);
        CString text;
        if (cell.m_dwType != DBVT_NULL) set.GetFieldValue(c, text);
        row += cell.m_dwType == DBVT_NULL ? "NULL" : text.str();
      }
      result.push_back(row);
    }
    set.Close();
  } catch (const CDBException& e) {
    throw std::runtime_error("query failed: " + std::string(e.what()) + "\n" + query);
  }
  return result;
}

std::string Company::value(const std::string& query) {
  std::vector<std::string> r = rows(query);
  // The whole first row, or empty text when the query finds nothing.
  return r.empty() ? std::string() : r.front();
}

}  // namespace kivtest
