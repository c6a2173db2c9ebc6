#pragma once
// The definitions file of a run (DBImport.ini, DBExport.ini; docs/dataport.md):
// per foreign table a section naming the company table, the import's mode,
// the code page and the columns, foreign name first:
//
//   [KUNDEN]
//   Tabelle = Kunden
//   Modus = ersetzen
//   Codepage = CP850
//   Spalte = KUNDNR, Nr
//   Spalte = NAME1, Name1
#include <stdexcept>
#include <string>
#include <vector>

namespace kiv::dbexchange {

// A definitions file that cannot be read or says something it may not; the
// text names the file and the line.
class DefinitionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class ImportMode { add, replace };

struct ColumnMapping {
  std::string foreign;
  std::string company;
};

struct TableDefinition {
  std::string foreignTable;
  std::string companyTable;
  ImportMode mode = ImportMode::add;
  std::string codePage;  // empty: what the foreign file declares
  std::vector<ColumnMapping> columns;
  int line = 0;  // of the section head
};

struct Definitions {
  std::string file;
  std::vector<TableDefinition> tables;
  // The table of that foreign name, whatever its case; null when none.
  const TableDefinition* find(const std::string& foreignTable) const;
};

// `import` allows the key Modus, which an export has no use for. Throws
// DefinitionError.
Definitions readDefinitions(const std::string& path, bool import);

}  // namespace kiv::dbexchange
