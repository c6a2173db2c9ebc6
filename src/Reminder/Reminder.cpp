// The entries of the reminder (application module 11002): the host's
// start-up question and the module start.
#include <cstdint>

#include "CDynLinkLibrary.h"
#include "Checks.h"
#include "win_types.h"

namespace {

std::vector<kiv::DialogTemplate> Vorlagen() { return {}; }

AFX_EXTENSION_MODULE ReminderDLL("Reminder", Vorlagen);

}  // namespace

// Mode 1: 1 when anything is due, 0 when nothing is, without a window.
extern "C" KIV_EXPORT int Quelb_Kiv6_Invoke(intptr_t mode) {
  new CDynLinkLibrary(ReminderDLL);
  if (mode == 1) return CheckSilent() ? 1 : 0;
  return 0;
}

// Asked by the host when a company session starts: the module to open, or 0.
extern "C" KIV_EXPORT int Init() { return Quelb_Kiv6_Invoke(1) ? static_cast<int>(KIV_MODUL_REMINDER) : 0; }
