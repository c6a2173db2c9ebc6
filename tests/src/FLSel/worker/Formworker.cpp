// A stand-in for the print and designer workers (1009 to 1012) that shows
// what the selection handed it and reports the answer as the run's result,
// and test modules that print lists directly as other modules do.
#include <cstdio>
#include <cstdlib>

#include "FLSel.h"
#include "QuelbRtl.h"
#include "StaticHiLo.h"

namespace {

int work(int key, intptr_t launch, intptr_t second) {
  auto* entry = reinterpret_cast<JoinInfo*>(launch);
  // A second selection of the same key while this run goes on.
  if (const char* again = std::getenv("FORMWORKER_START_AGAIN"); again && std::atoi(again) == key - 1000)
    Qlb_AppModLoad(key - 1000, 0, 0, false);
  QLB_RESP answer =
      Qlb_ModMsgYesNo("iWorker %d: join=%d kind=%d file=%s device=%d print=%d title=%s", key,
                      static_cast<int>(entry->joinId), entry->kind, entry->file, entry->device, entry->print ? 1 : 0,
                      second ? reinterpret_cast<const char*>(second) : "");
  Qlb_AppModSetResult(answer == QLB_RESP_YES ? 1 : 0);
  return 0;
}

}  // namespace

extern "C" {
KIV_EXPORT int Quelb_LG_Invoke(intptr_t launch, intptr_t second) { return work(1009, launch, second); }
KIV_EXPORT int Quelb_FG_Invoke(intptr_t launch, intptr_t second) { return work(1010, launch, second); }
KIV_EXPORT int Quelb_Plst_Invoke(intptr_t launch) {
  return work(1011, launch, static_cast<intptr_t>(kiv::hostServices()->moduleSecondValue()));
}
KIV_EXPORT int Quelb_Pfrm_Invoke(intptr_t launch) {
  return work(1012, launch, static_cast<intptr_t>(kiv::hostServices()->moduleSecondValue()));
}

// Direct prints as the daily closing and the archive viewer make them; the
// launch parameter says which, the result is told in a box.
KIV_EXPORT int Formworker_Print(intptr_t which) {
  bool ok = false;
  switch (which) {
    case 1: ok = Qlb_FLPrintList(nullptr, "Journal.l13", 0); break;
    case 2: ok = Qlb_FLPrintList(nullptr, "Liste.005", 2); break;
    case 3:
      ok = Qlb_FLPrintList(nullptr, "Journal.l13", 0);
      ok = Qlb_FLPrintList(nullptr, 2L, 0) && ok;
      break;
  }
  Qlb_ModMsg("iDirekt gedruckt: %d, Gerät %d", ok ? 1 : 0, JoinInfo::prefs.device);
  return ok ? 1 : 0;
}
}
