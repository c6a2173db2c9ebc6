// The module entry of the balance sheet (application module 10302).
#include "BilanzResources.h"
#include "DlgBilanz.h"
#include "StaticHiLo.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(BilanzDLL);
  if (!Qlb_ModMsgInit("BILANZ")) return 0;
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  DlgBilanz dlg;
  dlg.DoModal();
  return 0;
}
