#pragma once
// The payment rows of Ueberweisung1 or Lastschrift1, in the order the run
// splits them into files: by sender bank code, currency and bank account.
#include "CString.h"
#include "QlbDBRecSet.h"
#include "RFX_Date.h"
#include "QlbDate.h"

class RecSet : public QlbDBRecSet {
  DECLARE_DYNAMIC(RecSet)

 public:
  RecSet(CDatabase* pDatabase, const char* table);

  long m_Nr = 0;
  long m_EmpfKonto = 0;
  long m_AbsKonto = 0;
  CString m_AbsBankKonto;
  CString m_AbsBankverb;
  CString m_AbsBLZ;
  CString m_AbsName;
  CString m_EmpfBankverb;
  CString m_EmpfBLZ;
  CString m_EmpfBankKonto;
  CString m_EmpfName1;
  int m_DruckKopie = 0;
  QlbDate m_Zahldatum;
  double m_GesamtZahlbetrag = 0;
  CString m_Textschluessel;
  CString m_Verwendungszweck[13];
  int m_BtxStatus = 0;
  CString m_Waehrung;
  double m_Waehrungsparitaet = 0;

  CString GetDefaultConnect() override { return ""; }
  CString GetDefaultSQL() override { return m_strTabelle; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strTabelle;
};

// Each false for a null set.
bool RecSet_SetFilter(RecSet* set, const char* filter);
bool RecSet_SetTable(RecSet* set, const char* table);
