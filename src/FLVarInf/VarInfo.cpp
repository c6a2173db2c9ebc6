/*
 * Turns the columns of a join entry's tables into engine variables and fields, and reads typed
 * values back out of them. DefineAllVarsAndFields drives the work on an open job: it reads the
 * catalogue into a local list, drops the excluded columns, defines the rest with sample contents
 * and then lays out the sum table. The vars array is the shared state: sums refer to it by index,
 * the data set by pointer, and the GetVal methods read through its data pointers, which lead to
 * row values once the data set is open.
 */
#include "VarInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>

#include "AppGetConnect.h"
#include "QlbDBColumnSet.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "ReportEngine.h"
#include "StaticHiLo.h"
#include "Utf8.h"

namespace {

constexpr int kMaxPatterns = 191;
constexpr long kMaxSize = 2201;
// A long text prints whole, going on over pages: its buffer holds what the
// column can hold (the driver's TEXT), not the 2200 of other columns.
constexpr long kMaxLongText = 65536;

int nextNumber = 1;

bool isNumeric(QLB_SQL_TYPE t) { return t == SQL_INTEGER || t == SQL_SMALLINT || t == SQL_DOUBLE; }

}  // namespace

VarInfo::VarInfo(JoinInfo& entry, bool print) : JoinInfo(entry) {
  printMode = print;
  this->print = print;
}

VarInfo::~VarInfo() {
  if (dataSet) {
    dataSet->Close();
    delete dataSet;
  }
  FreeSumInfos();
}

void VarInfo::SetNumColSums() {
  colSumCount = IsJobForm() ? kColumnSums : IsJobList() ? 3 * kColumnSums : 0;
}

// Both counts must be final here, since they fix the size. Variable sums come first, column sums
// follow at varSumCount. The extra zeroed entry keeps the request above zero bytes when a job has
// no sums, so null means lack of memory.
bool VarInfo::AllocSumInfos() {
  FreeSumInfos();
  sums = static_cast<SUM_INFO*>(std::calloc(static_cast<size_t>(varSumCount + colSumCount + 1), sizeof(SUM_INFO)));
  return sums != nullptr;
}

void VarInfo::FreeSumInfos() {
  if (!sums) return;
  for (int i = 0; i < varSumCount; ++i) std::free(sums[i].expression);
  std::free(sums);
  sums = nullptr;
}

// Patterns compare without regard to case. 'Info*' has the prefix 4 and leaves out Info1 and
// INFOTEXT; a plain name must match in full. A prefix of 0, from a pattern that starts with the
// star, excludes nothing.
bool VarInfo::excluded(const VAR_INFO& column) const {
  if (column.table < 0 || column.table >= 8) return false;
  for (const Pattern& p : patterns_[column.table]) {
    if (p.prefix < 0 ? strcasecmp(p.text, column.name) == 0
                     : p.prefix > 0 && strncasecmp(p.text, column.name, static_cast<size_t>(p.prefix)) == 0)
      return true;
  }
  return false;
}

