/*
 * Turns one section of a join file into an entry with its title, SQL text, filter, columns and
 * sort expressions. GetInfo is the full path: it reads the [Config] section, builds the
 * extensions, sets the section and lets ReadJoinInfo fill the fields, while a quick ReadJoinInfo
 * stops early with what a selection list needs. Reads go through the current section, separators
 * and token position of the base class, so code that changes one of these must restore it before a
 * later read relies on it. Table names have to be read before the marks %1 to %9 in the SQL can be
 * replaced.
 */
#include "JoinInfo.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Messages.h"
#include "PSel.h"
#include "AppGetConnect.h"
#include "QlbDBInfo.h"
#include "QuelbRtl.h"
#include "StaticHiLo.h"
#include "Utf8.h"

USER_PREFS JoinInfo::prefs{};

namespace {

void copyField(char* out, size_t size, const char* text) { kiv::copyBounded(out, size, text ? text : ""); }

// The cast is needed because isalnum is undefined for negative values, which bytes of non-ASCII
// text can be. The underscore counts as part of a word, so DATE_FROM holds no FROM either.
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The first occurrence of the keyword as a word of its own, without regard
// to case: a column such as ValidFrom holds no FROM.
size_t findWord(const std::string& text, const char* word) {
  size_t n = std::strlen(word);
  for (size_t at = 0; at + n <= text.size(); ++at) {
    if (strncasecmp(text.c_str() + at, word, n) != 0) continue;
    if (at > 0 && wordChar(text[at - 1])) continue;
    if (at + n < text.size() && wordChar(text[at + n])) continue;
    return at;
  }
  return std::string::npos;
}

// Text of blanks alone gives an empty string. Line breaks are not blanks here and stay.
std::string skipBlanks(const std::string& s) {
  size_t first = s.find_first_not_of(" \t");
  return first == std::string::npos ? std::string() : s.substr(first);
}

std::string trimEnd(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

// %1 to %9 stand for the entry's tables; false for a table it does not have.
bool replaceTables(std::string& text, const TableInfo& tables) {
  // Text without a percent sign is left as it is, without the length limit applied at the end.
  if (text.find('%') == std::string::npos) return true;
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // %2 gives index 1 and needs at least two tables. Any other percent sign, as in LIKE 'A%' or
    // %0, is copied unchanged.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      int index = text[i + 1] - '1';
      if (index >= tables.numTables) {
        char why[160];
        std::snprintf(why, sizeof why,
                      "!Interner Fehler: Es wurde Bezug auf eine undefinierte Table genommen (numTables = %d, Index = %d",
                      static_cast<int>(tables.numTables), index);
        Qlb__MsgErr("FLSel\\JoinInfo", 640, why, text.c_str(), 0);
        // The result is built apart from the input, so the caller's text is untouched on failure.
        return false;
      }
      out += tables.tableName[index];
      ++i;
    } else {
      out += text[i];
    }
  }
  text = std::string(kiv::utf8Head(out, 2047));
  return true;
}

}  // namespace

JoinInfo::JoinInfo(const char* joinFile)
    : QlbIni(joinFile, nullptr, kJoinFile), structSize(sizeof(JoinInfo)), procTableSize(kProcTableSize) {
  _init_();
}

// The source is not const because LetMeTakeControl is called on it, and only after everything has
// been copied. Plain assignment leaves the source alone.
JoinInfo::JoinInfo(JoinInfo& other) : QlbIni(other) {
  *this = other;
  other.LetMeTakeControl();
}

