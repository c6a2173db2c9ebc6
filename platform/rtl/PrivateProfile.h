#pragma once
// The Windows call that flushes a settings file. Settings files are written
// whole by the ini class as each value changes, so the flush (section, key
// and value null) has nothing left to do; writing single values goes through
// the ini class and is not offered here.
#include "win_types.h"

// True for a flush of a named file; false for any other use.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file);
