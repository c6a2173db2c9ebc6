#pragma once
// The balance-data library: the balance-sheet figures of the current fiscal
// year and the three before it, by evaluation key (Sachkonten.Auswertkennz1
// 1 to 61), key group and side (docs/auswertungen.md).
//
// Year column 0 is the current fiscal year: the opening balance and the
// periods 1 to 13; columns 1 to 3 are Vj1Saldo to Vj3Saldo. Assets (keys 1
// to 29, 60, 61) count debit-positive, liabilities (30 to 58) credit-positive;
// the year's result of the profit-and-loss keys 62 to 84 goes to key 36, as
// before the books are closed. Key 59 is read but belongs to no group and no
// side, so an account on it shows as a difference.
#include "CObject.h"

class BIL_DATA : public CObject {
  DECLARE_DYNCREATE(BIL_DATA)
 public:
  BIL_DATA();
  ~BIL_DATA() override;

  void Reset();
  // Reads every figure; false on a database error (the figures are then
  // cleared) and when no account carries a key 1 to 84.
  bool bil_read();

  double Kennz[4][70];
  double Gruppe[4][70];
  double Aktiva[4];
  double Passiva[4];
  double Differenz[4];
};

// The group (1 to 10) of balance-sheet key k; 0 for none.
int BilGruppe(int k);
