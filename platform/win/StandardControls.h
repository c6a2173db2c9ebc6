#pragma once
// The window procedures of the standard control classes and the dialog
// class; the class registry knows them from the start.
#include <vector>

#include "WinApi.h"
#include "Window.h"

namespace kiv {

// What an edit field keeps; a class built on the edit class extends it and
// puts its own in place at WM_CREATE before the edit procedure sees a message.
struct EditData : ControlData {
  int limit = 0;  // 0: no limit beyond the model's own
  bool modified = false;
  DWORD selection = 0;
};

LRESULT staticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT buttonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT editProc(HWND, UINT, WPARAM, LPARAM);
LRESULT listBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT comboBoxProc(HWND, UINT, WPARAM, LPARAM);

// Sends a control's notification to its parent as WM_COMMAND.
void notifyParent(HWND control, WORD code);

// Button kinds and the radio group a button belongs to (from the sibling
// with WS_GROUP up to the next one).
bool isRadioButton(HWND hwnd);
bool isCheckBox(HWND hwnd);
bool isPushButton(HWND hwnd);
std::vector<HWND> radioGroup(HWND button);

}  // namespace kiv
