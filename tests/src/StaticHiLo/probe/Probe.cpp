// A deliverable reduced to what shows its message handle.
#include "StaticHiLo.h"
#include "win_types.h"

// C linkage keeps the exported names unmangled, so they can be looked up by name at run time.
extern "C" KIV_EXPORT bool Probe_Open(const char* set) { return Qlb_ModMsgInit(set); }
extern "C" KIV_EXPORT void Probe_Close() { Qlb_ModMsgTerm(); }
extern "C" KIV_EXPORT QLB_MSG Probe_Handle() { return Qlb_ModMsgHandle(); }
extern "C" KIV_EXPORT QLB_RESP Probe_Show(long id) { return Qlb_ModMsg(id); }
extern "C" KIV_EXPORT void* Probe_Malloc(unsigned size) { return Qlb_Malloc(size); }
// Blocks from Probe_Malloc go back here, to the same module's allocator.
extern "C" KIV_EXPORT void Probe_Free(void* block) { Qlb_Free(block); }
