#pragma once
// Checks of German bank codes and account numbers, and of amounts, for the
// payment-file run and for dialogs of outside callers. They check the form
// only (no check digits, no look-up of bank codes). The EC forms also tell
// the user what is wrong and put the user back into the edit control.
#include "win_types.h"

KIV_EXPORT bool Qlb_DtaIsEmptyStr(const char* text);
// True when the text holds a character that is not a digit; *position is
// then its index, else the text's length.
KIV_EXPORT bool Qlb_DtaIsNoDigitOnPos(const char* text, short* position);
KIV_EXPORT bool Qlb_DtaIsDigit(const char* text);
KIV_EXPORT bool Qlb_DtaIsDigitEC(const char* text, long message, HWND edit);
KIV_EXPORT bool Qlb_DtaIsValidBlzRange(const char* text);
KIV_EXPORT bool Qlb_DtaIsValidBlzRangeEC(const char* text);
KIV_EXPORT bool Qlb_IsValidBlzLen(const char* text);
KIV_EXPORT bool Qlb_IsValidBlzLenEC(const char* text);
KIV_EXPORT bool Qlb_DtaIsValidBlz(const char* text);
KIV_EXPORT bool Qlb_DtaIsValidBlzEC(const char* text, HWND edit);
KIV_EXPORT bool Qlb_DtaIsValidKonto(const char* text);
KIV_EXPORT bool Qlb_DtaIsValidKontoEC(const char* text, HWND edit);
// Every negative value counts as null, as the run wants it.
KIV_EXPORT bool Qlb_DtaIsNull(double value);
KIV_EXPORT bool Qlb_DtaIsPositiv(double value);
