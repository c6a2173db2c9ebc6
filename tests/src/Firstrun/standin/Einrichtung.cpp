// A set-up module that returns at once: started is all its tests need.
#include "win_types.h"

extern "C" KIV_EXPORT int Einrichtung_Start() { return 0; }
