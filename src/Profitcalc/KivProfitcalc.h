#pragma once
// The profit-and-loss figures of every period of the current and the
// following fiscal year and of the whole current year, for the business
// evaluation. Slot s: 0 to 11 periods 1 to 12, 12 period 13, 13 to 24
// periods 14 to 25, 25 the current fiscal year.
#include "CObject.h"
#include "win_types.h"

class KIV_EXPORT KivProfitcalc : public CObject {
  DECLARE_DYNCREATE(KivProfitcalc)
 public:
  KivProfitcalc();
  ~KivProfitcalc() override;

  // Reads all 26 slots; false when a reading failed, and from then on.
  bool GetData();
  void Reset();

  bool m_bGueltig;
  double m_Kennz[26][23];
  double m_Gruppe[26][23];
  double m_Summe73_80[26];
  double m_Summe62_80[26];
  double m_Summe62_84[26];
};
