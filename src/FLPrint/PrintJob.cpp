/*
 * Carries a print from the handed entry to the finished report; list and form supply the steps in
 * which they differ. Run starts the engine's print, lets Prepare change sort or device, opens the
 * record set and calls PrintCopy once per copy. Column values go from the row buffers in vars
 * through defineColumn to the engine, while sums and counters are kept here and handed over
 * separately. Page changes, fetching and currency conversion are shared by both kinds of print.
 */
#include "PrintJob.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "AppGetConnect.h"
#include "FLSel.h"
#include "Messages.h"
#include "QlbDBCountSet.h"
#include "QlbDBInfo.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "ReportEngine.h"
#include "StaticHiLo.h"
#include "Utf8.h"

namespace {

// One value for the whole module, set by the constructor; numberText takes its decimals from it.
int moneyDecimals = 2;
const char* const kTrue = "T";
const char* const kFalse = "F";

// The count of the entry's rows, with the driver translating escape clauses.
class CountSet : public QlbDBCountSet {
 public:
  CountSet(const char* sql, const char* filter) : QlbDBCountSet(Qlb_AppGetConnect(), sql, "*", filter) {}
  void OnSetOptions(HSTMT hstmt) override {
    QlbDBCountSet::OnSetOptions(hstmt);
    QlbDB_EscapeScanOn(hstmt);
  }
};

// The rest of a line after ",Text=" without the quotes around the expression.
std::string textOf(const std::string& line) {
  // A line ending in ,Text="abc" gives abc. Without the mark, or with fewer than two characters
  // after it, the result is empty.
  size_t at = line.find(",Text=");
  if (at == std::string::npos) return {};
  std::string text = line.substr(at + 6);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.size() < 2) return {};
  return text.substr(1, text.size() - 2);
}

bool isText(QLB_SQL_TYPE t) { return t == SQL_VARCHAR || t == SQL_LONGVARCHAR; }

// A single byte is read without sign, two and four bytes with it. Null data and other sizes give
// 0. The copy avoids reading from an address that is not aligned for the type.
long intValue(const VAR_INFO& v) {
  if (!v.data) return 0;
  if (v.size == 1) return static_cast<unsigned char>(v.data[0]);
  if (v.size == 2) {
    int16_t x;
    std::memcpy(&x, v.data, 2);
    return x;
  }
  if (v.size == 4) {
    int32_t x;
    std::memcpy(&x, v.data, 4);
    return x;
  }
  return 0;
}

}  // namespace

PrintJob::PrintJob(JoinInfo& entry, HWND parentWindow) : VarInfo(entry, true), stat(nullptr, true, 0) {
  // The parent set for the selection comes first, then the window handed over, then the active
  // one.
  parent = FLSelGetParent();
  if (!parent) parent = parentWindow ? parentWindow : Qlb_WinGetActive();
  moneyDecimals = Qlb_SysInfo(-2)->moneyDecimals;
}

PrintJob::~PrintJob() {
  // The preview's files are deleted while the engine job is still at hand, that is, before
  // LL::Close.
  if (LL::device == QLB_FLP_DEVICE_PREVIEW) LlPreviewDeleteFilesA(job, projectFile, previewFolder);
  LL::Close();
  FreeSumInfos();
  stat.End();
  // success is set at the very end of Run, so a print that stopped anywhere before reports 0.
  Qlb_AppModSetResult(success ? 1 : 0);
}

