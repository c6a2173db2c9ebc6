#pragma once
// The payment-file run for callers outside the system: writes the open
// transfers (kinds 1, 5, 6, 7) or direct debits (kinds 0, 2, 3, 4) as payment
// files, copies each to a diskette, prints its control list and cover sheet,
// and marks the rows done when the user confirms. The result is the number
// of payment files of a confirmed run, else 0. The window is not used.
#include "win_types.h"

extern "C" KIV_EXPORT int Disclear(HWND window, int kind);
