// The module entries of the import (application module 10202) and the
// export (10203) of foreign databases.
#include <new>

#include "DataportResources.h"
#include "DlgDataport.h"
#include "InternalError.h"
#include "StaticHiLo.h"
#include "resource.h"
#include "win_types.h"

namespace {

int ausfuehren(long moduleId, int zeile) {
  new CDynLinkLibrary(DataportDLL);
  if (!Qlb_ModMsgInit("DATAPORT")) return 0;
  DlgDataport* dlg = new (std::nothrow) DlgDataport(moduleId);
  if (dlg) {
    dlg->DoModal();
    delete dlg;
  } else {
    Qlb__InternalError(true, 0, "Dataport\\Invoke", zeile);
  }
  Qlb_ModMsgTerm();
  return 0;
}

}  // namespace

extern "C" KIV_EXPORT int Quelb_Kiv_Import() { return ausfuehren(KIV_MODUL_IMPORT, 125); }

extern "C" KIV_EXPORT int Quelb_Kiv_Export() { return ausfuehren(KIV_MODUL_EXPORT, 156); }
