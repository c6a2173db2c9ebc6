/*
 * Turns each posted table into sorted lines of text, built from the columns the database itself
 * reports, and finds the first line in which two such results differ.
 */
#include "Tables.h"

#include "Statements.h"

namespace {

std::vector<std::string> lines(Connection& db, const std::string& table) {
  auto info = db.prepare("PRAGMA table_info(" + table + ")");
  info->execute();
  std::string columns;
  while (info->next()) {
    const std::string name = info->text(1), type = info->text(2);
    if (!columns.empty()) columns += " || '|' || ";
    // Rounding makes 0.1 + 0.2 come out as 30, just like 0.3. quote() keeps the text '5' apart
    // from the number 5.
    columns += type.find("DOUBLE") != std::string::npos ? "CAST(round(" + name + " * 100) AS INTEGER)"
                                                         : "quote(" + name + ")";
  }
  // The row is a single column here, so this sorts by the whole line as text, 10 before 9; equal
  // contents line up whatever order they were stored in.
  auto s = db.prepare("SELECT " + columns + " FROM " + table + " ORDER BY 1");
  s->execute();
  std::vector<std::string> rows;
  while (s->next()) rows.push_back(s->text(0));
  return rows;
}

}  // namespace

PostedTables readPostedTables(const std::string& databaseFile) {
  auto db = openSqlite(databaseFile);
  return {lines(*db, "Umsatz"), lines(*db, "Journal"), lines(*db, "Primanota"), lines(*db, "Sachkonten")};
}

std::string firstDifference(const PostedTables& a, const PostedTables& b) {
  const std::pair<const char*, const std::vector<std::string> PostedTables::*> tables[] = {
      {"Umsatz", &PostedTables::umsatz},
      {"Journal", &PostedTables::journal},
      {"Primanota", &PostedTables::primanota},
      {"Sachkonten", &PostedTables::sachkonten}};
  for (const auto& [name, member] : tables) {
    const std::vector<std::string>& x = a.*member;
    const std::vector<std::string>& y = b.*member;
    // Runs to the longer length: with 3 and 2 rows of which the first two agree, it reports row 3
    // of 3/2 with "(no row)" as the second line.
    for (size_t i = 0; i < x.size() || i < y.size(); ++i) {
      const std::string left = i < x.size() ? x[i] : "(no row)";
      const std::string right = i < y.size() ? y[i] : "(no row)";
      if (left != right)
        return std::string(name) + " row " + std::to_string(i + 1) + " of " + std::to_string(x.size()) + "/" +
               std::to_string(y.size()) + ":\n    " + left + "\n    " + right;
    }
  }
  return {};
}
