/*
 * Brings foreign tables into the company database in two passes. readSource puts the columns of a
 * foreign table into the definition's order and refuses bad values, null keys and duplicate keys;
 * writeSource then adds or replaces the rows, within one transaction for all tables. A Source
 * carries the rows, their numbers in the file and the CompanyTable from the first pass to the
 * second. Both passes compare keys by keyText, so company values and file values must go through
 * the same conversion.
 */
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "CDBException.h"
#include "CompanyTable.h"
#include "ExchangeRun.h"
#include "TextCase.h"

namespace kiv::dbexchange {

namespace {

// One foreign table read whole and checked, before anything is written.
struct Source {
  TableDefinition definition;
  std::unique_ptr<CompanyTable> company;
  std::vector<int> key;  // indexes into the columns; empty: the database numbers the rows
  // Each row is in the order of definition.columns, which is also the order of company->columns().
  std::vector<ForeignRow> rows;
  std::vector<long> rowNumbers;  // the file's number of each row
};

// The key of a row as one text: numbers compare by value, whatever form the
// file gave them.
std::string keyText(const CompanyTable& company, const std::vector<int>& key, const ForeignRow& row) {
  std::string text;
  for (int index : key) {
    const ForeignValue& value = row[static_cast<size_t>(index)];
    QLB_SQL_TYPE type = company.columns()[static_cast<size_t>(index)].type;
    // For these types 7, 7.0 and 007 all become 7.000000 and so meet as one key; other types
    // compare by their exact text.
    bool number = type == 4 || type == 5 || type == 8 || type == -7;
    if (!text.empty()) text += ", ";
    text += company.columns()[static_cast<size_t>(index)].name + " = " +
            (number ? std::to_string(std::strtod(value.text.c_str(), nullptr)) : value.text);
  }
  return text;
}

// The key for messages, with the values as the row holds them; keyText is for comparing only.
std::string shownKey(const CompanyTable& company, const std::vector<int>& key, const ForeignRow& row) {
  std::string text;
  for (int index : key) {
    if (!text.empty()) text += ", ";
    text += company.columns()[static_cast<size_t>(index)].name + " = " + row[static_cast<size_t>(index)].text;
  }
  return text;
}

Source readSource(const ExchangeRequest& request, const ForeignKind& kind, const TableDefinition& definition,
                  CDatabase& db) {
  ForeignRequest foreign = run::requestFor(request, definition);
  auto fail = [&](const std::string& what, long row = 0) { return foreignError(foreign, what, row); };
  Source source{definition, run::companyTable(request, definition, db), {}, {}, {}};
  CompanyTable& company = *source.company;
  std::vector<int> key = company.key();
  // An entry of -1 stands for a key column that no mapping fills. A single one makes the whole key
  // useless for matching.
  bool keyMapped = !key.empty() && std::find(key.begin(), key.end(), -1) == key.end();
  if (definition.mode == ImportMode::replace && !keyMapped)
    throw DefinitionError("Definitionsdatei " + request.definitions + ", Tabelle " + definition.foreignTable +
                          ": im Modus \"ersetzen\" muß jede Schlüsselspalte der Firmentabelle " + company.name() +
                          " zugeordnet sein.");
  // In add mode an incomplete key leaves source.key empty, which turns off the duplicate check
  // here and the lookup of existing rows in writeSource.
  if (keyMapped) source.key = key;

  std::unique_ptr<TableReader> reader = kind.read(foreign);
  // from[i] is the foreign position of definition column i: file columns A, B, C with mappings for
  // C and A give 2 and 0.
  std::vector<size_t> from;
  for (const ColumnMapping& mapping : definition.columns) {
    const std::vector<ForeignColumn>& columns = reader->columns();
    auto found = std::find_if(columns.begin(), columns.end(),
                              [&](const ForeignColumn& c) { return kiv::equalNoCaseAscii(c.name, mapping.foreign); });
    if (found == columns.end()) {
      std::string names;
      for (const ForeignColumn& c : columns) names += (names.empty() ? "" : ", ") + c.name;
      throw fail("die Spalte " + mapping.foreign + " gibt es nicht (die Tabelle hat " + names + ")");
    }
    if (!found->readable) throw fail("die Spalte " + mapping.foreign + " hat einen Typ, den der Import nicht liest");
    from.push_back(static_cast<size_t>(found - columns.begin()));
  }

  std::map<std::string, long> seen;
  ForeignRow foreignRow;
  while (reader->next(foreignRow)) {
    long number = reader->rowNumber();
    ForeignRow row;
    for (size_t i = 0; i < from.size(); ++i) {
      row.push_back(foreignRow[from[i]]);
      std::string refusal = company.refusal(i, row.back());
      if (!refusal.empty()) throw fail("Spalte " + definition.columns[i].foreign + ": " + refusal, number);
    }
    if (!source.key.empty()) {
      // A null has no value to look up by; its empty text would make keyText treat it as 0 or as
      // an empty key.
      for (int index : source.key)
        if (row[static_cast<size_t>(index)].null)
          throw fail("die Zeile hat keinen Wert für die Schlüsselspalte " +
                         company.columns()[static_cast<size_t>(index)].name,
                     number);
      // emplace leaves the earlier entry alone when the key is taken, so at->second is the row
      // that had the key first.
      auto [at, added] = seen.emplace(keyText(company, source.key, row), number);
      if (!added)
        throw fail("der Schlüssel " + shownKey(company, source.key, row) + " steht schon in Zeile " +
                       std::to_string(at->second) + " der Quelle",
                   number);
    }
    source.rows.push_back(std::move(row));
    source.rowNumbers.push_back(number);
  }
  return source;
}

TableResult writeSource(const ExchangeRequest& request, Source& source) {
  CompanyTable& company = *source.company;
  TableResult result{source.definition.foreignTable, company.name(), static_cast<long>(source.rows.size()), 0, 0, 0, {}};
  company.open(false);
  std::map<std::string, long> positions;
  // With a key, the company table is read through once to note where each key stands. The first
  // row counts as 1, and these positions go to moveTo further down.
  if (!source.key.empty()) {
    long position = 0;
    for (; !company.atEnd(); company.next()) {
      ForeignRow stored;
      for (size_t i = 0; i < company.columns().size(); ++i) stored.push_back(company.value(i));
      // The position counts up for every row, even when the key is already in the map and the
      // first position is kept.
      positions.emplace(keyText(company, source.key, stored), ++position);
    }
  }
  ForeignRequest foreign = run::requestFor(request, source.definition);
  for (size_t i = 0; i < source.rows.size(); ++i) {
    const ForeignRow& row = source.rows[i];
    long number = source.rowNumbers[i];
    // Rows added in this loop are not entered in positions. They need not be, because readSource
    // has refused any key that comes twice in the source.
    auto existing = source.key.empty() ? positions.end() : positions.find(keyText(company, source.key, row));
    try {
      if (existing == positions.end()) {
        company.add(row);
        ++result.added;
      } else if (source.definition.mode == ImportMode::replace) {
        company.moveTo(existing->second);
        company.replace(row);
        ++result.replaced;
      } else {
        // A key that exists already does not end the run in add mode: the row is listed as
        // rejected and the loop goes on. A refusal by the database, caught below, does end it.
        result.rejected.push_back({number, "der Schlüssel " + shownKey(company, source.key, row) +
                                               " ist in der Firmentabelle " + company.name() +
                                               " schon vorhanden (Modus \"hinzufügen\")"});
      }
    } catch (const CDBException& e) {
      throw foreignError(foreign,
                         "die Firmentabelle " + company.name() + " nimmt die Zeile nicht an: " + e.m_strError.str(),
                         number);
    }
  }
  return result;
}

}  // namespace

// Every table is read and checked before the transaction begins, so that
// bad input is found without the write lock held and nothing of it lands.
ExchangeResult runImport(const ExchangeRequest& request) {
  return run::guarded([&](ExchangeResult& result) {
    const ForeignKind& kind = run::kindFor(request.kind, true);
    Definitions definitions = readDefinitions(request.definitions, true);
    std::vector<TableDefinition> tables = run::tablesOf(kind, definitions, request.file);
    CDatabase db;
    run::openCompany(db, request.connect);
    // Declared after db, so the company tables made on db are destroyed before it.
    std::vector<Source> sources;
    for (const TableDefinition& table : tables) sources.push_back(readSource(request, kind, table, db));
    if (!db.BeginTrans())
      throw ForeignError("Die Datenbank der Firma kann die Übernahme nicht beginnen: " + db.LastError().str());
    // A throw from here skips CommitTrans for the tables already written as well, not just for the
    // failing one.
    for (Source& source : sources) result.tables.push_back(writeSource(request, source));
    if (!db.CommitTrans())
      throw ForeignError("Die Datenbank der Firma kann die Übernahme nicht abschließen: " + db.LastError().str());
  });
}

}  // namespace kiv::dbexchange
