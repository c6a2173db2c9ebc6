// The entries of the daily closing: one per side, and the common module
// entry, which always runs the sales side.
#include "DaycloseResources.h"
#include "DlgAbschluss.h"
#include "StaticHiLo.h"
#include "resource.h"
#include "win_types.h"

namespace {

int Tagesabschluss(long modulId) {
  new CDynLinkLibrary(DaycloseDLL);
  if (!Qlb_ModMsgInit("DAYCLOSE")) return 0;
  // Also when the run is stopped from outside while the dialog is open.
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  DlgAbschluss dlg(modulId);
  dlg.DoModal();
  return 0;
}

}  // namespace

extern "C" KIV_EXPORT int DaycloseAuf() { return Tagesabschluss(KIV_MODUL_TAGESABSCHLUSS_AUF); }

extern "C" KIV_EXPORT int DaycloseBes() { return Tagesabschluss(KIV_MODUL_TAGESABSCHLUSS_BES); }

extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke(long, long) { return DaycloseAuf(); }