bool VarInfo::GetDBFieldInfos(std::vector<VAR_INFO>& read) {
  QlbDBColumnSet catalogue(Qlb_AppGetConnect());
  auto take = [&](int table) {
    QLB_SQL_TYPE type = Qlb_SQLType(catalogue.m_nDriverType, catalogue.m_lPrecision);
    if (type == 0) return false;
    long size = catalogue.m_lLength;
    if (type == SQL_LONGVARCHAR) {
      if (size <= 0 || size > kMaxLongText) size = kMaxLongText;
    } else if (size < 0 || size > kMaxSize) {
      if (Qlb_ModMsgOkCancel("iSize of field '%s.%s' is %ld and field is of type %s", tables.tableName[table],
                             catalogue.m_strColumnName.c_str(), static_cast<int32_t>(size),
                             catalogue.m_strTypeName.c_str()) != QLB_RESP_OK)
        return false;
      size = 2200;
    }
    // Text needs one more byte for the closing zero; VarSet takes it off again when it sets the
    // length for the driver. A VARCHAR of 30 is kept with size 31.
    if (type == SQL_VARCHAR || type == SQL_LONGVARCHAR) size += 1;
    VAR_INFO v{};
    kiv::copyBounded(v.name, sizeof v.name, std::string(kiv::utf8Head(catalogue.m_strColumnName.str(), 20)));
    std::string lower = v.name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower.find("reserved") != std::string::npos) return true;
    if (static_cast<int>(read.size()) >= kMaxRead) {
      Qlb__MsgErr("FLVarInf\\VarInfo", 583, "#Interner Fehler: zu viele Spalten.", nullptr, 0);
      return false;
    }
    v.type = type;
    v.size = static_cast<int32_t>(size);
    v.table = table;
    read.push_back(v);
    return true;
  };
  GetVarNameBegin(true);
  char token[21];
  for (int n = 0; GetVarName(&token, n, true); ++n) {
    const char* table = tables.tableName[n];
    // A star takes the whole table, and the names after it are exclusions. Without a star, the
    // names are single columns to look up. The index -1 asks for the next name of the same table.
    if (token[0] == '*') {
      char pattern[21];
      while (GetVarName(&pattern, -1, false)) {
        if (static_cast<int>(patterns_[n].size()) >= kMaxPatterns) continue;
        Pattern p{};
        const char* star = std::strchr(pattern, '*');
        p.prefix = star ? static_cast<int>(star - pattern) : -1;
        kiv::copyBounded(p.text, sizeof p.text, pattern);
        patterns_[n].push_back(p);
      }
      if (!catalogue.Open(table, nullptr)) return false;
      for (; !catalogue.IsEOF(); catalogue.MoveNext())
        if (!take(n)) return false;
      catalogue.Close();
    } else {
      for (bool more = true; more; more = GetVarName(&token, -1, false)) {
        if (!catalogue.Open(table, token) || catalogue.IsEOF()) break;
        if (!take(n)) return false;
        catalogue.Close();
      }
      catalogue.Close();
    }
  }
  // Sorting by table and column name, without case, settles which columns get the 255 places when
  // there are more, whatever order the join lists them in.
  std::stable_sort(read.begin(), read.end(), [&](const VAR_INFO& a, const VAR_INFO& b) {
    int t = strcasecmp(tables.tableName[a.table], tables.tableName[b.table]);
    return t != 0 ? t < 0 : strcasecmp(a.name, b.name) < 0;
  });
  return true;
}

long VarInfo::GetContentsAndType(const char* name, QLB_SQL_TYPE type, char (*contents)[50], bool asField) {
  long engineType = LL::GetType(type);
  if (engineType == LL_BOOLEAN) {
    kiv::copyBounded(*contents, sizeof *contents, "1");
  } else if (engineType == LL_DATE) {
    // DATE(name) can be parsed only once the engine knows the name, so it is first defined with a
    // readable date. The caller defines it again with the evaluated text and the real type. If
    // parsing or evaluation fails, contents stays as it was passed in.
    DefineVarField(asField, name, "01.01.2000", 0);
    std::string text = std::string("DATE(") + name + ")";
    if (HLLEXPR e = LlExprParseA(job, text.c_str(), asField)) {
      char value[20];
      if (LlExprEvaluate(job, e, value, sizeof value) == 0) kiv::copyBounded(*contents, sizeof *contents, value);
      LlExprFree(job, e);
    }
  } else if (engineType == LL_NUMERIC) {
    std::snprintf(*contents, sizeof *contents, "%d", nextNumber++);
  } else {
    kiv::copyBounded(*contents, sizeof *contents, std::string(kiv::utf8Head(name, 49)));
  }
  return engineType;
}

