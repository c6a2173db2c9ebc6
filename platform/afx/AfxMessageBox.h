#pragma once
// The class library's plain message box: a text, no message set, no number.
#include "WinApi.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
