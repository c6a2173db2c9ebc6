/*
 * Counts rows by opening a recordset with a single output column, reading the number bound to it
 * and closing again.
 */
#include "QlbDBCountSet.h"

#include "SqlText.h"

IMPLEMENT_DYNAMIC(QlbDBCountSet, QlbDBRecSet)

QlbDBCountSet::QlbDBCountSet(CDatabase* pDatabase, LPCSTR source, LPCSTR countExpression, LPCSTR filter)
    : QlbDBRecSet(pDatabase),
      source_(source),
      expression_(countExpression && *countExpression ? countExpression : "*") {
  m_strFilter = filter;
  m_nFields = 1;
}

CString QlbDBCountSet::GetDefaultSQL() {
  // A whole statement is taken as it stands, so the count expression has no effect on it.
  if (kiv::sqltext::startsWithKeyword(source_.str(), "SELECT")) return source_;
  return CString("SELECT COUNT(") + expression_ + ") FROM " + source_;
}

void QlbDBCountSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "n", count_);
}

long QlbDBCountSet::GetNumRecords() {
  if (!Open(snapshot, nullptr, readOnly)) return -1;
  long n = IsEOF() ? 0 : count_;
  // Closed again so that the same object can count once more.
  Close();
  return n;
}
