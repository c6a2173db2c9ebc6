// The module entry of the account statements (application module 10301); a
// launch argument of 1 is the start from the archive viewer.
#include <cstdint>

#include "DlgLedgerlist.h"
#include "LedgerlistResources.h"
#include "StaticHiLo.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke(intptr_t a) {
  new CDynLinkLibrary(LedgerlistDLL);
  if (!Qlb_ModMsgInit("LEDGERLIST")) return 0;
  // Also when the run is stopped from outside while the dialog is open.
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  DlgLedgerlist dlg(a == 1);
  dlg.DoModal();
  Qlb_PrintDelete(dlg.m_pPrint);
  dlg.m_pPrint = nullptr;
  return 0;
}
