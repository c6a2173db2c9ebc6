#pragma once
// The master rows that name an account: general-ledger accounts, customers
// and suppliers.
#include "QlbDBRecSet.h"

class RecSetSachkonto : public QlbDBRecSet {
 public:
  explicit RecSetSachkonto(CDatabase* db = nullptr);

  LONG m_Nr = 0;
  CString m_Bezeichnung;
  bool m_Festkonto = false;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// Customers and suppliers: number and first name line.
class RecSetAdresse : public QlbDBRecSet {
 public:
  LONG m_Nr = 0;
  CString m_Name1;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 protected:
  RecSetAdresse(CDatabase* db, const char* table);

 private:
  const char* m_pszTabelle;
};

class RecSetKunde : public RecSetAdresse {
 public:
  explicit RecSetKunde(CDatabase* db = nullptr) : RecSetAdresse(db, "[Kunden]") {}
};

class RecSetLieferant : public RecSetAdresse {
 public:
  explicit RecSetLieferant(CDatabase* db = nullptr) : RecSetAdresse(db, "[Lieferanten]") {}
};
