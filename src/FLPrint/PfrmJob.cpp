/*
 * Prints a range of documents one by one. Prepare lets the user choose range and device, then
 * PrintCopy walks from document to document, asking the database for the next number and then for
 * that document's lines. These queries share the one record set of the base class, so the number
 * and year must be read before the line query replaces them. SetPrinted uses a record set and a
 * transaction of its own.
 */
#include "PfrmJob.h"

#include <string>

#include "AppGetConnect.h"
#include "Messages.h"
#include "PrintFormsDlg.h"
#include "QlbDBRecSet.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "ReportEngine.h"
#include "StaticHiLo.h"

namespace {

// The printed flag of one document.
class L_UpdateDKSet : public QlbDBRecSet {
 public:
  L_UpdateDKSet(const char* column, CDatabase* db) : QlbDBRecSet(db), column_(std::string("[") + column + "]") {
    m_nFields = 1;
  }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Int(pFX, column_.c_str(), printed);
  }
  int printed = 0;

 private:
  std::string column_;
};

}  // namespace

// Run is called here and not in the base constructor, because its virtual steps reach this class
// only once the base is built. The filter builder points at this job's own entry, so it sees what
// the dialog changes.
PfrmJob::PfrmJob(JoinInfo& entry, HWND parent) : PrintJob(entry, parent), filterBuilder(*this) {
  if (numberTo < numberFrom) numberTo = numberFrom;
  Run();
}

bool PfrmJob::Prepare() {
  stat.End();
  QLB_FLP_DEVICE before = LL::device;
  // The job is passed both as entry and as engine: the dialog writes range, year, device and
  // copies straight into it.
  PrintFormsDlg dialog(CWnd::FromHandle(parent), *this, *this);
  if (dialog.DoModal() != IDOK) return false;
  // Run has already started a print for the former device, so another device or a new printer
  // setup needs a new start.
  if ((LL::device != before || dialog.PrinterWasSetUp()) && !StartPrint()) return false;
  stat.Begin(0, "");
  return true;
}

bool PfrmJob::BeforeCopies() {
  // Preview and file take one document once.
  if (LL::device != QLB_FLP_DEVICE_PRINTER) copies = 1;
  PrintSetFirstPage();
  return true;
}

bool PfrmJob::query(const std::string& where, const std::string& sort) {
  dataSet->m_strFilter = where.c_str();
  dataSet->m_strSort = sort.c_str();
  if (OpenOrRequery()) return true;
  Qlb_ModMsg(kMsgCountFailed, dataSet->LastError().c_str());
  return false;
}

bool PfrmJob::PrintCopy(int copy) {
  VAR_INFO* number = VarInfoFromName(numberColumn, 0);
  if (!number) {
    Qlb__InternalError(true, 201, "FLPrint\\Pfrm", 106);
    return false;
  }
  VAR_INFO* yearVar = nullptr;
  if (yearColumn[0] && !(yearVar = VarInfoFromName(yearColumn, 0))) {
    Qlb__InternalError(true, 202, "FLPrint\\Pfrm", 109);
    return false;
  }
  if (numberTo < numberFrom) numberTo = numberFrom;
  long current = numberFrom;
  long requestedYear = year, currentYear = year;
  // A single number in a known year is queried directly. Year 0 needs the search even for one
  // number, since several years may hold it.
  bool range = numberFrom < numberTo || year == 0;
  // The search asks for numbers greater than current: for 5 to 9 it starts with > 4, so 5 itself
  // is found.
  if (range) --current;
  std::string where;
  for (;;) {
    if (range) {
      // The first row is taken as the next document, so the order must be by number and then by
      // year.
      std::string sort = tables.MakeFieldName(number);
      if (yearVar) sort += std::string(", ") + tables.MakeFieldName(yearVar);
      bool found = false;
      if (yearVar && requestedYear == 0 && currentYear != 0) {
        // The same number in a later year.
        filterBuilder.Build(where, current, true, currentYear, true, true);
        if (!query(where, sort)) return false;
        found = !dataSet->IsEOF();
      }
      if (!found) {
        // If no later year holds the number, the search goes on to the next higher one. With 7 in
        // 2003 and 2004, the second pass finds 7 of 2004 and the third asks for > 7.
        filterBuilder.Build(where, current, true, requestedYear, false, true);
        if (!query(where, sort)) return false;
        if (dataSet->IsEOF()) break;
      }
      long n = 0;
      current = GetVal(number, n);
      if (current > numberTo) break;
      if (yearVar) currentYear = GetVal(yearVar, n);
    }
    // A later document on preview or file is not shown: the copy ends before
    // its query, which would ask for a file name for nothing.
    if (!firstDocument && LL::device != QLB_FLP_DEVICE_PRINTER) return true;
    filterBuilder.Build(where, current, false, currentYear, false, false);
    if (!query(where, sortColumn) || !SetupCurrency() || !FetchFirst()) return false;
    long count = 0;
    // CountRecords reports success for no rows too, so the count is tested as well.
    if (!CountRecords(current, where.c_str(), &count) || count <= 0) return false;
    if (IsEnd()) break;
    if (firstDocument) firstDocument = false;
    else if (!StartPrint()) return false;
    if (!printLines() || !DefineCurAndLastPage(0, true)) return false;
    // With originals on, the filter takes unprinted documents; a mark set before the last copy
    // would hide the document from the next one. A preview sets no mark.
    if (copy == copies && LL::device != QLB_FLP_DEVICE_PREVIEW && !SetPrinted(current, currentYear)) return false;
    if (!range) return true;
  }
  if (firstDocument) {
    NothingPrinted();
    return false;
  }
  return true;
}