// Every failing step leaves at once and the destructor cleans up. The order matters: columns and
// sums must be known to the engine before the print starts, and Prepare must run before the record
// set is opened, as it may set the sort order.
bool PrintJob::Run() {
  stat.Begin(0, "");
  stat.EnableCancel(false);
  if (!GetJoinInfoAndExtensions(stat, joinId, kind)) return false;
  // The device asked for now wins over the preferred one, and the printer is taken if neither is
  // set.
  QLB_FLP_DEVICE wanted = JoinInfo::device ? JoinInfo::device : prefs.device ? prefs.device : QLB_FLP_DEVICE_PRINTER;
  if (!LL::Open(stat, parent, projectType, wanted, layoutExt, printerExt, sketchExt, false)) return false;
  kiv::copyBounded(projectFile, sizeof projectFile, file);
  if (!readLongTextExpression()) return false;
  if (!DefineAllVarsAndFields(stat) || !DefineCompanyVars() || !DefineCurAndLastPage(0, false)) return false;
  stat.SetText("Starte Druckjob...");
  if (!StartPrint() || !Prepare() || !dataSet) return false;
  if (!dataSet->Open(vars, definedCount, sums, select, filter)) {
    Qlb_ModMsg(kMsgCountFailed, dataSet->LastError().c_str());
    return false;
  }
  if (!BeforeCopies()) return false;
  // Read after BeforeCopies, which may still change the number. A value of 0 or less prints one
  // copy.
  int n = copies > 0 ? copies : 1;
  for (int copy = 1; copy <= n; ++copy) {
    // The finished copy gets its final sums before its print is closed, and the next copy is a
    // print of its own.
    if (copy > 1 && (!DefineSums() || (PrintEnd(), !StartPrint()))) return false;
    // Counters and sums start again, or the second copy would go on from the totals of the first.
    counters[kAll].count = counters[kGroup].count = 0;
    if (!UpdateSums(true, 3) || !PrintCopy(copy)) return false;
  }
  if (!DefineSums()) return false;
  PrintEnd();
  // The preview can be shown once PrintEnd has completed it, and before the destructor deletes its
  // files.
  if (LL::device == QLB_FLP_DEVICE_PREVIEW && HandleError(LlPreviewDisplayA(job, projectFile, previewFolder, parent)))
    return false;
  success = true;
  return true;
}

bool PrintJob::StartPrint() {
  // Which names the project uses is asked again after each start, so the old answers are dropped
  // first.
  columnsScanned = sumsScanned = countersScanned = false;
  if (!PrintStart(projectFile)) return false;
  scanColumns();
  scanSums();
  scanCounters();
  return true;
}

void PrintJob::scanColumns() {
  for (int i = 0; i < definedCount && vars[i].name[0]; ++i) {
    const char* name = tables.MakeFieldName(&vars[i]);
    // Bit 1 means used as field and bit 2 used as variable. Bit 4 marks columns for currency
    // conversion and must survive this scan.
    vars[i].usage &= ~3;
    if (PrintIsVariableUsed(name)) vars[i].usage |= 2;
    if (PrintIsFieldUsed(name)) vars[i].usage |= 1;
  }
  columnsScanned = true;
}

void PrintJob::scanSums() {
  for (SUM_INFO* s = sums; s && s->name[0]; ++s) {
    s->usedAsVariable = PrintIsVariableUsed(s->name);
    s->usedAsField = PrintIsFieldUsed(s->name);
  }
  sumsScanned = true;
}

void PrintJob::scanCounters() {
  for (COUNT_INFO& c : counters) c.used = PrintIsVariableUsed(c.name);
  countersScanned = true;
}

bool PrintJob::readLongTextExpression() {
  FILE* in = Qlb_FileOpenMsg(projectFile, "r");
  if (!in) return false;
  char line[512];
  bool columns = false;
  while (Qlb_FileReadLine(in, line, sizeof line) > 0) {
    std::string text = line;
    if (!columns) {
      columns = text.rfind(" [Columns]", 0) == 0;
      continue;
    }
    size_t at = text.find(",Text=");
    // The first column whose expression itself contains Text is taken as the one with the long
    // text; the search starts behind the mark, so that the mark's own Text does not match.
    // defineColumn later measures this expression.
    if (at != std::string::npos && text.find("Text", at + 6) != std::string::npos) {
      kiv::copyBounded(longTextExpression, sizeof longTextExpression, textOf(text));
      break;
    }
  }
  Qlb_FileClose(in);
  return true;
}