// Copies member by member, and the copy constructor relies on it. A new field needs a line here,
// or it is lost whenever an entry is copied, for example between the caller and the dialog in
// FLSelRun.
JoinInfo& JoinInfo::operator=(const JoinInfo& other) {
  if (this == &other) return *this;
  QlbIni::operator=(other);
  tables = other.tables;
  structSize = other.structSize;
  procTableSize = other.procTableSize;
  projectType = other.projectType;
  std::memcpy(file, other.file, sizeof file);
  print = other.print;
  device = other.device;
  std::memcpy(sectionBuffer, other.sectionBuffer, sizeof sectionBuffer);
  std::memcpy(separators, other.separators, sizeof separators);
  joinId = other.joinId;
  requestedGroup = other.requestedGroup;
  group = other.group;
  kind = other.kind;
  numberFrom = other.numberFrom;
  numberTo = other.numberTo;
  year = other.year;
  originals = other.originals;
  enabled = other.enabled;
  std::memcpy(numberColumn, other.numberColumn, sizeof numberColumn);
  std::memcpy(yearColumn, other.yearColumn, sizeof yearColumn);
  std::memcpy(relationColumn, other.relationColumn, sizeof relationColumn);
  std::memcpy(relation, other.relation, sizeof relation);
  std::memcpy(printedColumn, other.printedColumn, sizeof printedColumn);
  std::memcpy(secondColumn, other.secondColumn, sizeof secondColumn);
  std::memcpy(seventhColumn, other.seventhColumn, sizeof seventhColumn);
  std::memcpy(sortColumn, other.sortColumn, sizeof sortColumn);
  std::memcpy(currencyCodeColumn, other.currencyCodeColumn, sizeof currencyCodeColumn);
  std::memcpy(currencyParityColumn, other.currencyParityColumn, sizeof currencyParityColumn);
  std::memcpy(calcInfo, other.calcInfo, sizeof calcInfo);
  searchId = other.searchId;
  switched = other.switched;
  title = other.title;
  plural = other.plural;
  select = other.select;
  filter = other.filter;
  std::memcpy(letters, other.letters, sizeof letters);
  std::memcpy(layoutExt, other.layoutExt, sizeof layoutExt);
  std::memcpy(printerExt, other.printerExt, sizeof printerExt);
  std::memcpy(sketchExt, other.sketchExt, sizeof sketchExt);
  for (int i = 0; i < kSortCount; ++i) sort[i] = other.sort[i];
  currentTable = other.currentTable;
  std::memcpy(reserved1, other.reserved1, sizeof reserved1);
  std::memcpy(reserved2, other.reserved2, sizeof reserved2);
  return *this;
}

JoinInfo::~JoinInfo() = default;

// A size mismatch is reported but does not stop construction. The preferences are static, so each
// new entry sets noRestriction again for the whole process, while a copy count of 1 or more is
// kept.
void JoinInfo::_init_() {
  if (structSize != static_cast<int32_t>(sizeof(JoinInfo)))
    Qlb_ModMsgOk("!'JoinInfo' size is %d - should be %d.\n", structSize, static_cast<int>(sizeof(JoinInfo)));
  if (procTableSize != kProcTableSize)
    Qlb_ModMsgOk("!'JoinInfo' proc table size is %d - should be %d.\n", procTableSize, kProcTableSize);
  if (prefs.copies < 1) prefs.copies = 1;
  prefs.noRestriction = true;
  copyField(separators, sizeof separators, GetSeparators());
}

