#pragma once
// The countries table with the currency of each country, as Moneyconv reads it.
#include "CString.h"
#include "QlbDBRecSet.h"

class LaenderSet : public QlbDBRecSet {
 public:
  explicit LaenderSet(CDatabase* database);

  long m_Nr = 0;
  CString m_Land;
  CString m_LandKurz;
  CString m_DATEVLand;
  CString m_Waehrung;
  CString m_Waehrungstext;
  long m_Waehrungseinheit = 0;
  double m_Waehrungsparitaet = 0;
  BOOL m_EULandJN = FALSE;
  BOOL m_EWULandJN = FALSE;
  BOOL m_DrittlandJN = FALSE;
  BOOL m_ZollfreigebietJN = FALSE;
  BOOL m_HauswaehrungJN = FALSE;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* fx) override;
};
