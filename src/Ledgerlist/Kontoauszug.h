#pragma once
// The page callback of the account statements: prints the statement of the
// account the run has set up in the dialog (data), page by page, and reports
// a failure in the dialog's m_bFehler. True when the statement was printed or
// there was nothing to print.
#include <cstdint>

bool KontoauszugDrucken(intptr_t data);
