#pragma once
// An amount field of the VAT return: the money text of the amount, with its
// cents in a box of their own or, for the keys taken in whole units, only up
// to the decimal separator. A zero amount leaves the field empty.
#include "AppServices.h"
#include "CObject.h"
#include "KivPrn.h"

class tDruMoney : public tDruFeld, public CObject {
  DECLARE_DYNAMIC(tDruMoney)
 public:
  tDruMoney(tDruForm* form, const char* section, double betrag);
  ~tDruMoney() override;
  bool Draw(tDruPrint* job, bool always = false) override;

  double m_dBetrag;
  bool m_bCent = true;
  QLB_SYS_INFO m_SysInfo;
};