bool JoinInfo::GetConfig() {
  SetSection("Config");
  char sep[32];
  ReadStr("Separators", GetSeparators(), sep, sizeof sep);
  std::string s = sep;
  // The file spells tab and line feed as a backslash and a letter. The first of each is turned
  // into the real character.
  if (size_t at = s.find("\\t"); at != std::string::npos) s.replace(at, 2, "\t");
  if (size_t at = s.find("\\n"); at != std::string::npos) s.replace(at, 2, "\n");
  SetSeparators(s.c_str());
  // Kept in the entry as well, because several methods switch the separators for a while and this
  // copy is what they go back to.
  copyField(separators, sizeof separators, s.c_str());
  ReadStr("Extensions", "");
  if (!*GetValue()) {
    FLSelInternalError("FLSel\\JoinInfo", 371, "#Interner Fehler: Im Abschnitt [Config] fehlt der Schlüssel Extensions.",
                       GetFile());
    return false;
  }
  // With these separators a form value such as "F 5=RE 7" gives the letter F, then kind 5 with
  // extension RE and search id 7. Further groups of three follow in the same way.
  SetSeparators(" ,=");
  TokenRewind();
  char first[4];
  GetToken(first, sizeof first);
  copyField(letters, sizeof letters, first);
  PSelLetters& t = PSelTables();
  if (projectType == JOBTYPE_FORM) copyField(t.form, sizeof t.form, first);
  else if (projectType == JOBTYPE_LIST) copyField(t.list, sizeof t.list, first);
  else if (projectType == JOBTYPE_LABEL) Qlb_ModMsg(kMsgLabelsNotSupported);
  bool ok = true;
  if (projectType == JOBTYPE_FORM) {
    // The tables are shared, so the kinds of an earlier read are cleared first. Unused places stay
    // zero.
    std::memset(t.kinds, 0, sizeof t.kinds);
    for (int n = 0; n < kPSelMaxKinds; ++n) {
      long k = GetTokenInt(0);
      // A missing number reads as 0 and so ends the list.
      if (k == 0) break;
      char ext[10];
      GetToken(ext, sizeof ext);
      if (!*ext) {
        FLSelInternalError("FLSel\\PSelExt", 105, "#Interner Fehler: Eine Belegart hat keine Erweiterung.", GetFile());
        ok = false;
        break;
      }
      // Kinds stored before a bad one stay in the table; only the result tells the caller that the
      // list is incomplete.
      if (k < 1 || k > 114) {
        FLSelInternalError("FLSel\\PSelExt", 115, "#Interner Fehler: Eine Belegart liegt nicht zwischen 1 und 114.",
                           GetFile());
        ok = false;
        break;
      }
      t.kinds[n].kind = static_cast<QLB_FLP_BELEGART>(k);
      copyField(t.kinds[n].ext, sizeof t.kinds[n].ext, ext);
      t.kinds[n].searchId = static_cast<int32_t>(GetTokenInt(0));
    }
  }
  SetSeparators(separators);
  return ok;
}

// A key whose value names a shared section ("*Name") is read there.
bool JoinInfo::readFromShared(const char* key, char* buffer, unsigned size) {
  std::string own = GetSection();
  ReadStr(key, "", buffer, size);
  if (buffer[0] != '*') return false;
  std::string shared = buffer;
  SetSection(shared.c_str());
  ReadStr(key, "", buffer, size);
  return true;
}

// Can only clear enabled, so the caller sets it to true first. In Prod, positive codes allow and
// negative ones exclude: for product 5, "5,7" and "-7" keep the entry, "7,8" and "-5" disable it.
// The first code that matches decides, and a zero or a word ends the list.
void JoinInfo::applyProductFilter() {
  char value[QlbIni::kValueSize];
  ReadStr("Prod", "", value, sizeof value);
  if (*value) {
    std::string saved = GetSeparators();
    SetSeparators(" ,");
    TokenRewind();
    int product = Qlb_AppVerInfo()->productCode;
    bool restrictive = false, found = false;
    char token[40];
    while (GetToken(token, sizeof token)) {
      long v = std::atol(token);
      if (v == 0) break;
      if (v < 0 && -v == product) {
        enabled = false;
        break;
      }
      if (v > 0) restrictive = true;
      if (v == product) {
        found = true;
        break;
      }
    }
    if (enabled && restrictive && !found) enabled = false;
    SetSeparators(saved.c_str());
  }
  if (!enabled) return;
  // Chk names a file that must be found for the entry to stay enabled.
  ReadStr("Chk", "", value, sizeof value);
  if (*value && !Qlb_LfnFileFind(value)) enabled = false;
}

