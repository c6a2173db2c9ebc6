#include "Desktop.h"
#include "WinApi.h"

// The plain message box of Win32 and of the class library: no message set,
// no number, the text as given.
int MessageBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  kiv::MessageBoxRequest request;
  request.text = text ? text : "";
  request.title = caption ? caption : "";
  request.kind = static_cast<int>(type & MB_TYPEMASK);
  if (request.kind > 5) request.kind = 0;
  switch (type & MB_ICONMASK) {
    case MB_ICONHAND: request.style = '#'; break;
    case MB_ICONQUESTION: request.style = '?'; break;
    case MB_ICONEXCLAMATION: request.style = '!'; break;
    case MB_ICONASTERISK: request.style = 'i'; break;
    default: break;
  }
  return kiv::desktop().messageBox(request);
}
