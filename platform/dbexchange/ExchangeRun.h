#pragma once
// The run of the import and the export controls: the definitions file says
// which foreign tables go to or come from which company tables; the kind of
// foreign database reads or writes them. An import is one transaction on
// the company database; an export writes each file beside and renames it
// into place. A run that fails changes nothing and says why.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CDatabase.h"
#include "CompanyTable.h"
#include "Definitions.h"
#include "ForeignTable.h"

namespace kiv::dbexchange {

struct ExchangeRequest {
  int kind = 0;
  std::string file;         // the foreign file or data source
  std::string definitions;  // the definitions file, full path
  std::string connect;      // the company database
};

struct RejectedRow {
  long row;
  std::string reason;
};

struct TableResult {
  std::string foreignTable;
  std::string companyTable;
  long read = 0;
  long added = 0;
  long replaced = 0;
  long written = 0;
  std::vector<RejectedRow> rejected;
};

struct ExchangeResult {
  bool done = false;
  std::string failure;  // why nothing was moved, when not done
  std::vector<TableResult> tables;
};

ExchangeResult runImport(const ExchangeRequest& request);
ExchangeResult runExport(const ExchangeRequest& request);

// What both runs share.
namespace run {

// The kind, refused with its reason when it cannot go this way.
const ForeignKind& kindFor(int index, bool import);
// The definitions of the run's tables: of a kind with one table per file the
// one the file is, else all of them.
std::vector<TableDefinition> tablesOf(const ForeignKind& kind, const Definitions& definitions, const std::string& file);
void openCompany(CDatabase& db, const std::string& connect);
ForeignRequest requestFor(const ExchangeRequest& request, const TableDefinition& table);
// The company table of the definition with its mapped columns, in mapping order.
std::unique_ptr<CompanyTable> companyTable(const ExchangeRequest& request, const TableDefinition& table, CDatabase& db);
// Runs the work; a failure of any kind becomes the result's reason.
ExchangeResult guarded(const std::function<void(ExchangeResult& result)>& work);

}  // namespace run

}  // namespace kiv::dbexchange