// Finds the n-th line after the line that opens with a brace, counting from 1, and gives its
// expression. If there is none, out stays empty and the result is still true; false means the file
// could not be opened.
bool PrintJob::columnText(int n, char* out, unsigned size) {
  out[0] = '\0';
  FILE* in = Qlb_FileOpenMsg(projectFile, "r");
  if (!in) return false;
  char line[512];
  bool columns = false;
  int counter = 0;
  while (Qlb_FileReadLine(in, line, sizeof line) > 0) {
    std::string text = line;
    if (!columns) {
      columns = text.rfind(" [Columns]", 0) == 0;
      continue;
    }
    if (text.rfind("  {", 0) == 0) counter = 0;
    else ++counter;
    if (counter == n) {
      kiv::copyBounded(out, size, textOf(text));
      break;
    }
  }
  Qlb_FileClose(in);
  return true;
}

// Counts with the filter handed over, or with the entry's own if that is null or empty. A negative
// count is a database error and gives false. Zero shows the message that nothing was printed but
// returns true, so callers must look at count as well.
bool PrintJob::CountRecords(long number, const char* countFilter, long* count) {
  if (stat.IsOpen()) stat.SetText("Ermittle Anzahl der auszugebenden Sätze...");
  CString sql;
  dataSet->BuildSelect(sql, select, true);
  CountSet set(sql, countFilter && *countFilter ? countFilter : filter.c_str());
  long n = set.GetNumRecords();
  if (n < 0) Qlb_ModMsg(kMsgCountFailed, set.LastError().c_str());
  total = static_cast<int>(n);
  bool result = true;
  if (n > 0) result = PrintPrepare(static_cast<int>(n), number);
  else if (n == 0) NothingPrinted();
  stat.End();
  if (count) *count = n;
  return result && n >= 0;
}

void PrintJob::NothingPrinted() {
  if (IsJobForm())
    Qlb_ModMsg(kMsgNoDocuments, plural.c_str(), static_cast<int32_t>(numberFrom), static_cast<int32_t>(numberTo),
               plural.c_str());
  else
    Qlb_ModMsg(kMsgNothingToPrint);
}

// Starts a page. Variables and sums go to the engine before LlPrint, and the page's sums and
// counter are cleared after it; cleared earlier, the values of the page just filled would be lost.
bool PrintJob::NewPage(int& page) {
  ++page;
  if (!DefineCurAndLastPage(page, false) || !DefineVariables() || !DefineSums()) return false;
  if (HandleError(LlPrint(job)) || !UpdateSums(true, 1)) return false;
  counters[kPage].count = 0;
  return true;
}

PrintJob::Fields PrintJob::PrintFields(int& page) {
  int printed = LlPrintFields(job);
  // The record did not fit. A new page is begun, and Again tells the caller to print the same
  // record once more without fetching.
  if (printed == LL_WRN_REPEAT_DATA) return NewPage(page) ? Fields::Again : Fields::Failed;
  return HandleError(printed) ? Fields::Failed : Fields::Printed;
}

bool PrintJob::DefineVariables() { return define(false); }
bool PrintJob::DefineFields() { return define(true); }

// The engine gets numbers with a decimal point and nothing behind them: a text such as "1234,50
// EUR" becomes "1234.50".
std::string PrintJob::numberText(double value) const {
  char text[50];
  Qlb_FloatToStr(text, sizeof text, value, moneyDecimals, true);
  std::string t = text;
  if (size_t blank = t.find(' '); blank != std::string::npos) t.erase(blank);
  if (size_t comma = t.find(','); comma != std::string::npos) t[comma] = '.';
  return t;
}

bool PrintJob::define(bool asField) {
  if (!columnsScanned) scanColumns();
  if (!IsJobForm() && !IsJobList()) {
    Qlb__InternalError(true, 9, "FLPrint\\Print", 1029);
    return false;
  }
  bool continuation = false;
  // The columns run from last to first, and the order counts: once a long text continues, the
  // columns still to come are printed empty, while those behind it in vars already have their
  // values.
  for (int i = definedCount - 1; i >= 0; --i) {
    VAR_INFO& v = vars[i];
    // Bits 1 and 2 choose the columns. A list's field pass also takes those used as variables, a
    // form's takes fields alone.
    bool wanted = asField ? (IsJobList() ? (v.usage & 3) != 0 : (v.usage & 1) != 0) : (v.usage & 2) != 0;
    if (wanted && !defineColumn(v, asField, continuation)) return false;
  }
  return true;
}

