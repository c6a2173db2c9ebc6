/*
 * Copies company tables row by row into new foreign tables. runExport settles the kind, the
 * definitions and the tables, opens the company database once and hands each table to exportTable,
 * which streams rows from a CompanyTable into the kind's TableWriter without collecting them. The
 * order of the definition's columns ties both sides together by index.
 */
#include "CompanyTable.h"
#include "ExchangeRun.h"

namespace kiv::dbexchange {

namespace {

// The foreign column that holds what the company column holds.
ForeignColumn foreignColumn(const std::string& name, const CompanyColumn& column) {
  switch (column.type) {
    case 4:
    // Widths count sign and point: -2147483648 takes 11 characters, and 19 with 6 decimals leaves
    // 12 for the sign and the whole digits.
    case 5: return {name, ForeignType::Integer, 11, 0, true};
    case 8: return {name, ForeignType::Number, 19, 6, true};
    case -7: return {name, ForeignType::Logical, 1, 0, true};
    case 9: return {name, ForeignType::Date, 8, 0, true};
    case 11: return {name, ForeignType::Text, 19, 0, true};
    // A column that reports no width gets 254; one of width 30 keeps 30.
    default: return {name, ForeignType::Text, column.width > 0 ? static_cast<int>(column.width) : 254, 0, true};
  }
}

TableResult exportTable(const ExchangeRequest& request, const ForeignKind& kind, const TableDefinition& definition,
                        CDatabase& db) {
  std::unique_ptr<CompanyTable> company = run::companyTable(request, definition, db);
  std::vector<ForeignColumn> columns;
  for (size_t i = 0; i < definition.columns.size(); ++i)
    columns.push_back(foreignColumn(definition.columns[i].foreign, company->columns()[i]));
  std::unique_ptr<TableWriter> writer = kind.write(run::requestFor(request, definition), columns);
  TableResult result{definition.foreignTable, company->name(), 0, 0, 0, 0, {}};
  company->open(true);
  for (; !company->atEnd(); company->next()) {
    ForeignRow row;
    for (size_t i = 0; i < columns.size(); ++i) row.push_back(company->value(i));
    ++result.read;
    writer->add(row);
    ++result.written;
  }
  writer->finish();
  return result;
}

}  // namespace

ExchangeResult runExport(const ExchangeRequest& request) {
  return run::guarded([&](ExchangeResult& result) {
    const ForeignKind& kind = run::kindFor(request.kind, false);
    Definitions definitions = readDefinitions(request.definitions, false);
    std::vector<TableDefinition> tables = run::tablesOf(kind, definitions, request.file);
    CDatabase db;
    run::openCompany(db, request.connect);
    // Each table is finished on its own, so a failure in a later one does not take back the files
    // already in place.
    for (const TableDefinition& table : tables) result.tables.push_back(exportTable(request, kind, table, db));
  });
}

}  // namespace kiv::dbexchange
