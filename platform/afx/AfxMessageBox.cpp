#include "AfxMessageBox.h"

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  // With no style asked for, the class library marks the box by its buttons.
  if (!(type & MB_ICONMASK)) {
    UINT kind = type & MB_TYPEMASK;
    type |= kind == MB_OK || kind == MB_OKCANCEL ? MB_ICONEXCLAMATION
            : kind == MB_YESNO || kind == MB_YESNOCANCEL ? MB_ICONQUESTION
                                                          : 0;
  }
  return ::MessageBox(::GetActiveWindow(), text, nullptr, type);
}
