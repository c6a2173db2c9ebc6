#pragma once
// The print job of the profit and loss.
#include "KivPrn.h"

class ProfitcalcPrn : public tDruPrint {
 public:
  using tDruPrint::tDruPrint;
  ~ProfitcalcPrn() override;
};
