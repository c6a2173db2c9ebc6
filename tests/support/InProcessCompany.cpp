/*
 * Extends a company with a second connection that plays the host's, so that module code in the
 * test program and the test's own SQL work on separate connections. ReadLock adds another one that
 * keeps a read transaction open.
 */
#include "kivtest/InProcessCompany.h"

#include <stdexcept>

#include "CRecordset.h"
#include "CompanyDatabase.h"
#include "Transcript.h"

namespace kivtest {

namespace {

void open(CDatabase& db, const std::string& connect) {
  std::string error;
  if (!kiv::db::openDatabase(db, connect, error)) throw std::runtime_error("cannot open " + connect + ": " + error);
}

}  // namespace

InProcessCompany::InProcessCompany(Kind kind) : Company(kind) {
  open(hostDb_, connectString());
  host.database = &hostDb_;
  host.connectText = connectString();
  host.data = folder() + "/";
  // Remembers the transcript's length so that takeInternalErrors() reports just what was added
  // since.
  transcriptSeen_ = kiv::Transcript::instance().lines().size();
}

InProcessCompany::~InProcessCompany() { hostDb_.Close(); }

void InProcessCompany::reconnect(int lockTimeoutMs) {
  // The same object is closed and reopened, so the pointer in host.database stays valid.
  hostDb_.Close();
  open(hostDb_, kiv::db::companyConnectString(database(), lockTimeoutMs));
}

std::vector<std::string> InProcessCompany::takeInternalErrors() {
  std::vector<std::string> errors = transcriptLines("internal-error", transcriptSeen_);
  transcriptSeen_ = kiv::Transcript::instance().lines().size();
  return errors;
}

ReadLock::ReadLock(const Company& company) {
  open(db_, company.connectString());
  db_.BeginTrans();
  CRecordset set(&db_);
  // The read makes the transaction hold its lock; closing the set does not release it, the
  // rollback does.
  set.Open(CRecordset::snapshot, "SELECT COUNT(*) FROM kiv_schema_version", CRecordset::readOnly);
  set.Close();
}

ReadLock::~ReadLock() {
  db_.Rollback();
  db_.Close();
}

}  // namespace kivtest
