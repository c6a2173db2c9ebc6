#pragma once
// Heap blocks for the modules: an exhausted heap is reported (message 63001,
// through the module's set while one is open) and the caller gets null.

void* Qlb_Malloc(unsigned size);
void* Qlb_Calloc(unsigned size);  // filled with zero bytes
void Qlb_Free(void* block);       // null does nothing
void Qlb_MallocFailed();
