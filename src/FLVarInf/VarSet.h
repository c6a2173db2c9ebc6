#pragma once
// The read-only recordset over a join entry from which the print jobs take
// their rows: its own SELECT of the defined columns, fetched into a buffer
// of its own, with the descriptors pointing at the current row.
#include "CString.h"
#include "QlbDBRecSet.h"
#include "SumInfo.h"
#include "TableInfo.h"

class KIV_EXPORT VarSet : public QlbDBRecSet {
 public:
  VarSet(TableInfo* tables, CDatabase* db);
  ~VarSet() override;

  bool Open(VAR_INFO* vars, int count, SUM_INFO* sums, const char* from, const char* filter);
  BOOL Open(UINT type, LPCTSTR sql, DWORD options) override;
  void BuildSelect(CString& out, const char* from, bool count);
  void OnSetOptions(HSTMT hstmt) override;
  // The row just fetched becomes the row the descriptors show.
  void PrepareBuffersForFetch();
  void Close() override;
  void DoBulkFieldExchange(CFieldExchange* pFX) override;

  bool EscapeScan() const { return escapeScan_; }
  // The column's value in the look-ahead row (the row fetched after the current one).
  const char* LookAhead(const VAR_INFO& column) const;

 protected:
  bool AllocBuffers();
  void DeallocBuffers();
  void PositionPointers(char* buffer);

 private:
  TableInfo* tables_;
  VAR_INFO* vars_ = nullptr;
  int count_ = 0;
  SUM_INFO* sums_ = nullptr;
  LONG* lengths_ = nullptr;
  char* rows_ = nullptr;
  size_t rowSize_ = 0;
  bool escapeScan_ = false;
};