// Offers the groupings of one list column under names built from its index. Index 3 with two
// digits gives 3_2_M with a page break and 3_2_O without.
void VarInfo::defineGroupings(const char* name, int d, const VAR_INFO& column) {
  LlDefineSortOrderA(job, name, name);
  char group[40], title[60];
  auto pair = [&](const char* suffix, const char* titleText) {
    std::snprintf(group, sizeof group, "%d_%s_M", d, suffix);
    std::snprintf(title, sizeof title, "%s (mit Seitenumbruch)", titleText);
    LlDefineGroupingA(job, name, group, title);
    std::snprintf(group, sizeof group, "%d_%s_O", d, suffix);
    std::snprintf(title, sizeof title, "%s (ohne Seitenumbruch)", titleText);
    LlDefineGroupingA(job, name, group, title);
  };
  std::snprintf(group, sizeof group, "Keine_%d", d);
  LlDefineGroupingA(job, name, group, "Keine Gruppierung");
  int digits = 0;
  // The digits are those of the largest value: 255 has 3, 32767 has 5 and 2147483647 has 10. A
  // 4-byte column thus gets 20 groupings besides the one for no grouping.
  if (column.type == SQL_INTEGER || column.type == SQL_SMALLINT)
    digits = column.size == 1 ? 3 : column.size == 2 ? 5 : column.size == 4 ? 10 : 0;
  if (column.type == SQL_VARCHAR) digits = column.size;
  for (int k = 1; k <= digits; ++k) {
    char n[12], t[40];
    std::snprintf(n, sizeof n, "%d", k);
    std::snprintf(t, sizeof t, "%d Stellen", k);
    pair(n, t);
  }
  if (column.type == SQL_DATE || column.type == SQL_TIMESTAMP) {
    pair("Tag", "Tag");
    pair("Monat", "Monat");
    pair("Jahr", "Jahr");
  }
}

// Puts the long texts behind the other columns, which keep their order, so that they end the
// select list VarSet builds from vars. With two or more of them the person is asked, and any
// answer but Yes stops the definition.
bool VarInfo::moveLongTexts() {
  std::stable_partition(vars, vars + definedCount, [](const VAR_INFO& v) { return v.type != SQL_LONGVARCHAR; });
  std::string names;
  int count = 0;
  for (int i = 0; i < definedCount; ++i) {
    if (vars[i].type != SQL_LONGVARCHAR) continue;
    names += (count++ ? ", " : "") + std::string(tables.MakeFieldName(&vars[i]));
  }
  if (count < 2) return true;
  std::string text = "!ynWARNING: more than 1 long text fields are used (%d: " + names + ").\n\nContinue yet?";
  return Qlb_ModMsg(text.c_str(), count) == QLB_RESP_YES;
}

