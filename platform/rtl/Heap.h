#pragma once
// The runtime's heap. Its blocks come from the C heap; a test can make the
// next requests fail to see how a caller copes with an exhausted heap.
#include <cstddef>

void* Qlb_HeapAlloc(size_t size);   // null when no block is available
void* Qlb_HeapCalloc(size_t size);  // the same, filled with zero bytes
void Qlb_HeapFree(void* block);     // null is accepted

namespace kiv {

// The next count requests of the runtime heap fail; 0 ends a pending failure.
void failNextAllocations(int count = 1);

}  // namespace kiv
