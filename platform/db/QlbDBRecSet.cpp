/*
 * Wraps the operations of the base recordset so that a database exception becomes a recorded
 * outcome. Each override passes its base call to guarded, which sets the flag and the error text
 * that callers read afterwards.
 */
#include "QlbDBRecSet.h"

#include "AppGetConnect.h"

IMPLEMENT_DYNAMIC(QlbDBRecSet, CRecordset)

QlbDBRecSet::QlbDBRecSet(CDatabase* pDatabase) : CRecordset(pDatabase) {}

BOOL QlbDBRecSet::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions) {
  if (!m_pDatabase) m_pDatabase = Qlb_AppGetConnect();
  return guarded([&] { CRecordset::Open(nOpenType, lpszSQL, dwOptions); });
}

BOOL QlbDBRecSet::Requery() {
  return guarded([&] { CRecordset::Requery(); });
}

void QlbDBRecSet::AddNew() {
  guarded([&] { CRecordset::AddNew(); });
}

void QlbDBRecSet::Edit() {
  guarded([&] { CRecordset::Edit(); });
}

BOOL QlbDBRecSet::Update() {
  BOOL written = FALSE;
  guarded([&] { written = CRecordset::Update(); });
  // The base can return FALSE without throwing, which guarded records as success; the flag is
  // corrected here, and the error text stays empty.
  if (!written) ok_ = false;
  return written;
}

void QlbDBRecSet::Delete() {
  guarded([&] { CRecordset::Delete(); });
}

void QlbDBRecSet::Move(long nRows, WORD wFetchType) {
  guarded([&] { CRecordset::Move(nRows, wFetchType); });
}

BOOL QlbDBRecSet::FetchFirst(int) {
  MoveFirst();
  return ok_;
}

BOOL QlbDBRecSet::FetchNext(int n) {
  // FetchNext(5) moves 5 rows relatively; 1, 0 or a negative count moves to the next row.
  Move(n > 0 ? n : 1, n > 1 ? SQL_FETCH_RELATIVE : SQL_FETCH_NEXT);
  return ok_;
}

BOOL QlbDBRecSet::FetchPrev(int n) {
  Move(n > 1 ? -n : -1, n > 1 ? SQL_FETCH_RELATIVE : SQL_FETCH_PRIOR);
  return ok_;
}

BOOL QlbDBRecSet::FetchLast(int) {
  MoveLast();
  return ok_;
}
