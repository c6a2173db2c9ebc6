#pragma once
// The countries table as Chartbase reads it.
#include "CRecordset.h"

class ChartbaseLandSet : public CRecordset {
 public:
  explicit ChartbaseLandSet(CDatabase* db = nullptr);

  CString m_DATEVLand;
  BOOL m_DrittlandJN = 0;
  BOOL m_EULandJN = 0;
  BOOL m_EWULandJN = 0;
  CString m_Land;
  CString m_LandKurz;
  LONG m_Nr = 0;
  CString m_Waehrung;
  LONG m_Waehrungseinheit = 0;
  double m_Waehrungsparitaet = 0;
  CString m_Waehrungstext;
  BOOL m_ZollfreigebietJN = 0;

  // The value of a filter "Waehrung = ?".
  CString m_WaehrungParam;

  CString GetDefaultConnect() override;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};
