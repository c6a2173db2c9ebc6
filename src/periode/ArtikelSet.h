#pragma once
// The sales statistics of the articles that the period change resets.
#include "QlbDBRecSet.h"

class ArtikelSet : public QlbDBRecSet {
 public:
  explicit ArtikelSet(CDatabase* db = nullptr);

  LONG m_Nr = 0;
  double m_UmsatzJahr = 0;
  double m_UmsatzPeriode = 0;
  double m_AnzahlJahr = 0;
  double m_AnzahlPeriode = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
