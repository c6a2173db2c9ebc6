#pragma once
// Whether an account exists in its master table: customers, suppliers or
// general-ledger accounts. The number is bound, and for customers and
// suppliers their country, which tells a domestic row from a foreign one
// where the row's VAT kind does not.
#include "QlbDBRecSet.h"

class RecSetKontoTest : public QlbDBRecSet {
 public:
  enum Ergebnis { FEHLER = -1, FEHLT = 0, VORHANDEN = 1 };
  // FEHLER when the lookup could not be made.
  Ergebnis Vorhanden(LONG konto);

  LONG m_Nr = 0;
  LONG m_LandNr = 0;  // 0 when not set
  LONG m_paramNr = 0;

  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 protected:
  RecSetKontoTest(CDatabase* db, const char* table, bool mitLand);

 private:
  const char* m_pszTabelle;
  bool m_bMitLand;
};

class RecSetKundenTest : public RecSetKontoTest {
 public:
  explicit RecSetKundenTest(CDatabase* db = nullptr) : RecSetKontoTest(db, "[Kunden]", true) {}
};

class RecSetLieferantenTest : public RecSetKontoTest {
 public:
  explicit RecSetLieferantenTest(CDatabase* db = nullptr) : RecSetKontoTest(db, "[Lieferanten]", true) {}
};

class RecSetSachkontenTest : public RecSetKontoTest {
 public:
  explicit RecSetSachkontenTest(CDatabase* db = nullptr) : RecSetKontoTest(db, "[Sachkonten]", false) {}
};
