// The module entry of the business evaluation (application module 10305).
// The entry opens no message set; the dialog's report does.
#include "BizevalResources.h"
#include "DlgBizeval.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(BizevalDLL);
  DlgBizeval dlg;
  dlg.DoModal();
  return 0;
}
