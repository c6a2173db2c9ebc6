#include "Heap.h"

#include <cstdlib>

namespace {

int failuresPending = 0;

bool failThisRequest() {
  if (failuresPending == 0) return false;
  --failuresPending;
  return true;
}

}  // namespace

namespace kiv {
void failNextAllocations(int count) { failuresPending = count > 0 ? count : 0; }
}  // namespace kiv

// A request of 0 bytes still gets a block of its own, so null always means failure.
void* Qlb_HeapAlloc(size_t size) { return failThisRequest() ? nullptr : std::malloc(size ? size : 1); }

void* Qlb_HeapCalloc(size_t size) { return failThisRequest() ? nullptr : std::calloc(size ? size : 1, 1); }

void Qlb_HeapFree(void* block) { std::free(block); }
