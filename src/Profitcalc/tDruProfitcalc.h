#pragma once
// The profit-and-loss sheet: the static parts from the form file, the
// headers and the four amount columns of the 29 rows from the figures.
#include "KivPrn.h"

class tDruProfitcalc : public tDruForm {
 public:
  tDruProfitcalc(const char* formFile, tDruPrint* job);
  ~tDruProfitcalc() override;
  bool DrawDyn() override;
  bool DrawExtra() override;
  bool DrawBmp() override;
  bool DrawData() override;
};
