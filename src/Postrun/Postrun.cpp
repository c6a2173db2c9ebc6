// The module entry of the posting run (application module 10058).
#include "DlgVerarb.h"
#include "PostrunResources.h"
#include "StaticHiLo.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  PostrunChainEntry aufruf;
  DlgVerarb dlg;
  if (!Qlb_ModMsgInit("POSTRUN")) return 0;
  dlg.DoModal();
  Qlb_ModMsgTerm();
  return 0;
}
