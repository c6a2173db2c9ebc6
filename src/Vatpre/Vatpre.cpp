// The module entry of the VAT advance return (application module 10304).
#include "DlgUst.h"
#include "StaticHiLo.h"
#include "VatpreResources.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(VatpreDLL);
  if (!Qlb_ModMsgInit("VATPRE")) return 0;
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  DlgUst dlg;
  dlg.DoModal();
  return 0;
}
