#pragma once
// The accounts the posting run needs from the constants: the balance-carried-
// forward account, the four collective accounts, the error account and the
// four accounts of each of the ten VAT keys. Read straight from the table,
// so that a run never works with a cache older than the table.
#include "CObject.h"
#include "RecSetFestkonten.h"

struct FESTKONTEN_SCHLUESSEL {
  int32_t MwStKto;
  int32_t SkontoaufwandKto;
  int32_t VStKto;
  int32_t SkontoertragKto;
};

class Festkonten : public CObject {
  DECLARE_DYNCREATE(Festkonten)

 public:
  Festkonten();

  // Reads rows 0 to 9; false (after telling the user) when they cannot be read.
  bool Get();

  int32_t SaldovortragKto = 0;
  int32_t ForderungInlandKto = 0;
  int32_t ForderungAuslandKto = 0;
  int32_t VerbindlInlandKto = 0;
  int32_t VerbindlAuslandKto = 0;
  int32_t FehlerKto = 0;
  int16_t KontenklasseRA = 0;
  int16_t KontenklasseWE = 0;
  int32_t SammelbuchungJN = 0;
  int16_t BeginnPeriode = 0;
  int16_t BeginnJahr = 0;
  FESTKONTEN_SCHLUESSEL Schluessel[10] = {};
  bool m_bGeladen = false;

  // Whether the account is one of the 40 accounts of the VAT keys.
  bool IstSchluesselkonto(int32_t konto) const;

 private:
  RecSetFestkonten m_RecSet;
};
