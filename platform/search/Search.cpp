/*
 * Qlb_Search builds a SELECT from the result columns and the columns shown, reads the rows into
 * memory and lets a SearchDialog pick one. The record set lives in a block of its own, so it is
 * gone before the dialog opens and no read stays open while the user decides. The caller's record
 * is written only at the very end, after OK, which is why each earlier return leaves it as it was.
 * An empty list or a failed read is told to the user.
 */
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppGetConnect.h"
#include "MessageStore.h"
#include "QlbDBRecSet.h"
#include "QlbIni.h"
#include "QlbSrch.h"
#include "SearchDialog.h"

namespace {

// Names from the caller and from the search file go into the statement as
// bracketed names: only letters, digits and '_' pass.
bool plainName(const std::string& name) {
  if (name.empty()) return false;
  // The bytes are taken as unsigned because isalnum is undefined for negative values, which umlaut
  // bytes have where char is signed.
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

void tell(const std::string& text) {
  // The text travels as a value for "%s", so a '%' in a database message is not taken for a
  // conversion.
  Qlb__Msg(nullptr, reinterpret_cast<intptr_t>("#%s"), kiv::messageArgs(text), 0, QLB_MSG_OK);
}

// The columns shown beside the result columns: `Spalten=` of the search id's
// section of Suche.ini (blanks or commas between the names).
std::vector<std::string> shownColumns(int searchId) {
  QlbIni ini("Suche.ini", std::to_string(searchId).c_str(), QlbIni::kJoinFile);
  ini.SetSeparators(" ,;\t");
  ini.ReadStr("Spalten", "");
  std::vector<std::string> columns;
  char name[128];
  while (ini.GetToken(name, sizeof name))
    if (plainName(name)) columns.push_back(name);
  return columns;
}

std::string columnText(CRecordset& set, short i) {
  CString value;
  set.GetFieldValue(i, value);
  return std::string(static_cast<const char*>(value));
}

}  // namespace

BOOL Qlb_Search(int kind, int searchId, const char* table, const char* filter, const char*, const char* const*,
                QLB_SRCH_RESULT* result, const char* const*) {
  if (!result || !table || !plainName(table) || !result->field[0].column || !plainName(result->field[0].column))
    return FALSE;
  int results = result->field[1].column && plainName(result->field[1].column) ? 2 : 1;
  std::vector<std::string> shown = shownColumns(searchId);
  std::string select, order;
  for (int i = 0; i < results; ++i) {
    select += std::string(i ? ", " : "") + "[" + result->field[i].column + "]";
    order += std::string(i ? ", " : "") + "[" + result->field[i].column + "]";
  }
  for (const std::string& column : shown) select += ", [" + column + "]";
  // The result columns lead, so shown column c is read at index results + c. Result columns Nummer
  // and Jahr with Titel shown give "SELECT [Nummer], [Jahr], [Titel] FROM ...".
  std::string sql = "SELECT " + select + " FROM [" + table + "]";
  if (filter && *filter) sql += " WHERE " + std::string(filter);
  sql += " ORDER BY " + order;

  std::vector<SearchRow> rows;
  bool cut = false;
  {
    QlbDBRecSet set(nullptr);
    if (!Qlb_AppGetConnect(&set) || !set.Open(CRecordset::forwardOnly, sql.c_str(), CRecordset::readOnly)) {
      tell("Die Suche in " + std::string(table) + " kann nicht gelesen werden: " +
           static_cast<const char*>(set.LastError()));
      return FALSE;
    }
    while (!set.IsEOF()) {
      // Tested while a further row is waiting, so exactly kSearchRows rows do not count as cut;
      // one more does.
      if (static_cast<int>(rows.size()) == kSearchRows) {
        cut = true;
        break;
      }
      SearchRow row;
      for (int i = 0; i < results; ++i) {
        row.values[i] = std::atol(columnText(set, static_cast<short>(i)).c_str());
        row.line += (i ? " / " : "") + std::to_string(row.values[i]);
      }
      for (size_t c = 0; c < shown.size(); ++c) row.line += "   " + columnText(set, static_cast<short>(results + c));
      rows.push_back(std::move(row));
      // A read that breaks off gives up the rows gathered so far instead of offering a partial
      // list.
      if (!set.FetchNext()) {
        tell("Die Suche in " + std::string(table) + " kann nicht weiterlesen: " +
             static_cast<const char*>(set.LastError()));
        return FALSE;
      }
    }
    set.Close();
  }
  if (rows.empty()) {
    tell("Es gibt keine passenden Einträge.");
    return FALSE;
  }
  SearchDialog dialog(std::move(rows), cut);
  if (dialog.DoModal() != IDOK || dialog.chosen < 0) return FALSE;
  const SearchRow& row = dialog.rows()[static_cast<size_t>(dialog.chosen)];
  for (int i = 0; i < results; ++i) result->field[i].value = row.values[i];
  return TRUE;
}
