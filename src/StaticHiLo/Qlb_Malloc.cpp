/*
 * Passes requests to the heap and reports a failed one through Qlb_MallocFailed before returning,
 * so callers must still check for null.
 */
#include "Qlb_Malloc.h"

#include "Heap.h"
#include "InternalError.h"
#include "QlbModMsg.h"

void* Qlb_Malloc(unsigned size) {
  void* block = Qlb_HeapAlloc(size);
  if (!block) Qlb_MallocFailed();
  return block;
}

void* Qlb_Calloc(unsigned size) {
  void* block = Qlb_HeapCalloc(size);
  if (!block) Qlb_MallocFailed();
  return block;
}

void Qlb_Free(void* block) { Qlb_HeapFree(block); }

void Qlb_MallocFailed() { Qlb__MsgErr("StaticHiLo\\Qlb_Malloc", 28, Qlb_ModMsgGet(63001L), nullptr, 0); }
