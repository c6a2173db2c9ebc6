// The table side of QlbCurrency; the dialog side is QlbCurrencyDlg.cpp.
#include "QlbCurrency.h"

#include "CrrTable.h"
#include "WinApi.h"

int QlbCurrency::GetHWNr() const { return Crr_HomeNumber(); }

int QlbCurrency::GetNumWaehrungen() const { return Crr_Count(); }

const QLBCRR_WAEHRUNG* QlbCurrency::GetWaehrung(CString code) const { return Crr_Find(code); }

const QLBCRR_WAEHRUNG* QlbCurrency::GetWaehrung(long nr) const { return Crr_Find(nr); }

const QLBCRR_WAEHRUNG* QlbCurrency::GetWaehrungen() const { return Crr_Rows(); }

double QlbCurrency::Calc(double amount, long source, long target, double* difference) const {
  if (difference) *difference = 0;
  if (!Crr_IsLoaded()) {
    MessageBeep(MB_ICONASTERISK);
    return amount;
  }
  if (source == target) return amount;
  const QLBCRR_WAEHRUNG* from = Crr_Find(source == -1 ? static_cast<long>(Crr_HomeNumber()) : source);
  const QLBCRR_WAEHRUNG* to = Crr_Find(target == -1 ? static_cast<long>(Crr_HomeNumber()) : target);
  // A number the table does not know converts nothing, as a table not loaded does.
  if (!from || !to) return amount;
  double d = 0;
  double result = Qlb_CrrCalc(amount, from->Basis != 0, from->Waehrungsparitaet, to->Basis != 0,
                              to->Waehrungsparitaet, d, difference != nullptr);
  if (difference) *difference = d;
  return result;
}