bool VarInfo::DefineAllVarsAndFields(QlbStat& stat) {
  if (job < 0) {
    Qlb_ModMsg("Internal Error: invalid job handle (%d)", job);
    return false;
  }
  stat.SetText("Variablen für die Daten-\ntabellenverknüpfung werden definiert...");
  std::vector<VAR_INFO> read;
  read.reserve(kMaxRead);
  definedCount = varSumCount = 0;
  // The zeroed array also ends the column list: BuildSelect stops at the first empty name, and the
  // 256th entry stays empty even when 255 columns are defined.
  std::memset(vars, 0, sizeof vars);
  for (auto& p : patterns_) p.clear();
  SetNumColSums();
  if (!GetDBFieldInfos(read)) return false;
  if (printMode && !dataSet) {
    dataSet = new (std::nothrow) VarSet(&tables, nullptr);
    if (!dataSet) {
      Qlb_ModMsg("RecordSet konnte nicht kreiert werden!");
      return false;
    }
    dataSet->m_pDatabase = Qlb_AppGetConnect();
  }
  // These calls empty the engine's lists, so they must precede the first definition, including the
  // trial one for dates.
  if (HandleError(LlDefineVariableStart(job)) || HandleError(LlDefineFieldStart(job))) return false;
  if (IsJobList() && HandleError(LlDefineSortOrderStart(job))) return false;
  int kept = 0;
  std::string lastTable, lastColumn;
  for (const VAR_INFO& column : read) {
    if (excluded(column)) continue;
    ++kept;
    // Columns beyond the limit are still counted, but not defined. With 260 kept, 255 are defined
    // and the message names the 256th, the first without a place.
    if (definedCount >= kMaxDefined) {
      if (lastColumn.empty()) {
        lastTable = tables.tableName[column.table];
        lastColumn = column.name;
      }
      continue;
    }
    int d = definedCount++;
    vars[d] = column;
    char name[TableInfo::kFieldNameSize];
    tables.MakeFieldName(&name, column.table, column.name);
    char contents[50] = {};
    long type = GetContentsAndType(name, column.type, &contents, false);
    // In a form the columns of the second table are fields and not variables. The numeric ones add
    // a Summe_ variable, and varSumCount counts these for the allocation below.
    bool secondOfForm = IsJobForm() && column.table == 1;
    if (!secondOfForm && !DefineVariable(name, contents, type)) return false;
    if (!DefineField(name, contents, type)) return false;
    if (secondOfForm && isNumeric(column.type)) {
      if (!DefineVariable((std::string("Summe_") + column.name).c_str(), "", LL_NUMERIC)) return false;
      ++varSumCount;
    }
    if (IsJobList() && column.table == 0) defineGroupings(name, d, column);
  }
  if (kept > kMaxDefined) {
    if (Qlb_ModMsg("!okcInternal Error: actual number of fields %d exceeds the maximum number of %d.\n\nLast Table "
                   "Name = '%s'\n\nLast Field Name = '%s'\n\nTotal number of Variables = %d",
                   kept, kMaxDefined, lastTable.c_str(), lastColumn.c_str(), static_cast<int>(read.size())) !=
        QLB_RESP_OK)
      return false;
  } else if (Qlb_KeyState() == 7) {
    if (Qlb_ModMsg("iNumber of (filtered) Variables\t= %d\nTotal number of Variables\t\t= %d\n\nMaximum "
                   "number\t\t\t\t\t= %d",
                   kept, static_cast<int>(read.size()), kMaxDefined) != QLB_RESP_OK)
      return false;
  }
  // This must run before the sums are filled in, because it moves entries in vars and the sums
  // hold indexes into it.
  if (printMode && !moveLongTexts()) return false;
  if (!AllocSumInfos()) return false;
  // Only a form's second-table columns have variable sums.
  int filled = 0;
  // The test matches the one that raised varSumCount, so the entries fill up exactly. With numeric
  // second-table columns at 6 and 8, sums 0 and 1 get the indexes 6 and 8.
  for (int i = 0; i < definedCount && filled < varSumCount; ++i) {
    if (vars[i].table != 1 || !isNumeric(vars[i].type)) continue;
    std::snprintf(sums[filled].name, sizeof sums[filled].name, "Summe_%s", vars[i].name);
    sums[filled].index = i;
    ++filled;
  }
  // The column sums lie in blocks of 15: total, page, group. Counted from here, Summe_Spalte01 is
  // entry 0, Seitensumme_Spalte01 entry 15 and Gruppensumme_Spalte01 entry 30.
  SUM_INFO* column = FirstColSumInfo();
  const char* kinds[] = {"Summe_Spalte", "Seitensumme_Spalte", "Gruppensumme_Spalte"};
  int kindsUsed = IsJobList() ? 3 : IsJobForm() ? 1 : 0;
  for (int k = 0; k < kindsUsed; ++k)
    for (int i = 1; i <= kColumnSums; ++i) {
      char name[44];
      std::snprintf(name, sizeof name, "%s%02d", kinds[k], i);
      if (!DefineVariable(name, "", LL_NUMERIC) || !DefineField(name, "", LL_NUMERIC)) return false;
      std::snprintf(column->name, sizeof column->name, "%s", name);
      column->index = -1;
      ++column;
    }
  for (const char* counter : {"AnzahlSätzeSeite", "AnzahlSätzeGruppe", "AnzahlSätze"})
    if (!DefineVariable(counter, "1", LL_NUMERIC)) return false;
  for (const CString& expression : sort)
    if (!expression.IsEmpty() && HandleError(LlDefineSortOrderA(job, expression, expression))) return false;
  return true;
}

