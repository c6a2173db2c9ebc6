#pragma once
// The print job of the balance sheet: the assets and the liabilities side.
#include "KivPrn.h"

class BilanzPrn : public tDruPrint {
 public:
  using tDruPrint::tDruPrint;
  ~BilanzPrn() override;
};
