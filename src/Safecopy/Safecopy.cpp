// The module entry of the backup launcher (application module 33).
#include "DlgSafecopy.h"
#include "SafecopyResources.h"
#include "win_types.h"

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke() {
  new CDynLinkLibrary(SafecopyDLL);
  DlgSafecopy dlg;
  return dlg.Run();
}