bool JoinInfo::ReadJoinInfo(bool quick) {
  std::string section = GetSection();
  copyField(sectionBuffer, sizeof sectionBuffer, section.c_str());
  // The section name decides the sort of entry: "12" gives id 12, while a code such as "RE" gives
  // 0 and takes the form branches below.
  joinId = static_cast<int32_t>(std::atol(section.c_str()));
  char value[QlbIni::kValueSize];
  ReadStr("", "", value, sizeof value);
  const char* t = value;
  while (*t == '*' || *t == '=' || *t == ' ' || *t == '\t') ++t;
  title = t;
  if (joinId == 0) {
    // The first character is the layout letter, with an underscore as long as none is known, and
    // up to eight characters of the section follow. Section RE thus gives "_RE". The kind is
    // looked up from this text further down, so it must be ready by then.
    if (!layoutExt[0]) layoutExt[0] = '_';
    std::snprintf(layoutExt + 1, sizeof layoutExt - 1, "%.8s", section.c_str());
  }
  enabled = true;
  if (quick) applyProductFilter();
  if (!quick) {
    bool redirected = readFromShared("Select", value, sizeof value);
    std::string plainSelect = value;
    std::string key = "Select";
    if (CDatabase* db = Qlb_AppGetConnect()) {
      char dbms[40] = {};
      if (QlbDB_SQLGetInfo(dbms, sizeof dbms, 17, db->m_hdbc)) key += std::string("_") + dbms;
    }
    std::string text = plainSelect;
    // A Select key with the database system's name appended wins over the plain one if it has a
    // value. It is looked up before the section is set back, so a redirected Select finds its
    // variants in the shared section.
    if (key != "Select") {
      ReadStr(key.c_str(), "", value, sizeof value);
      if (*value) text = std::string(kiv::utf8Head(std::string("!") + value, 1023));
    }
    filter = GetFilterExpression(text.c_str());
    // The table lines belong to the entry's own section, so it must be current again before
    // GetFromExpression reads them.
    if (redirected) SetSection(section.c_str());
    CString from(text.c_str());
    if (!GetFromExpression(from)) return false;
    select = from;
    // The filter names the tables as the FROM text does.
    std::string f = filter.str();
    // Possible only now, because GetFromExpression has just filled the table names.
    if (!replaceTables(f, tables)) return false;
    filter = f.c_str();
  }
  if (joinId != 0) {
    group = static_cast<int32_t>(ReadInt("Group", 0));
    if (quick) return true;
  } else {
    kind = PSelKindOfCode(layoutExt);
    bool redirected = readFromShared("Info", value, sizeof value);
    TokenRewind();
    long flag = GetTokenInt(1);
    // The flag can disable an entry but cannot bring back one that the product filter has ruled
    // out.
    if (enabled) enabled = flag != 0;
    if (quick) {
      if (redirected) SetSection(section.c_str());
      return true;
    }
    // The columns are taken by position, so the order of these calls is the order in the Info
    // value. The seventh falls back to the number column, which must be read before it.
    GetToken(numberColumn, sizeof numberColumn);
    GetToken(yearColumn, sizeof yearColumn);
    GetToken(relationColumn, sizeof relationColumn);
    GetToken(printedColumn, sizeof printedColumn);
    GetToken(secondColumn, sizeof secondColumn);
    GetToken(seventhColumn, sizeof seventhColumn, numberColumn);
    // Relation, Sort and the following keys come from the entry's own section again.
    if (redirected) SetSection(section.c_str());
    ReadStr("Relation", "", relation, sizeof relation);
    filter = "";
    ReadStr("Sort", "", sortColumn, sizeof sortColumn);
    plural = ReadStr("Plural", "", value, sizeof value);
    searchId = PSelSearchIdOfKind(kind);
    ReadStr("CalcInfo", "", calcInfo, sizeof calcInfo);
    // Cleared so that an entry without CalcInfo keeps no columns from an earlier read.
    currencyCodeColumn[0] = currencyParityColumn[0] = '\0';
    if (calcInfo[0]) {
      // CalcInfo names another section, whose Fields value gives the code column and then the
      // parity column.
      SetSection(calcInfo);
      ReadStr("Fields", "");
      TokenRewind();
      GetToken(currencyCodeColumn, sizeof currencyCodeColumn);
      GetToken(currencyParityColumn, sizeof currencyParityColumn);
      SetSection(section.c_str());
    }
    // Only a warning: the result is not used and the entry loads all the same.
    CheckCalcInfo(true);
  }
  for (int i = 0; i < kSortCount; ++i) sort[i] = ReadStr("Sort", "", value, sizeof value, i + 1);
  // The count served the replacement above. Until the table lines are read again, a mark such as
  // %1 counts as undefined.
  tables.numTables = 0;
  return true;
}

