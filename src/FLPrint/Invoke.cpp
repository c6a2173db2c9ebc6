// The print worker's entries: module 1011 prints the list entry it is
// handed, module 1012 the documents of the form entry.
#include <cstdint>

#include "PfrmJob.h"
#include "PlstJob.h"
#include "QuelbRtl.h"

extern "C" KIV_EXPORT int Quelb_Plst_Invoke(intptr_t launch) {
  if (launch <= 0xFFFF) {
    Qlb__InternalError(true, 1, "FLPrint\\Invoke", 84);
    return 0;
  }
  PrintJob* job = new PlstJob(*reinterpret_cast<JoinInfo*>(launch), nullptr);
  delete job;
  return 0;
}

extern "C" KIV_EXPORT int Quelb_Pfrm_Invoke(intptr_t launch) {
  if (launch <= 0xFFFF) {
    Qlb__InternalError(true, 1, "FLPrint\\Invoke", 99);
    return 0;
  }
  PrintJob* job = new PfrmJob(*reinterpret_cast<JoinInfo*>(launch), nullptr);
  delete job;
  return 0;
}
