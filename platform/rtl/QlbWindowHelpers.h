#pragma once
// The runtime's window and control helpers: moving and sizing windows,
// showing and hiding controls by id, the active window, the busy cursor.
#include "win_types.h"

inline constexpr int QLB_UNCHANGED = -1;

// Moves a window; QLB_UNCHANGED keeps the width or height (and, for x or y,
// the place on that axis). Coordinates are the screen's for a top-level
// window, the parent's client area for a child.
bool Qlb_WinMove(HWND window, int x, int y, int width, int height, bool repaint);
HWND Qlb_WinGetActive();
// Brings a top-level window to the front; false for a window that is gone.
bool Qlb_WinSetActive(HWND window);

// Controls of a dialog by id. Hiding also disables, so a hidden control
// takes no input (not even by its access key); showing enables again.
bool Qlb_CtlHide(HWND dialog, int id, bool hide);
bool Qlb_CtlShow(HWND dialog, int id, bool show);
bool Qlb_CtlMove(HWND dialog, int id, int x, int y, int width, int height);
// The control's rectangle in the dialog's client coordinates.
bool Qlb_CtlRect(HWND dialog, int id, RECT* rect);

// The busy cursor while a long step runs; the calls nest.
void Qlb_Busy();
void Qlb_Unbusy();
bool Qlb_IsBusy();

// The modifier keys held: 1 Shift, 2 Ctrl, 4 Alt.
int Qlb_KeyState();

// The system's folder for temporary files (the company's work folder), with
// its '/' into the buffer; the length of the path, 0 without a company.
DWORD GetTempPathA(DWORD size, char* buffer);
// The folder that stands in for the system's Windows folder, where outside
// programs leave their settings files: `Windows` of `[Programm]` in the
// company's app.ini (relative to the company folder, or absolute), by
// default the company folder; without its '/' into the buffer. The length
// of the path, 0 without a company or when the buffer is too small.
UINT GetWindowsDirectoryA(char* buffer, UINT size);
