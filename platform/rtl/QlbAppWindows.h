#pragma once
// A module's modeless window joins the application while it is open: the
// host's main window owns it, so it goes with the application at the
// latest, and a module window never outlives the run that opened it.
#include "win_types.h"

// The flags say what the host passes on to the window (-1: everything; this
// host passes everything to every window). False for a window that is none
// or a child.
bool Qlb_AppInit(HWND window, int flags);
// The window leaves the application again; null or a window that never
// joined does nothing.
void Qlb_AppTerm(HWND window);
