// The module entry of the archive viewer (application module 10206). It
// opens no message set: its texts come from the common store.
#include "StaticHiLo.h"
#include "YearstoreDlg.h"
#include "YearstoreResources.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(YearstoreDLL);
  YearstoreDlg dlg;
  dlg.DoModal();
  return 0;
}
