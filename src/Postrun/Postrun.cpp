// The module entry of the posting run (application module 10058).
#include "DlgVerarb.h"
#include "PostrunResources.h"
#include "StaticHiLo.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(PostrunDLL);
  DlgVerarb dlg;
  if (!Qlb_ModMsgInit("POSTRUN")) return 0;
  // Also when the run is stopped from outside while the dialog is open.
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  dlg.DoModal();
  return 0;
}