// Prints the lines of the document whose first row PrintCopy has fetched, so the first pass
// fetches nothing. A line is sent again after a page change (repeat) or while its long text has
// characters left (continues); neither fetches a record nor raises the counter.
bool PfrmJob::printLines() {
  int page = 0;
  if (!NewPage(page) || !UpdateSums(true, 3)) return false;
  int counter = 0;
  bool repeat = false, continues = false, first = true;
  while (!IsEnd()) {
    if (!repeat && !continues) {
      PrintProgress(counter);
      if (!first && !FetchNext(page)) return false;
      first = false;
      if (IsEnd()) break;
    }
    if (!repeat) {
      if (!continues) ++counter;
      if (!DefineFields()) return false;
    }
    const Fields printed = PrintFields(page);
    if (printed == Fields::Failed) return false;
    repeat = printed == Fields::Again;
    if (repeat) continue;
    // A line's sums count once, however many pages its text takes.
    if (!continues && !UpdateSums(false, 3)) return false;
    if (!DefineSums()) return false;
    continues = LlPrintGetFieldCharsPrintedA(job, nullptr, "") != -1;
  }
  return DefineCurAndLastPage(page, true);
}

bool PfrmJob::SetPrinted(long number, long documentYear) {
  if (!printedColumn[0] || !originals) return true;
  CDatabase* db = Qlb_AppGetConnect();
  if (!db) return false;
  Qlb_Busy();
  L_UpdateDKSet set(printedColumn, db);
  std::string where;
  filterBuilder.Build(where, number, false, documentYear, false, true);
  set.m_strFilter = where.c_str();
  set.m_strSort = tables.MakeFieldName(0, numberColumn);
  // Kept apart from a database error, as a document that is not found has no driver text to show.
  bool missing = false;
  // The mark is written whole or not at all; a second writer waits for the first.
  bool ok = db->BeginTrans() && set.Open(CRecordset::dynaset, tables.tableName[0]);
  if (ok && set.IsEOF()) {
    missing = true;
    ok = false;
  }
  if (ok) {
    // Edit comes before the new value, because Update writes what has changed since Edit.
    set.Edit();
    set.printed = 1;
    ok = set.Succeeded() && set.Update() && db->CommitTrans();
  }
  // The text is read before Close and Rollback, so that neither can replace it.
  std::string error = set.LastError().IsEmpty() ? db->LastError().str() : set.LastError().str();
  if (set.IsOpen()) set.Close();
  if (!ok && db->InTransaction()) db->Rollback();
  Qlb_Unbusy();
  if (missing) Qlb__InternalError(true, 400, "FLPrint\\Pfrm", 366);
  else if (!ok) Qlb_ModMsg(kMsgMarkFailed, static_cast<int32_t>(number), static_cast<int32_t>(documentYear), error.c_str());
  return ok;
}