// Turns one column into the text and type the engine expects and defines it under its table and
// field name. Types not handled here are skipped without an error.
bool PrintJob::defineColumn(VAR_INFO& v, bool asField, bool& continuation) {
  char name[TableInfo::kFieldNameSize];
  tables.MakeFieldName(&name, v.table, v.name);
  std::memset(valueBuffer, 0, sizeof valueBuffer);
  long type = 0;
  // While a long text goes on, the rest of its line prints empty, numbers too;
  // a form's head stays, for the totals its last page shows.
  bool formHead = IsJobForm() && v.table == 0;
  if (continuation && !formHead) return DefineVarField(asField, name, "", IsJobForm() ? LL_TEXT : LL::GetType(v.type));
  switch (v.type) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
      type = LL_NUMERIC;
      if (v.size != 1 && v.size != 2 && v.size != 4) Qlb__InternalError(true, 5, "FLPrint\\Print", 1848);
      std::snprintf(valueBuffer, sizeof valueBuffer, "%ld", intValue(v));
      break;
    case SQL_DOUBLE: {
      type = LL_NUMERIC;
      double d = 0;
      if (v.size != 8) Qlb__InternalError(true, 4, "FLPrint\\Print", 1815);
      else std::memcpy(&d, v.data, sizeof d);
      kiv::copyBounded(valueBuffer, sizeof valueBuffer, numberText(d));
      break;
    }
    case SQL_DATE:
    case SQL_TIMESTAMP: {
      type = LL_DATE;
      int year = 0, month = 0, day = 0;
      if (v.type == SQL_TIMESTAMP && v.size != 16) {
        Qlb__InternalError(true, 6, "FLPrint\\Print", 1794);
      } else if (v.data) {
        DATE_STRUCT d;
        // A timestamp begins with the same year, month and day as a date, so one copy serves both
        // types.
        std::memcpy(&d, v.data, sizeof d);
        year = d.year;
        month = d.month;
        day = d.day;
      }
      char text[20] = {};
      if (year) Qlb_SysDateToStr(year, month, day, text, true, true);
      // The date is first defined as plain text, so that the engine's own DATE() can turn it into
      // the engine's date value, which is then defined under the same name. Year 0 gives an empty
      // text.
      if (!DefineVarField(asField, name, text, 0)) return false;
      std::string expression = std::string("DATE(") + name + ")";
      if (HLLEXPR e = LlExprParseA(job, expression.c_str(), asField)) {
        char evaluated[20];
        if (LlExprEvaluate(job, e, evaluated, sizeof evaluated) == 0)
          kiv::copyBounded(valueBuffer, sizeof valueBuffer, evaluated);
        LlExprFree(job, e);
      }
      break;
    }
    case SQL_VARCHAR:
      type = LL_TEXT;
      kiv::copyBounded(valueBuffer, static_cast<size_t>(v.size), v.data ? v.data : "");
      break;
    case SQL_BIT:
      type = LL_BOOLEAN;
      kiv::copyBounded(valueBuffer, sizeof valueBuffer, intValue(v) ? kTrue : kFalse);
      break;
    case SQL_LONGVARCHAR: {
      type = LL_TEXT;
      const char* text = v.data ? v.data : "";
      // A text of blanks is defined as empty and leaves the cursor alone.
      if (std::string(text).find_first_not_of(" ") == std::string::npos) break;
      int printed = LlPrintGetFieldCharsPrintedA(job, "", name);
      size_t length = std::strlen(text);
      // The cursor points into the row buffer. If it is null or lies outside the present text, it
      // belongs to no part of it and goes back to the start.
      if (!longTextCursor || longTextCursor < text || longTextCursor > text + length) longTextCursor = text;
      // Only the field pass moves the cursor; the variable pass of a new page takes it as it stands.
      if (asField && printed <= 0) longTextCursor = text;
      if (printed > 0 && asField) {
        // The field was cut at the end of the page: what the expression adds
        // around it is measured with the field as "T".
        if (!DefineVarField(asField, name, "T", LL_TEXT)) return false;
        std::string result;
        if (HLLEXPR e = LlExprParseA(job, longTextExpression, true)) {
          char evaluated[2301];
          if (LlExprEvaluate(job, e, evaluated, sizeof evaluated) == 0) result = evaluated;
          LlExprFree(job, e);
        } else if (Qlb_ModMsg("?ynInterner Fehler bei Ausdruck: \"%s\". Abbrechen?", longTextExpression) ==
                   QLB_RESP_YES) {
          return false;
        }
        // Takes off what the expression adds around the text. If it gives "Info: T" for the field
        // "T", it adds 6 characters; with 46 printed, the text itself moves on by 40.
        long advance = printed - (static_cast<long>(kiv::utf8Count(result)) - 1);
        if (advance < 0) advance = 0;
        std::string_view rest(longTextCursor);
        // The engine counts characters, but the cursor needs bytes: an umlaut takes two bytes in
        // UTF-8, and a cursor moved by characters could stop inside one.
        size_t bytes = kiv::utf8Head(rest, static_cast<size_t>(advance)).size();
        longTextCursor += bytes;
        continuation = true;
      }
      kiv::copyBounded(valueBuffer, sizeof valueBuffer,
                       std::string(kiv::utf8Head(longTextCursor ? longTextCursor : text, 2300)));
      break;
    }
    default:
      return true;
  }
  return DefineVarField(asField, name, valueBuffer, type);
}

