#pragma once
// The database library's recordset: on a given connection or, without one,
// the host's; every operation records whether it succeeded instead of
// throwing, and the caller reads that right after it.
#include "CDatabase.h"
#include "CRecordset.h"

class QlbDBRecSet : public CRecordset {
  DECLARE_DYNAMIC(QlbDBRecSet)

 public:
  explicit QlbDBRecSet(CDatabase* pDatabase = nullptr);

  // Nonzero on success.
  BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr, DWORD dwOptions = none) override;
  BOOL Requery() override;
  void AddNew() override;
  void Edit() override;
  BOOL Update() override;
  void Delete() override;
  void Move(long nRows, WORD wFetchType = SQL_FETCH_RELATIVE) override;

  // First and last row, or n rows on; false only when the move failed
  // (reaching either end is no failure: IsBOF and IsEOF tell).
  BOOL FetchFirst(int n = 1);
  BOOL FetchNext(int n = 1);
  BOOL FetchPrev(int n = 1);
  BOOL FetchLast(int n = 1);

  // Whether the last operation succeeded, and the driver's text when it did not.
  BOOL Succeeded() const { return ok_; }
  const CString& LastError() const { return error_; }

 protected:
  // Runs one operation, recording its outcome.
  template <typename Operation>
  BOOL guarded(Operation&& op);

 private:
  bool ok_ = true;
  CString error_;
};

template <typename Operation>
BOOL QlbDBRecSet::guarded(Operation&& op) {
  try {
    op();
    ok_ = true;
    error_.Empty();
  } catch (const CDBException& e) {
    ok_ = false;
    error_ = e.m_strError;
    if (m_pDatabase) m_pDatabase->NoteError(e);
  }
  return ok_ ? TRUE : FALSE;
}
