/*
 * Holds the steps the import and the export share: choosing the kind of database, selecting the
 * table definitions, opening the company's side and turning exceptions into a result. The steps
 * report problems by throwing, so they belong inside the work given to guarded().
 */
#include "ExchangeRun.h"

#include <filesystem>

#include "CDBException.h"
#include "CompanyDatabase.h"

namespace kiv::dbexchange::run {

const ForeignKind& kindFor(int index, bool import) {
  const ForeignKind* kind = foreignKind(index);
  if (!kind) throw ForeignError("Die Datenbankart " + std::to_string(index) + " gibt es nicht.");
  // An import needs a kind that can be read, an export one that can be written.
  if (import ? !kind->read : !kind->write)
    throw ForeignError(std::string(import ? "Ein Import aus " : "Ein Export nach ") + kind->name +
                       " ist nicht möglich: " + kind->refusal + ".");
  return *kind;
}

std::vector<TableDefinition> tablesOf(const ForeignKind& kind, const Definitions& definitions, const std::string& file) {
  if (!kind.tablePerFile) return definitions.tables;
  // The file name without folder and extension is the table's name: "daten/KUNDEN.DBF" looks for
  // the section [KUNDEN], in any case.
  std::string table = std::filesystem::path(file).stem().string();
  const TableDefinition* found = definitions.find(table);
  if (!found)
    throw DefinitionError("Die Definitionsdatei " + definitions.file + " beschreibt die Tabelle " + table +
                          " nicht, die die Datei " + file + " hält (ein Abschnitt [" + table + "] fehlt).");
  return {*found};
}

void openCompany(CDatabase& db, const std::string& connect) {
  std::string error;
  if (connect.empty()) throw ForeignError("Es besteht keine Verbindung zur Datenbank der Firma.");
  if (!kiv::db::openDatabase(db, connect, error, CDatabase::openExisting))
    throw ForeignError("Die Datenbank der Firma kann nicht geöffnet werden: " + error);
}

ForeignRequest requestFor(const ExchangeRequest& request, const TableDefinition& table) {
  return {request.kind, request.file, table.foreignTable, table.codePage};
}

std::unique_ptr<CompanyTable> companyTable(const ExchangeRequest& request, const TableDefinition& table, CDatabase& db) {
  // Keeps the mapping order, so index i means the same column in the mapping and in the company
  // table.
  std::vector<std::string> names;
  for (const ColumnMapping& column : table.columns) names.push_back(column.company);
  try {
    return std::make_unique<CompanyTable>(db, table.companyTable, names);
  } catch (const std::runtime_error& e) {
    // A table or column the database lacks is reported as an error of the definitions file, with
    // the section that names it.
    throw DefinitionError("Definitionsdatei " + request.definitions + ", Tabelle " + table.foreignTable + ": " +
                          e.what());
  }
}

ExchangeResult guarded(const std::function<void(ExchangeResult& result)>& work) {
  ExchangeResult result;
  try {
    work(result);
    // Reached only when the work returns without an exception.
    result.done = true;
  } catch (const CDBException& e) {
    result.failure = std::string("Die Datenbank der Firma meldet: ") + static_cast<const char*>(e.m_strError);
  } catch (const std::bad_alloc&) {
    result.failure = "Für die Übertragung reicht der Speicher nicht.";
  } catch (const std::exception& e) {
    result.failure = e.what();
  }
  // Drops the counts of tables finished before the failure, so that a failed run does not report
  // rows as moved.
  if (!result.done) result.tables.clear();
  return result;
}

}  // namespace kiv::dbexchange::run
