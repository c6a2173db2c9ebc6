/*
 * Frees the string or date it owns and becomes null.
 */
#include "CDBVariant.h"

void CDBVariant::Clear() {
  if (m_dwType == DBVT_STRING) delete m_pstring;
  if (m_dwType == DBVT_DATE) delete m_pdate;
  m_dwType = DBVT_NULL;
  m_lVal = 0;
}
