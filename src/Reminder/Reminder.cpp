// The entries of the reminder (application module 11002): the host's
// start-up question and the module start, which hands the host the
// template of the reminder window.
#include <cstdint>

#include "CDynLinkLibrary.h"
#include "CWinApp.h"
#include "Checks.h"
#include "CSpreadSheet.h"
#include "CTabCtrl.h"
#include "Doc.h"
#include "QlbMultiDocTemplate.h"
#include "RecView.h"
#include "win_types.h"

namespace {

// A page: its grid of due kinds, with the buttons of a row and the kind's module.
kiv::DialogTemplate Seite(int id, const char* titel) {
  using namespace kiv::dlg;
  return {id, titel, {0, 0, 318, 146},
          {control(CSpreadSheet::kClassName, 1000,
                   "maxcols=4; maxrows=0; "
                   "col1.type=edit; col1.header=Fällig; col1.width=40; col1.lock=1; "
                   "col2.type=button; col2.header=\" \"; col2.button=Details; "
                   "col3.type=button; col3.header=\" \"; col3.button=Starten; "
                   "col4.type=integer; col4.header=Modul; col4.width=6; col4.lock=1",
                   {2, 2, 312, 140})}};
}

std::vector<kiv::DialogTemplate> Vorlagen() {
  using namespace kiv::dlg;
  return {{13301, "Erinnerungen", {0, 0, 330, 170}, {control(kiv::tab::kTabClass, 1002, "", {4, 4, 322, 162})}},
          Seite(13310, "Buchhaltung"), Seite(13311, "Termine")};
}

AFX_EXTENSION_MODULE ReminderDLL("Reminder", Vorlagen);

}  // namespace

// Mode 1: 1 when anything is due, 0 when nothing is, without a window.
// Any other mode: the template of the reminder window, made once.
extern "C" KIV_EXPORT intptr_t Quelb_Kiv6_Invoke(intptr_t mode) {
  new CDynLinkLibrary(ReminderDLL);
  if (mode == 1) return CheckSilent() ? 1 : 0;
  static QlbMultiDocTemplate* vorlage = nullptr;
  if (!vorlage) {
    vorlage = new QlbMultiDocTemplate(KIV_MODUL_REMINDER, RUNTIME_CLASS(Doc), RUNTIME_CLASS(ChildFrame),
                                      RUNTIME_CLASS(RecView));
    AfxGetApp()->AddDocTemplate(vorlage);
  }
  return reinterpret_cast<intptr_t>(vorlage);
}

// Asked by the host when a company session starts: the module to open, or 0.
extern "C" KIV_EXPORT int Init() { return Quelb_Kiv6_Invoke(1) ? static_cast<int>(KIV_MODUL_REMINDER) : 0; }
