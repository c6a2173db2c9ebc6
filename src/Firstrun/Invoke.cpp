// The module entry of the start assistant.
#include "DlgFirstrun.h"
#include "FirstrunResources.h"
#include "QlbAppWindows.h"
#include "QlbModalLoop.h"
#include "QlbModMsg.h"
#include "StaticHiLo.h"
#include "resource.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  // One entry for the process, kept for later calls.
  static CDynLinkLibrary* eintrag = new CDynLinkLibrary(FirstrunDLL);
  (void)eintrag;
  if (!Qlb_ModMsgInit("FIRSTRUN")) return 0;
  // Also when a run stops in the loop: the window goes, then the message set.
  struct Willkommen {
    DlgFirstrun dlg;
    ~Willkommen() {
      Qlb_AppTerm(dlg.GetSafeHwnd());
      if (IsWindow(dlg.GetSafeHwnd())) dlg.DestroyWindow();
      Qlb_ModMsgTerm();
    }
  } willkommen;
  if (willkommen.dlg.Create(IDD_FIRSTRUN)) Qlb_AppModalLoop(willkommen.dlg.m_hWnd, 0);
  return 0;
}
