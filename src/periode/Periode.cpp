// The module entry of the period change (application module 10053).
#include "DlgPer.h"
#include "PeriodeResources.h"
#include "StaticHiLo.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(PeriodeDLL);
  if (!Qlb_ModMsgInit("PERIODE")) return 0;
  // Also when the run is stopped from outside while the dialog is open.
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  DlgPer dlg;
  dlg.DoModal();
  return 0;
}
