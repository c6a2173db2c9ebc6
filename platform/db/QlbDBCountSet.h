#pragma once
// The number of rows of a table or statement that match a filter.
#include "QlbDBRecSet.h"

class QlbDBCountSet : public QlbDBRecSet {
  DECLARE_DYNAMIC(QlbDBCountSet)

 public:
  // source: a table name or a whole SELECT COUNT statement; countExpression
  // goes into COUNT() for a table ("*" when empty).
  QlbDBCountSet(CDatabase* pDatabase, LPCSTR source, LPCSTR countExpression = "*", LPCSTR filter = nullptr);

  // The count; 0 when nothing matches, below 0 when the statement failed.
  long GetNumRecords();

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString source_;
  CString expression_;
  long count_ = 0;
};
