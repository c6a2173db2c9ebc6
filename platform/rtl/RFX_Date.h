#pragma once
// Field exchange of a date column with the runtime's date class. Dates are
// ISO text (YYYY-MM-DD) in the database; the empty date is NULL.
#include "CFieldExchange.h"
#include "QlbDate.h"

void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, QlbDate& value);
