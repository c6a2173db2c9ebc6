#pragma once
// The host's modal loop for a modeless window of a module (the start
// wizard's welcome dialog): the module's entry runs it and returns when the
// window has been ended or destroyed.
#include "win_types.h"

// Runs until Qlb_AppModalEnd for the window or until the window is
// destroyed; returns the result given to Qlb_AppModalEnd, -1 after a destruction.
int Qlb_AppModalLoop(HWND window, int flags);
// Ends the loop running for the window; the window stays until its owner destroys it.
void Qlb_AppModalEnd(HWND window, int result);
