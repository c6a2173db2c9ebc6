/*
 * Builds the display names of tables and columns for a join entry. The overloads of MakeFieldName
 * all end in the static one, which decides whether the table is put in front. Results lie in
 * static buffers, so a caller that keeps a name must copy it.
 */
#include "TableInfo.h"

#include <string>

#include "Utf8.h"

const char* TableInfo::MakeTableNames() const {
  static std::string names;
  names.clear();
  for (int i = 0; i < kMaxTables && tableName[i][0]; ++i) names += (i ? ", " : "") + std::string(tableName[i]);
  return names.c_str();
}

const char* TableInfo::MakeFieldName(const char* table, const char* column, int count) {
  static char ring[4][kFieldNameSize];
  static int next = 0;
  // Four results can be used together, for instance in one call's arguments; the fifth call
  // overwrites the first.
  char* slot = ring[next];
  next = (next + 1) % 4;
  std::string c(kiv::utf8Head(column ? column : "", 20));
  std::string name = count > 1 && c.find('.') == std::string::npos ? std::string(table ? table : "") + "." + c : c;
  kiv::copyBounded(slot, kFieldNameSize, name);
  return slot;
}

const char* TableInfo::MakeFieldName(int table, const char* column) const {
  const char* name = table >= 0 && table < kMaxTables ? tableName[table] : "";
  return MakeFieldName(name, column, numTables);
}

const char* TableInfo::MakeFieldName(const VAR_INFO* info) const {
  return info ? MakeFieldName(info->table, info->name) : MakeFieldName("", "", 0);
}

const char* TableInfo::MakeFieldName(char (*out)[kFieldNameSize], int table, const char* column) const {
  const char* name = MakeFieldName(table, column);
  if (out) kiv::copyBounded(*out, kFieldNameSize, name);
  return name;
}
