#pragma once
// One row of Ueberweisung1 or Lastschrift1 as the payment file takes it.
// Names, bank names and purpose lines are kept to their widths in
// characters; bank codes, accounts and the currency code stay whole, so that
// a code too long for its field is seen and the row left out, never cut into
// another valid one.
#include <cstdint>
#include <string>

#include "QlbDate.h"

struct DTA_ZAHLUNG {
  int32_t lNr = 0;
  int32_t lEmpfKonto = 0;
  int32_t lAbsKonto = 0;
  std::string strAbsName;        // 60 characters
  std::string strAbsBankverb;    // 30
  std::string strAbsBLZ;
  std::string strAbsBankKonto;
  QLB_DATE Zahldatum{0, 0, 0};
  double dBetrag = 0;
  std::string strEmpfName1;      // 60
  std::string strEmpfBankverb;   // 30
  std::string strEmpfBLZ;
  std::string strEmpfBankKonto;
  int16_t nDruckKopie = 0;
  std::string strVerwendungszweck[13];  // 27 each
  int16_t nBtxStatus = 0;
  std::string strTextschluessel;  // 2
  std::string strWaehrung;
  char cWaehrungsKz = ' ';  // blank for DM, '1' for Euro
  double dWaehrungsparitaet = 0;
};

// The widths of the texts of a payment row, in characters.
enum : int {
  DTA_NAME_LEN = 60,
  DTA_BANKNAME_LEN = 30,
  DTA_ZWECK_LEN = 27,
  DTA_TEXTKEY_LEN = 2,
};

// Upper-cases the names, bank names and the purpose lines as the format
// wants them: a to z and the umlauts; ß and every other character stay.
void Dta_PrepareTexts(DTA_ZAHLUNG& row);
