// The module entry of the user rights (application module 41).
#include "AppServices.h"
#include "DlgPermsets.h"
#include "PermsetResources.h"
#include "QuelbUsr.h"
#include "StaticHiLo.h"
#include "resource.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  // Puts the module's resources into the chain MFC searches, so that the dialog finds its
  // template.
  new CDynLinkLibrary(PermsetDLL);
  if (!Qlb_UsrHasAdminStatus(nullptr)) {
    const QLB_APP_MODINFO* modul = Qlb_AppModInfo(KIV_MODUL_RECHTE);
    Qlb_ModMsg(MSG_KEIN_ADMINISTRATOR, modul ? modul->name : "");
    return 0;
  }
  auto* dlg = new DlgPermsets;
  char name[QLB_USR_NAME_LEN + 1] = "";
  Qlb_UsrGetCurrent(name, nullptr);
  // Must be set before DoModal, because OnInitDialog ends the dialog on an empty name.
  dlg->m_strAngemeldet = name;
  dlg->DoModal();
  delete dlg;
  return 0;
}
