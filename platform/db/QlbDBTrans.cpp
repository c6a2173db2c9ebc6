/*
 * Ties recordsets to one connection and runs a transaction on it. The connection comes from the
 * caller of begin, else from the first recordset added, else from the host. The active flag guards
 * the order of calls: begin fails while it is set, commit and rollback fail while it is not.
 */
#include "QlbDBTrans.h"

#include <algorithm>

#include "AppGetConnect.h"

IMPLEMENT_DYNAMIC(QlbDBTrans, CObject)
IMPLEMENT_DYNAMIC(QlbDBTrn, QlbDBTrans)

QlbDBTrans::~QlbDBTrans() {
  if (active_) TransAbort();
}

BOOL QlbDBTrans::TransAdd(CRecordset* prs) {
  if (!prs) return FALSE;
  if (!db_) db_ = prs->m_pDatabase ? prs->m_pDatabase : Qlb_AppGetConnect();
  if (!db_) return FALSE;
  if (prs->m_pDatabase != db_) {
    if (prs->IsOpen()) return FALSE;
    prs->m_pDatabase = db_;
  }
  // The pointers are not owned, and adding a recordset twice keeps one entry.
  if (std::find(sets_.begin(), sets_.end(), prs) == sets_.end()) sets_.push_back(prs);
  return TRUE;
}

BOOL QlbDBTrans::TransRemove(CRecordset* prs) {
  auto found = std::find(sets_.begin(), sets_.end(), prs);
  if (found == sets_.end()) return FALSE;
  sets_.erase(found);
  return TRUE;
}

BOOL QlbDBTrans::TransBegin() { return begin(nullptr); }

BOOL QlbDBTrans::begin(CDatabase* pDatabase) {
  if (active_) return FALSE;
  if (pDatabase) db_ = pDatabase;
  if (!db_) db_ = Qlb_AppGetConnect();
  if (!db_ || !db_->IsOpen()) return FALSE;
  for (CRecordset* rs : sets_)
    if (!rs->m_pDatabase) rs->m_pDatabase = db_;
  active_ = db_->BeginTrans() != FALSE;
  return active_;
}

BOOL QlbDBTrans::TransEnd() {
  if (!active_) return FALSE;
  // Cleared before the commit, so whatever that returns, the destructor does not roll back
  // afterwards.
  active_ = false;
  return db_->CommitTrans();
}

BOOL QlbDBTrans::TransAbort() {
  if (!active_) return FALSE;
  active_ = false;
  return db_->Rollback();
}
