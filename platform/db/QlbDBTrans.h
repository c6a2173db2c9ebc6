#pragma once
// A transaction over the connection of its recordsets: everything run on that
// connection between TransBegin and TransEnd is committed whole, or undone by
// TransAbort - and by the destructor when neither came.
#include <vector>

#include "CRecordset.h"

class QlbDBTrans : public CObject {
  DECLARE_DYNAMIC(QlbDBTrans)

 public:
  QlbDBTrans() = default;
  ~QlbDBTrans() override;
  QlbDBTrans(const QlbDBTrans&) = delete;
  QlbDBTrans& operator=(const QlbDBTrans&) = delete;

  // The recordset works on the transaction's connection from now on (the
  // host's when neither has one yet); false when it is open on another.
  BOOL TransAdd(CRecordset* prs);
  BOOL TransRemove(CRecordset* prs);
  BOOL TransBegin();
  BOOL TransEnd();    // commit
  BOOL TransAbort();  // roll back
  BOOL IsActive() const { return active_; }

 protected:
  BOOL begin(CDatabase* pDatabase);

 private:
  CDatabase* db_ = nullptr;
  std::vector<CRecordset*> sets_;
  bool active_ = false;
};

// The same for callers that name the connection when they begin (null: the
// connection of the added recordsets, else the host's).
class QlbDBTrn : public QlbDBTrans {
  DECLARE_DYNAMIC(QlbDBTrn)

 public:
  BOOL TransBegin(CDatabase* pDatabase = nullptr) { return begin(pDatabase); }
};
