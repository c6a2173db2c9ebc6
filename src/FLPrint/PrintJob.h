#pragma once
// The common frame of Outform's print jobs: the run sequence, the records
// with look-ahead, their values defined in the report engine, long texts
// over pages, pages, sums and record counters.
#include "ProjectObject.h"
#include "QlbCurrency.h"
#include "QlbStat.h"
#include "VarInfo.h"

struct COUNT_INFO {
  char name[21];
  long count;
  bool used;
};

class PrintJob : public VarInfo {
 public:
  PrintJob(JoinInfo& entry, HWND parent);
  ~PrintJob() override;

  virtual bool PrintCopy(int copy) = 0;
  long GroupingCallback(bool header, scLlGroup* group) override;

 protected:
  enum Counter { kPage = 0, kGroup = 1, kAll = 2 };

  bool Run();
  // The job's own steps before the data are opened (the list's grouping and
  // sort order, the form's dialog) and after (the list's options and count).
  virtual bool Prepare() = 0;
  virtual bool BeforeCopies() = 0;
  bool StartPrint();
  bool CountRecords(long number, const char* filter, long* count);
  void NothingPrinted();
  bool NewPage(int& page);
  // Prints a table line's fields. A full page is ended and the next begun:
  // then the same fields are to go again on it.
  enum class Fields { Printed, Again, Failed };
  Fields PrintFields(int& page);
  bool DefineVariables();
  bool DefineFields();
  bool DefineSums();
  bool UpdateSums(bool reset, int range);
  bool DefineCounters();
  bool OpenOrRequery();
  bool FetchFirst();
  bool FetchNext(int page);
  bool IsEnd() const { return endOfData; }
  bool SetupCurrency();
  bool ConvertCurrency();

  HWND parent;
  QlbStat stat;
  char longTextExpression[512] = {};
  bool success = false;
  bool firstFetchPending = false;
  bool endOfData = false;
  char groupingName[50] = {};
  bool groupHeaderPending = false;
  OBJ_INFO header{}, footer{};
  COUNT_INFO counters[3] = {{"AnzahlSätzeSeite", 0, false}, {"AnzahlSätzeGruppe", 0, false}, {"AnzahlSätze", 0, false}};
  bool columnsScanned = false, sumsScanned = false, countersScanned = false;
  char exprResult[1024] = {};
  const char* longTextCursor = nullptr;
  char valueBuffer[2301] = {};
  QLB_CRR_CALCINFO currency{};
  VAR_INFO* currencyCode = nullptr;

 private:
  bool define(bool asField);
  bool defineColumn(VAR_INFO& v, bool asField, bool& continuation);
  void scanColumns();
  void scanSums();
  void scanCounters();
  bool readLongTextExpression();
  bool columnText(int n, char* out, unsigned size);
  std::string numberText(double value) const;
};
