// The prepared conversion from the home currency, which sums its rounding
// differences over many amounts.
#include <cfloat>
#include <cmath>

#include "QlbCurrency.h"
#include "QlbModMsg.h"
#include "QuelbRtl.h"

// Constructing the QlbCurrency comes first because its constructor loads the table the lookups
// search. Both currencies are resolved before info is written, so a failure reports its message
// and leaves the caller's structure untouched.
bool Qlb_CrrCalcGetInfo(QLB_CRR_CALCINFO& info, const char* code, double rate, bool rounding) {
  QlbCurrency currency(nullptr);
  const QLBCRR_WAEHRUNG* target = currency.GetWaehrung(CString(code));
  if (!target) {
    Qlb__MsgErr("Calc", 22, Qlb_ModMsgSprintf(34151L, code ? code : ""), nullptr, 0);
    return false;
  }
  const QLBCRR_WAEHRUNG* home = currency.GetWaehrung(static_cast<long>(currency.GetHWNr()));
  if (!home) {
    CString second = Qlb_ModMsgSprintf(34153L, static_cast<long>(currency.GetHWNr()));
    Qlb__MsgErr("Calc", 29, Qlb_ModMsgGet(34152L), second, 0);
    return false;
  }
  info.SourceIsBase = home->Basis != 0;
  info.TargetIsBase = target->Basis != 0;
  info.SourceParity = home->Waehrungsparitaet;
  // A rate of practically zero means none was given: 0 takes the parity from the table, while 1.9
  // would replace it for this conversion only and leave the table as it is.
  info.TargetParity = std::fabs(rate) >= DBL_EPSILON ? rate : target->Waehrungsparitaet;
  info.Round = rounding;
  info.LastDifference = 0;
  info.SumDifference = 0;
  return true;
}

double Qlb_CrrCalc(QLB_CRR_CALCINFO& info, double amount) {
  double result = Qlb_CrrCalc(amount, info.SourceIsBase, info.SourceParity, info.TargetIsBase, info.TargetParity,
                              info.LastDifference, info.Round);
  info.SumDifference += info.LastDifference;
  return result;
}
