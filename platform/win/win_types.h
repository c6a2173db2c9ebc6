#pragma once
// The handful of Windows types and constants the modules are written against.
// `long` of the modules is 32 bits; values that carry a pointer use intptr_t.
#include <cstdint>

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using ULONG = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using TCHAR = char;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

struct WindowObject;
using HWND = WindowObject*;

// Answers of a message box, as the Windows button ids.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// What is marked KIV_EXPORT is visible outside its deliverable; the rest is hidden.
#define KIV_EXPORT __attribute__((visibility("default")))
