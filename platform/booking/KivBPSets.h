#pragma once
// The recordsets a caller of the booking library opens and hands to its
// calls (Kiv_BPDelPrimanota): the unposted booking rows, the customers,
// suppliers and general-ledger accounts, and the sales and purchase invoice
// heads. Each is made without a database and opens on the host's connection.
#include "QlbDate.h"
#include "quelbdb.h"

class KivBPPrimRecSet : public QlbDBRecSet {
 public:
  KivBPPrimRecSet();
  LONG m_Nr = 0;
  LONG m_Buchungsnr = 0;
  int m_Position = 0;
  CString m_BK;
  LONG m_Belegnr = 0;
  QlbDate m_Belegdatum;
  double m_Sollbetrag = 0;
  double m_Habenbetrag = 0;
  CString GetDefaultSQL() override { return "[Primanota]"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// A master table read by its number alone.
class KivBPNrSet : public QlbDBRecSet {
 public:
  explicit KivBPNrSet(const char* table);
  LONG m_Nr = 0;
  CString GetDefaultSQL() override { return table_; }
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString table_;
};

class KivBPKundenSet : public KivBPNrSet {
 public:
  KivBPKundenSet() : KivBPNrSet("[Kunden]") {}
};

class KivBPLieferantenSet : public KivBPNrSet {
 public:
  KivBPLieferantenSet() : KivBPNrSet("[Lieferanten]") {}
};

class KivBPSachkontSet : public KivBPNrSet {
 public:
  KivBPSachkontSet() : KivBPNrSet("[Sachkonten]") {}
};

// An invoice head as far as its booking state goes.
class KivBPRechnungSet : public QlbDBRecSet {
 public:
  explicit KivBPRechnungSet(const char* table);
  LONG m_Nr = 0;
  int m_Jahr = 0;
  CString m_Relation;
  BOOL m_Gebucht = FALSE;
  double m_SchonGebucht = 0;
  CString GetDefaultSQL() override { return table_; }
  void DoFieldExchange(CFieldExchange* pFX) override;

 private:
  CString table_;
};

class KivBPRechnun1Set : public KivBPRechnungSet {
 public:
  KivBPRechnun1Set() : KivBPRechnungSet("[Rechnung1]") {}
};

class KivBPBeRech1Set : public KivBPRechnungSet {
 public:
  KivBPBeRech1Set() : KivBPRechnungSet("[BeRechnung1]") {}
};
