// The company record the projects show as Firma.*: one row of Firmendaten,
// read into one buffer.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AppGetConnect.h"
#include "QlbDBRecSet.h"
#include "ReportEngine.h"
#include "VarInfo.h"

namespace {

struct Column {
  const char* name;
  int size;  // text: with the terminator
};

// The order matters: entry 0 is bound and read as a number, the others as text. Sizes also fix
// where each value lies in the row buffer, so Nr starts at 0, UStId at 4 and Name1 at 25.
constexpr Column columns[] = {
    {"Nr", 4},          {"UStId", 21},     {"Name1", 61},     {"Name2", 61},      {"Name3", 61},
    {"Name4", 61},      {"HandelsregisterNr", 31}, {"Geschaeftsleitung", 61}, {"Strasse", 31},
    {"Land", 31},       {"LandKurz", 5},   {"Bundesland", 31}, {"Postfach", 17},  {"PLZ", 11},
    {"Ort", 31},        {"Vorwahl", 21},   {"Telefon1", 31},  {"Telefon2", 31},   {"Telefax", 31},
    {"EMail", 61},      {"Internet", 31},
};
constexpr int kColumns = sizeof columns / sizeof columns[0];

class L_FirmaSet : public QlbDBRecSet {
 public:
  explicit L_FirmaSet(CDatabase* db) : QlbDBRecSet(db) {
    // The buffer is sized and zeroed once, before binding, because the bound columns keep pointers
    // into it. It must not be resized afterwards.
    size_t total = 0;
    for (const Column& c : columns) total += static_cast<size_t>(c.size);
    row.assign(total, '\0');
    m_nFields = kColumns;
    SetRowsetSize(1);
  }
  CString GetDefaultSQL() override { return "Firmendaten"; }
  void DoBulkFieldExchange(CFieldExchange* pFX) override {
    size_t at = 0;
    for (int i = 0; i < kColumns; ++i) {
      bool number = i == 0;
      // A text's length leaves out its terminator, while the buffer size passed below includes it.
      lengths[i] = number ? columns[i].size : columns[i].size - 1;
      pFX->Default((std::string("[") + columns[i].name + "]").c_str(), row.data() + at, &lengths[i],
                   number ? SQL_C_SLONG : SQL_C_CHAR, static_cast<UINT>(columns[i].size), 0);
      at += static_cast<size_t>(columns[i].size);
    }
  }
  // Adds up the same sizes as the binding loop, so the two must stay in step.
  const char* at(int column) const {
    size_t offset = 0;
    for (int i = 0; i < column; ++i) offset += static_cast<size_t>(columns[i].size);
    return row.data() + offset;
  }
  std::vector<char> row;
  LONG lengths[kColumns] = {};
};

}  // namespace

// The variables are defined even when the set can't be opened: the zeroed row then gives "0" and
// empty texts, and projects still find the Firma names. The return value tells whether the set was
// opened.
bool VarInfo::DefineCompanyVars() {
  L_FirmaSet set(Qlb_AppGetConnect());
  bool opened = set.Open(AFX_DB_USE_DEFAULT_TYPE, "Firmendaten",
                         CRecordset::readOnly | CRecordset::useMultiRowFetch | CRecordset::userAllocMultiRowBuffers) !=
                FALSE;
  for (int i = 0; i < kColumns; ++i) {
    std::string name = std::string("Firma.") + columns[i].name;
    if (i == 0) {
      int32_t nr = 0;
      // The number lies in a character buffer, so its bytes are copied instead of being read
      // through a cast pointer.
      std::memcpy(&nr, set.at(0), sizeof nr);
      char text[16];
      std::snprintf(text, sizeof text, "%d", static_cast<int>(nr));
      DefineVariable(name.c_str(), text, LL_NUMERIC);
    } else {
      // The length is bounded by the column size, so a text that fills its space without a
      // terminator does not run into the next column.
      std::string value(set.at(i), strnlen(set.at(i), static_cast<size_t>(columns[i].size)));
      DefineVariable(name.c_str(), value.c_str(), LL_TEXT);
    }
  }
  if (opened) set.Close();
  return opened;
}
