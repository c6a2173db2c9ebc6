// The print worker's entries: module 1011 prints the list entry it is
// handed, module 1012 the documents of the form entry.
#include <cstdint>

#include "PfrmJob.h"
#include "PlstJob.h"
#include "QuelbRtl.h"

namespace {

// The job runs the whole print in its constructor.
template <class Job>
int invoke(intptr_t launch, int line) {
  if (launch <= 0xFFFF) {
    Qlb__InternalError(true, 1, "FLPrint\\Invoke", line);
    return 0;
  }
  PrintJob* job = new Job(*reinterpret_cast<JoinInfo*>(launch), nullptr);
  delete job;
  return 0;
}

}  // namespace

extern "C" KIV_EXPORT int Quelb_Plst_Invoke(intptr_t launch) { return invoke<PlstJob>(launch, 84); }
extern "C" KIV_EXPORT int Quelb_Pfrm_Invoke(intptr_t launch) { return invoke<PfrmJob>(launch, 99); }