// Clears the sums of a range or adds the current record to them. Column sums lie in three blocks
// of 15: 0 to 14 for the whole print, 15 to 29 for the page, 30 to 44 for the group. Range 0 is
// the group, 1 the page, 2 the whole and 3 all of them; sums over variables take part in range 3
// alone.
bool PrintJob::UpdateSums(bool reset, int range) {
  if (!sumsScanned) scanSums();
  if (range == 3)
    for (SUM_INFO* s = FirstVarSumInfo(); s && s < FirstColSumInfo(); ++s) {
      if (reset) {
        s->sum = 0;
        continue;
      }
      const VAR_INFO& v = vars[s->index];
      double d = 0;
      if (v.type == SQL_DOUBLE && v.data) std::memcpy(&d, v.data, sizeof d);
      else d = static_cast<double>(intValue(v));
      s->sum += d;
    }
  int from, to;
  switch (range) {
    case 0: from = 30, to = 44; break;
    case 1: from = 15, to = 29; break;
    case 2: from = 0, to = 14; break;
    case 3: from = 0, to = 44; break;
    default:
      Qlb__InternalError(true, 8, "FLPrint\\Print", 1298);
      return false;
  }
  SUM_INFO* column = FirstColSumInfo();
  for (int p = from; column && p <= to && p < colSumCount; ++p) {
    SUM_INFO& s = column[p];
    if (reset) {
      s.sum = 0;
      continue;
    }
    // Sums the project does not use cost no evaluation.
    if (!s.usedAsVariable && !s.usedAsField) continue;
    if (!s.expression) {
      s.expression = static_cast<char*>(std::calloc(512, 1));
      // Sum 32 belongs to the group block and to column 3, since 32 % 15 + 1 is 3. The expression
      // is read from the project file once and then kept with the sum.
      if (!s.expression || !columnText(p % 15 + 1, s.expression, 512)) continue;
    }
    HLLEXPR e = LlExprParseA(job, s.expression, true);
    // An expression that cannot be parsed ends the print with a message, while one that merely
    // fails to evaluate adds nothing.
    if (!e) {
      Qlb_ModMsg("Fehler: Spaltensumme %d ohne die Spalte definiert!", p % 15 + 1);
      return false;
    }
    char result[50];
    if (LlExprEvaluate(job, e, result, sizeof result) == 0) s.sum += std::atof(result);
    LlExprFree(job, e);
  }
  return true;
}

