#pragma once
// The tables of a join entry (Table1 to Table8) and the report names of
// their columns.
#include <cstdint>

#include "win_types.h"

// One report column as Fieldvars defines it: the column's name without its
// table, its SQL type (QLB_SQL_TYPE), its buffer size (text: width plus the
// terminator), its table (0 = Table1), where its value of the current row
// lies, and how the print uses it (1 field, 2 variable, 4 converted to Euro).
struct VAR_INFO {
  char name[21];
  short type;
  int32_t size;
  int32_t table;
  char* data;
  int32_t usage;
};

class KIV_EXPORT TableInfo {
 public:
  enum : int { kMaxTables = 17, kNameSize = 31, kFieldNameSize = 42 };

  int32_t numTables = 0;
  char tableName[kMaxTables][kNameSize] = {};

  // All table names joined by ", " up to the first empty one, in one
  // static text that the next call overwrites.
  const char* MakeTableNames() const;

  // table + "." + column when there is more than one table and the column
  // holds no '.', else the column alone; at most 41 characters, in one of
  // four rotating buffers.
  static const char* MakeFieldName(const char* table, const char* column, int count);
  const char* MakeFieldName(int table, const char* column) const;
  const char* MakeFieldName(const VAR_INFO* info) const;
  const char* MakeFieldName(char (*out)[kFieldNameSize], int table, const char* column) const;
};