// Index 0 reads the first numbered Sort key and 19 the last. An empty expression returns false,
// which can end a caller's loop.
bool JoinInfo::ReadSortStr(CString& out, int i) {
  if (i >= kSortCount) {
    FLSelInternalError("FLSel\\JoinInfo", 420, "#Interner Fehler: Es gibt höchstens 20 Sortierungen.");
    return false;
  }
  char value[QlbIni::kValueSize];
  out = ReadStr("Sort", "", value, sizeof value, i + 1);
  return !out.IsEmpty();
}

bool JoinInfo::GetInfo(int id, QLB_FLP_BELEGART k) {
  if (!GetConfig()) return false;
  // A zero id or kind means keep the present one. A new id takes precedence, and the kind is then
  // not compared.
  if (id && id != joinId) {
    joinId = id;
    switched = true;
  } else if (k && k != kind) {
    kind = k;
    switched = true;
  }
  // Must come before the section is set, since a form finds its section name in the layout
  // extension: "FRE" leads to section RE. An entry with an id uses that number as its section.
  if (!PSelMakeExtensions(projectType, joinId, kind, layoutExt, printerExt, sketchExt)) return false;
  char name[12];
  if (joinId) std::snprintf(name, sizeof name, "%d", static_cast<int>(joinId));
  else copyField(name, 10, layoutExt[0] ? layoutExt + 1 : "");
  if (!SetSection(name)) return false;
  bool ok = ReadJoinInfo(false);
  // The file belonged to the former entry. The switched mark stays set until FLSelChain has used
  // it.
  if (switched) file[0] = '\0';
  return ok;
}

bool JoinInfo::GetJoinInfoAndExtensions(QlbStat& stat, int id, QLB_FLP_BELEGART k) {
  stat.SetText("Ermittle Datenbankinformationen\nund Dateierweiterungen...");
  return GetInfo(id, k);
}

bool JoinInfo::GetVarNameBegin(bool resetTables) {
  currentTable = -1;
  if (resetTables) tables.numTables = 0;
  return true;
}