// Hands the present sums to the engine. It must be called again after UpdateSums, as the engine
// knows them by the values last defined.
bool PrintJob::DefineSums() {
  if (!sumsScanned) scanSums();
  for (SUM_INFO* s = sums; s && s->name[0]; ++s) {
    std::string value = numberText(s->sum);
    if (s->usedAsVariable && !DefineVariable(s->name, value.c_str(), LL_NUMERIC)) return false;
    if (s->usedAsField && !DefineField(s->name, value.c_str(), LL_NUMERIC)) return false;
  }
  return true;
}

bool PrintJob::DefineCounters() {
  if (!countersScanned) scanCounters();
  for (const COUNT_INFO& c : counters) {
    if (!c.used) continue;
    char text[24];
    std::snprintf(text, sizeof text, "%ld", c.count);
    if (!DefineVariable(c.name, text, LL_NUMERIC) || !DefineField(c.name, text, LL_NUMERIC)) return false;
  }
  return true;
}

// Opens the record set the first time and afterwards runs it again with the filter and sort the
// caller has just set. The end flags are cleared, as they belong to the former result.
bool PrintJob::OpenOrRequery() {
  endOfData = firstFetchPending = false;
  if (!dataSet->IsOpen()) return dataSet->Open(vars, definedCount, sums, nullptr, nullptr);
  bool ok = dataSet->Requery() != FALSE;
  dataSet->PrepareBuffersForFetch();
  return ok;
}

bool PrintJob::FetchFirst() {
  endOfData = false;
  // Makes FetchNext go to the first row instead of moving on from the present one.
  firstFetchPending = true;
  return FetchNext(0);
}

// Makes the next record current and readies its values for printing. Running out of records is no
// failure: the result stays true and IsEnd tells the caller, while false means an error.
bool PrintJob::FetchNext(int page) {
  dataSet->PrepareBuffersForFetch();
  if (endOfData) return DefineCurAndLastPage(page, true);
  bool ok = true;
  if (firstFetchPending) {
    // Every copy starts at the first row, also after a copy read them all.
    firstFetchPending = false;
    if (dataSet->FetchFirst() == FALSE) return false;
    endOfData = dataSet->IsEOF() != FALSE;
    // The flag is cleared by now, so this call goes through the normal path below, with conversion
    // and line ends, and does not come back here.
    return endOfData ? DefineCurAndLastPage(page, true) : FetchNext(page);
  }
  endOfData = dataSet->IsEOF() != FALSE;
  // The page being filled is the last: its foot lines say so.
  if (endOfData) return DefineCurAndLastPage(page, true);
  ok = dataSet->FetchNext() != FALSE;
  // The record has just become current: converted here, it is converted once.
  if (ok && !ConvertCurrency()) return false;
  // Text columns show line ends as the engine breaks lines: LF alone.
  for (int i = 0; i < definedCount; ++i) {
    if (!isText(vars[i].type) || !vars[i].data) continue;
    char* text = vars[i].data;
    char* out = text;
    // Works in place, since the text can only get shorter: "a", CR, LF, "b" becomes "a", LF, "b".
    // A CR without LF after it stays.
    for (char* p = text; *p; ++p)
      if (!(p[0] == '\r' && p[1] == '\n')) *out++ = *p;
    *out = '\0';
  }
  return true;
}

