// The checks that tell the user what is wrong and put the user back into
// the edit control.
#include "InternalError.h"
#include "Messages.h"
#include "QlbModMsg.h"
#include "WinApi.h"
#include "Zah_vali.h"

namespace {

constexpr const char* kSource = "Paytrans\\Zah_vali";

void focus(HWND edit) {
  if (edit) SetFocus(edit);
}

}  // namespace

// In "12a4" the scan stops at position 2, so the selection from 2 to 3 marks just the "a". A null
// edit gives the message alone.
bool Qlb_DtaIsDigitEC(const char* text, long message, HWND edit) {
  short position = 0;
  if (!Qlb_DtaIsNoDigitOnPos(text, &position)) return true;
  Qlb_ModMsg(message);
  if (edit) {
    if (position == 0)
      SetFocus(edit);
    else
      SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(position), static_cast<LPARAM>(position + 1));
  }
  return false;
}

// Has no edit control to go back to; Qlb_DtaIsValidBlzEC sets the focus after a failure.
bool Qlb_DtaIsValidBlzRangeEC(const char* text) {
  if (Qlb_DtaIsValidBlzRange(text)) return true;
  Qlb_ModMsg(MSG_BLZ_BEREICH);
  return false;
}

bool Qlb_IsValidBlzLenEC(const char* text) {
  if (Qlb_IsValidBlzLen(text)) return true;
  Qlb_ModMsg(MSG_BLZ_LAENGE);
  return false;
}

bool Qlb_DtaIsValidBlzEC(const char* text, HWND edit) {
  // A null edit fails here whatever the text, while the account check accepts one.
  if (Qlb__InternalError(edit == nullptr, 101, kSource, __LINE__)) return false;
  if (Qlb_DtaIsEmptyStr(text)) {
    Qlb_ModMsg(MSG_BLZ_LEER);
    focus(edit);
    return false;
  }
  // The digit check places the user itself, so no focus call follows. The range is checked before
  // the length: "0123" is told as a wrong range, not as too short.
  if (!Qlb_DtaIsDigitEC(text, MSG_BLZ_ZIFFERN, edit)) return false;
  if (!Qlb_DtaIsValidBlzRangeEC(text)) {
    focus(edit);
    return false;
  }
  if (!Qlb_IsValidBlzLenEC(text)) {
    focus(edit);
    return false;
  }
  return true;
}

bool Qlb_DtaIsValidKontoEC(const char* text, HWND edit) {
  if (Qlb_DtaIsEmptyStr(text)) {
    Qlb_ModMsg(MSG_KONTO_LEER);
    focus(edit);
    return false;
  }
  return Qlb_DtaIsDigitEC(text, MSG_KONTO_ZIFFERN, edit);
}
