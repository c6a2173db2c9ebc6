/*
 * Parses the definitions file line by line into one TableDefinition per section. A section head
 * opens a new table, the entries after it fill that table, and it is checked for completeness when
 * the next head or the end of the file is reached. The first violation ends the reading with a
 * DefinitionError, so a caller gets either complete definitions or none.
 */
#include "Definitions.h"

#include <fstream>

#include "TextCase.h"

namespace kiv::dbexchange {

namespace {

// A line's blanks, and the carriage return a file written on Windows leaves.
constexpr std::string_view kLineBlanks = " \t\r";

class Reader {
 public:
  Reader(const std::string& path, bool import) : import_(import) { definitions_.file = path; }

  Definitions read() {
    // Binary mode leaves the line ends as they are; the trimming below removes a carriage return.
    std::ifstream in(definitions_.file, std::ios::binary);
    if (!in)
      throw DefinitionError("Die Definitionsdatei " + definitions_.file +
                            " fehlt oder kann nicht gelesen werden; sie beschreibt, welche Tabellen übertragen werden "
                            "(docs/dataport.md).");
    std::string text;
    while (std::getline(in, text)) {
      // Blank lines and comments count too, so that messages give the line an editor shows.
      ++line_;
      // A UTF-8 byte order mark would hide the "[" of a section head on the first line.
      if (line_ == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
      text = trimmed(text, kLineBlanks);
      // A comment mark counts only at the start of a line; after a value it is part of that value.
      if (text.empty() || text[0] == ';' || text[0] == '#') continue;
      if (text[0] == '[') {
        section(text);
      } else {
        entry(text);
      }
    }
    // The loop ends alike at the end of the file and at a read error; without this test a partly
    // read file would pass as complete.
    if (in.bad()) throw DefinitionError("Die Definitionsdatei " + definitions_.file + " kann nicht gelesen werden.");
    // The last table has no following section head to trigger its check.
    finishTable();
    if (definitions_.tables.empty())
      throw DefinitionError("Die Definitionsdatei " + definitions_.file + " beschreibt keine Tabelle.");
    return definitions_;
  }

 private:
  [[noreturn]] void fail(const std::string& what, int line = 0) const {
    throw DefinitionError("Definitionsdatei " + definitions_.file + ", Zeile " + std::to_string(line ? line : line_) +
                          ": " + what + ".");
  }

  // Needs at least one table; entry() and finishTable() test for that first.
  TableDefinition& current() { return definitions_.tables.back(); }

  void section(const std::string& text) {
    // A lone "[" fails here, so the text below has at least two characters and size() - 2 cannot
    // wrap around.
    if (text.back() != ']') fail("der Abschnitt \"" + text + "\" endet nicht mit \"]\"");
    std::string name = trimmed(text.substr(1, text.size() - 2), kLineBlanks);
    if (name.empty()) fail("der Abschnitt nennt keine Tabelle");
    // Names are compared without regard to case: [Kunden] after [KUNDEN] is a duplicate.
    if (definitions_.find(name)) fail("die Tabelle " + name + " ist schon beschrieben");
    // Checks the previous table while it is still the last one in the list.
    finishTable();
    definitions_.tables.push_back({name, "", ImportMode::add, "", {}, line_});
  }

  void entry(const std::string& text) {
    // Only the first "=" divides the line, so a value may contain others.
    size_t equals = text.find('=');
    if (equals == std::string::npos) fail("\"" + text + "\" ist keine Angabe der Form Schlüssel = Wert");
    if (definitions_.tables.empty()) fail("vor dem ersten Abschnitt [Tabelle] steht eine Angabe");
    std::string key = trimmed(text.substr(0, equals), kLineBlanks);
    std::string value = trimmed(text.substr(equals + 1), kLineBlanks);
    if (value.empty()) fail("der Schlüssel " + key + " hat keinen Wert");
    TableDefinition& table = current();
    if (equalNoCaseAscii(key, "Tabelle")) {
      if (!table.companyTable.empty()) fail("die Firmentabelle ist schon genannt");
      table.companyTable = value;
    } else if (equalNoCaseAscii(key, "Modus") && import_) {
      if (equalNoCaseAscii(value, "hinzufügen")) {
        table.mode = ImportMode::add;
      } else if (equalNoCaseAscii(value, "ersetzen")) {
        table.mode = ImportMode::replace;
      } else {
        fail("der Modus \"" + value + "\" ist weder \"hinzufügen\" noch \"ersetzen\"");
      }
    } else if (equalNoCaseAscii(key, "Codepage")) {
      table.codePage = value;
    } else if (equalNoCaseAscii(key, "Spalte")) {
      column(table, value);
    } else {
      // In an export, Modus ends up here as well and is refused like an unknown key; the message
      // then leaves it out of the list.
      fail("den Schlüssel \"" + key + "\" gibt es nicht (möglich: Tabelle, " + std::string(import_ ? "Modus, " : "") +
           "Codepage, Spalte)");
    }
  }

  void column(TableDefinition& table, const std::string& value) {
    // The first comma divides: "KUNDNR, Nr" maps the foreign KUNDNR to the company column Nr.
    size_t comma = value.find(',');
    if (comma == std::string::npos) fail("die Spalte \"" + value + "\" ist nicht in der Form Fremdspalte, Firmenspalte");
    ColumnMapping mapping{trimmed(value.substr(0, comma), kLineBlanks),
                          trimmed(value.substr(comma + 1), kLineBlanks)};
    if (mapping.foreign.empty() || mapping.company.empty())
      fail("die Spalte \"" + value + "\" nennt nicht beide Spalten");
    // Within a table each column may appear once on either side, so the mapping is one to one.
    for (const ColumnMapping& other : table.columns) {
      if (equalNoCaseAscii(other.foreign, mapping.foreign))
        fail("die Fremdspalte " + mapping.foreign + " ist schon zugeordnet");
      if (equalNoCaseAscii(other.company, mapping.company))
        fail("die Firmenspalte " + mapping.company + " ist schon zugeordnet");
    }
    table.columns.push_back(mapping);
  }

  void finishTable() {
    if (definitions_.tables.empty()) return;
    const TableDefinition& table = current();
    // Reported at the section head, because line_ has already moved to the next section or the end
    // of the file.
    if (table.companyTable.empty())
      fail("die Tabelle " + table.foreignTable + " nennt keine Firmentabelle (Tabelle = ...)", table.line);
    if (table.columns.empty())
      fail("die Tabelle " + table.foreignTable + " ordnet keine Spalte zu (Spalte = ...)", table.line);
  }

  bool import_;
  int line_ = 0;
  Definitions definitions_;
};

}  // namespace

// The pointer leads into tables and is valid only while that vector is neither changed nor
// destroyed.
const TableDefinition* Definitions::find(const std::string& foreignTable) const {
  for (const TableDefinition& table : tables)
    if (equalNoCaseAscii(table.foreignTable, foreignTable)) return &table;
  return nullptr;
}

Definitions readDefinitions(const std::string& path, bool import) { return Reader(path, import).read(); }

}  // namespace kiv::dbexchange