// Prepares the conversion for one document. It has to run after the document's query, because
// currency code and rate come from the current record, and before the first fetch, which already
// converts. Prints without conversion data return true at once.
bool PrintJob::SetupCurrency() {
  currency = QLB_CRR_CALCINFO{};
  currencyCode = nullptr;
  if (!IsJobForm() || !CalcInfoDefined()) return true;
  if (!CheckCalcInfo(false)) return false;
  currencyCode = VarInfoFromName(currencyCodeColumn, 0);
  VAR_INFO* parity = VarInfoFromName(currencyParityColumn, 0);
  char text[200];
  if (!currencyCode || !parity) {
    std::snprintf(text, sizeof text,
                  !currencyCode ? "#Interner Fehler: Das Feld '%s' für den Währungscode ist nicht im RecordSet enthalten."
                                : "#Interner Fehler: Das Feld '%s' für die Währungsparität ist nicht im RecordSet enthalten.",
                  !currencyCode ? currencyCodeColumn : currencyParityColumn);
    Qlb__MsgErr("FLPrint\\Print", !currencyCode ? 642 : 644, text, nullptr, 0);
    currencyCode = nullptr;
    return false;
  }
  // A document without lines has no record to convert; its count says so.
  if (dataSet->IsEOF()) return true;
  double rate = 0;
  GetVal(parity, rate);
  std::string code(currencyCode->data ? currencyCode->data : "");
  if (!Qlb_CrrCalcGetInfo(currency, code.c_str(), rate, true)) return false;
  if (prefs.euro) {
    QlbCurrency table(nullptr);
    const QLBCRR_WAEHRUNG* euro = table.GetWaehrung(CString("EUR"));
    if (!euro) {
      Qlb__InternalError(true, 10, "FLPrint\\Print", 656);
      return false;
    }
    // With the Euro option the target is the base currency at the parity stored for EUR.
    currency.TargetIsBase = true;
    currency.TargetParity = euro->Waehrungsparitaet;
  }
  // The names of the columns to convert are read from the calcInfo section. Each way out from here
  // must set the former section again, as the loop's error exit does too.
  SetSection(calcInfo);
  GetVarNameBegin(false);
  char name[21];
  for (int table = 0; table < 2; ++table) {
    // The first call names the table, the following ones pass -1 to go on in it.
    for (bool more = GetVarName(&name, table, false); more; more = GetVarName(&name, -1, false)) {
      VAR_INFO* v = VarInfoFromName(name, table);
      if (!v || v->type != SQL_DOUBLE) {
        if (!v) std::snprintf(text, sizeof text, "#Interner Fehler: Das Feld '%s' wurde für Umrechnung definiert, ist aber nicht im RecordSet enthalten.", name);
        else std::snprintf(text, sizeof text, "#Interner Fehler: Das Feld '%s' wurde für Umrechnung definiert, hat aber nicht den Typ DOUBLE (Typ = %d).", name, v->type);
        Qlb__MsgErr("FLPrint\\Print", v ? 697 : 692, text, nullptr, 0);
        SetSection(sectionBuffer);
        return false;
      }
      // ConvertCurrency changes just the columns with this bit. Those named here must be DOUBLE,
      // or the print stops.
      v->usage |= 4;
    }
  }
  SetSection(sectionBuffer);
  return true;
}

// Converts the marked columns in the row buffer itself. A second call on the same record would
// convert the converted amounts, so FetchNext calls it right after the fetch; sums and fields then
// use the new values. Without a currency code from SetupCurrency nothing changes.
bool PrintJob::ConvertCurrency() {
  if (!IsJobForm() || !CalcInfoDefined() || !currencyCode) return true;
  // The code in the row is replaced too, so that the form names the currency its amounts are now
  // in.
  if (prefs.euro && currencyCode->data) kiv::copyBounded(currencyCode->data, static_cast<size_t>(currencyCode->size), "EUR");
  for (int i = 0; i < definedCount; ++i) {
    VAR_INFO& v = vars[i];
    if (!(v.usage & 4) || !v.data) continue;
    if (v.type != SQL_DOUBLE) {
      char text[120];
      std::snprintf(text, sizeof text, "#Internal Error: variable types other than DOUBLE cannot be passed to currency calculator (Type = %ld).", static_cast<long>(v.type));
      Qlb__MsgErr("FLPrint\\Print", 732, text, nullptr, 0);
      return false;
    }
    double d;
    std::memcpy(&d, v.data, sizeof d);
    d = Qlb_CrrCalc(currency, d);
    std::memcpy(v.data, &d, sizeof d);
  }
  return true;
}