// Works in two steps. A table index of 0 to 7 opens that table's line and reads its first tokens;
// a negative index then takes the next column from the same line until false is returned. No other
// read may come between the two, because they share the token position.
bool JoinInfo::GetVarName(char (*name)[21], int table, bool withTable) {
  if (table >= 0) {
    if (table >= 8) return false;
    char line[QlbIni::kValueSize];
    ReadStr("Table", "", line, sizeof line, table + 1);
    if (!*line) return false;
    // Other methods may have left different separators behind.
    SetSeparators(separators);
    TokenRewind();
    currentTable = table;
    if (withTable) {
      // Opening index 2 raises the count to 3; opening a lower one later does not reduce it.
      if (tables.numTables < table + 1) tables.numTables = table + 1;
      char tableName[TableInfo::kNameSize];
      GetToken(tableName, sizeof tableName);
      if (!*tableName) {
        FLSelInternalError("FLSel\\JoinInfo", 540, "#Interner Fehler: Eine Tabellenzeile nennt keine Tabelle.", line);
        return false;
      }
      copyField(tables.tableName[table], TableInfo::kNameSize, tableName);
      // A line without a column stands for all columns.
      if (name) GetToken(*name, sizeof *name, "*");
    } else {
      if (!name) {
        FLSelInternalError("FLSel\\JoinInfo", 552, "#Interner Fehler: kein Puffer für den Spaltennamen.");
        return false;
      }
      GetToken(*name, sizeof *name, "*");
    }
    return true;
  }
  if (!name) {
    FLSelInternalError("FLSel\\JoinInfo", 560, "#Interner Fehler: kein Puffer für den Spaltennamen.");
    return false;
  }
  // Here the default is empty, so the end of the line gives false instead of a star.
  GetToken(*name, sizeof *name, "");
  if ((*name)[0] == '\\') {
    Qlb_ModMsg("#Internal Error: Line continuation is no longer supported.");
    (*name)[0] = '\0';
  }
  return (*name)[0] != '\0';
}

const char* JoinInfo::GetFilterExpression(const char* sql) {
  // The result points into this one buffer and holds only until the next call, so callers copy it
  // at once. Null or text without WHERE gives an empty string.
  static std::string out;
  std::string text = sql ? sql : "";
  size_t at = findWord(text, "WHERE");
  out = at == std::string::npos ? std::string() : skipBlanks(text.substr(at + 5));
  return out.c_str();
}

// Cuts the text to what lies between FROM and WHERE: "SELECT * FROM %1 WHERE x=1" becomes the name
// of the first table. It also refills the table names, which ReadJoinInfo then uses for the
// filter. On false the caller's text is unchanged.
bool JoinInfo::GetFromExpression(CString& sql) {
  std::string text = sql.str();
  if (size_t at = findWord(text, "FROM"); at != std::string::npos) text = skipBlanks(text.substr(at + 4));
  if (size_t at = findWord(text, "WHERE"); at != std::string::npos) text.erase(at);
  text = trimEnd(text);
  GetVarNameBegin(true);
  // The loop does its work in the condition and stops at the first empty table line or after eight
  // tables.
  for (int n = 0; GetVarName(nullptr, n, true); ++n) {
  }
  if (!replaceTables(text, tables)) return false;
  sql = text.c_str();
  return true;
}

bool JoinInfo::CheckCalcInfo(bool warningOnly) {
  bool section = calcInfo[0] != '\0', code = currencyCodeColumn[0] != '\0', parity = currencyParityColumn[0] != '\0';
  // Section, code and parity must be all given or all empty. A warning also returns false, so it
  // is up to the caller whether that matters.
  if (section == code && code == parity) return true;
  char mark = warningOnly ? '!' : '#';
  const char* warning = warningOnly ? " (Warnung)" : "";
  char text[300], detail[300];
  if (section) {
    std::snprintf(text, sizeof text,
                  "%cInterner Fehler%s:\n\nEin Währungsinfo wurde definiert, aber eine der Feldangaben für Code oder "
                  "Parität fehlt.",
                  mark, warning);
    std::snprintf(detail, sizeof detail, " Section  = '%s'\n CalcInfo = '%s'", sectionBuffer, calcInfo);
  } else {
    std::snprintf(text, sizeof text,
                  "%cInterner Fehler%s:\n\nEin Währungsinfo wurde nicht definiert, aber eine der Feldangaben für Code "
                  "oder Parität wurde angegeben.",
                  mark, warning);
    std::snprintf(detail, sizeof detail, " Section = '%s'\n Währungscode = '%s'\n Währungsparität = '%s'", sectionBuffer,
                  currencyCodeColumn, currencyParityColumn);
  }
  Qlb__MsgErr("FLSel\\JoinInfo", 684, text, detail, 0);
  return false;
}
