#pragma once
// The print job of the VAT return: both pages, one after the other.
#include "KivPrn.h"

class VatprePrn : public tDruPrint {
 public:
  using tDruPrint::tDruPrint;
  ~VatprePrn() override;
};
