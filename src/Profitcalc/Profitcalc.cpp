// The module entry of the profit and loss (application module 10303); 1 is
// the start from the archive viewer.
#include <memory>

#include "DlgProfitcalc.h"
#include "ProfitcalcAppData.h"
#include "ProfitcalcResources.h"
#include "StaticHiLo.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke(int a) {
  new CDynLinkLibrary(ProfitcalcDLL);
  if (!Qlb_ModMsgInit("PROFITCALC")) return 0;
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  DlgProfitcalc dlg(a == 1);
  if (dlg.m_pDaten && dlg.m_pDaten->m_bGueltig) dlg.DoModal();
  return 0;
}
