#pragma once
// The company's own country (`LandNr` of its `Firmendaten` row): a row whose
// VAT kind does not tell domestic from foreign is domestic when its
// customer or supplier is of this country.
#include "QlbDBRecSet.h"

class RecSetFirmenland : public QlbDBRecSet {
 public:
  explicit RecSetFirmenland(CDatabase* db = nullptr);

  // The country of the company's row; 0 when there is none or it is not set.
  LONG Land();

  LONG m_LandNr = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