bool VarInfo::DefineCurAndLastPage(int page, bool last) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", page);
  return DefineVariable("SeitenNr", number, LL_NUMERIC) && DefineVariable("LetzteSeite", last ? "1" : "0", LL_BOOLEAN);
}

// The part before the first dot is cut off and not compared. The table index picks the table, and
// a negative one accepts the first match in any table.
VAR_INFO* VarInfo::VarInfoFromName(const char* name, int table) {
  if (!name) return nullptr;
  const char* dot = std::strchr(name, '.');
  const char* column = dot ? dot + 1 : name;
  for (int i = 0; i < definedCount; ++i)
    if (strcasecmp(vars[i].name, column) == 0 && (table < 0 || vars[i].table == table)) return &vars[i];
  return nullptr;
}

bool VarInfo::ChkSize(VAR_INFO* info, unsigned size, QLB_SQL_TYPE type) {
  if (!info) return false;
  if (size < static_cast<unsigned>(info->size)) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "!Warning: possible loss of data in conversion of variable '%s'\nRequested size is %d, actual size is "
                  "%d",
                  info->name, static_cast<int>(size), static_cast<int>(info->size));
    Qlb__MsgErr("FLVarInf\\VarInfo", 428, text, nullptr, 0);
    return false;
  }
  if (type && type != info->type) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "!Warning: conversion of different types for variable '%s'\nRequested type is %d, actual type is %d",
                  info->name, type, info->type);
    Qlb__MsgErr("FLVarInf\\VarInfo", 437, text, nullptr, 0);
    return false;
  }
  return true;
}

// The value is copied bytewise because VarSet packs the columns without alignment. A null
// descriptor, a failed check or missing data gives 0.
double VarInfo::GetVal(VAR_INFO* info, double& out) {
  out = 0;
  if (ChkSize(info, 8, SQL_DOUBLE) && info->data) std::memcpy(&out, info->data, sizeof out);
  return out;
}

// The check here warns but does not stop the conversion, so a value may be narrowed. The size
// names the target: 1 for bool, 2 for short, 4 for long. A column that is not 1, 2 or 4 bytes wide
// gives 0.
void VarInfo::GetIntVal(VAR_INFO* info, void* out, unsigned size) {
  long value = 0;
  if (info) {
    ChkSize(info, size, 0);
    if (info->data) {
      if (info->size == 1) value = static_cast<unsigned char>(info->data[0]);
      else if (info->size == 2) {
        int16_t v;
        std::memcpy(&v, info->data, 2);
        value = v;
      } else if (info->size == 4) {
        int32_t v;
        std::memcpy(&v, info->data, 4);
        value = v;
      }
    }
  }
  if (size == 1) *static_cast<bool*>(out) = value != 0;
  else if (size == 2) *static_cast<short*>(out) = static_cast<short>(value);
  else if (size == 4) *static_cast<long*>(out) = value;
}

bool VarInfo::GetVal(VAR_INFO* info, bool& out) {
  GetIntVal(info, &out, 1);
  return out;
}

short VarInfo::GetVal(VAR_INFO* info, short& out) {
  GetIntVal(info, &out, 2);
  return out;
}

long VarInfo::GetVal(VAR_INFO* info, long& out) {
  GetIntVal(info, &out, 4);
  return out;
}
