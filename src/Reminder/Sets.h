/*
 * Declares recordsets whose public members hold the current row, so moving to another row
 * overwrites them and a value needed later must be copied first. Five sets derive directly from
 * QlbDBRecSet with their own columns, while those for customers, suppliers and prospects share
 * KontaktSet and differ only in table and owner column. Each constructor hands its database
 * pointer, null by default where a default is given, on to the base.
 */
#pragma once
// The recordsets of the due-item checks; each binds its columns by name and
// names its table. The checks only read through them.
#include "QlbDBRecSet.h"
#include "QlbDate.h"

class StapelSet : public QlbDBRecSet {
 public:
  explicit StapelSet(CDatabase* db = nullptr);
  // Member types go with the RFX calls: LONG with RFX_Long, int with RFX_Int, BYTE with RFX_Byte.
  // Changing one means changing the other.
  LONG m_Nr = 0, m_Buchungsnr = 0;
  int m_Position = 0, m_Buchungsperiode = 0;
  CString m_BK, m_Buchungstext;
  LONG m_Uebergeabemodus = 0;
  QlbDate m_UebergabeBis;
  CString m_sreserved;
  BYTE m_Monat = 0;
  int m_Jahr = 0;
  LONG m_Sollkonto = 0;
  double m_Sollbetrag = 0;
  LONG m_Habenkonto = 0;
  double m_Habenbetrag = 0;
  CString m_UStArt;
  int m_UStSchl = 0;
  LONG m_LandNr = 0;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class RESet : public QlbDBRecSet {
 public:
  explicit RESet(CDatabase* db = nullptr);
  LONG m_Nr = 0;
  double m_OPBetrag = 0;
  QlbDate m_SkontoFaellig, m_RechnungFaellig;
  LONG m_LieferantNr = 0;
  CString m_LieferantName1;
  QlbDate m_Datum;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class LagerSet : public QlbDBRecSet {
 public:
  explicit LagerSet(CDatabase* db = nullptr);
  LONG m_Artikelnr = 0, m_Lagernr = 0;
  CString m_Lagername, m_ArtikelnrZusatz;
  // The zeros stand until a row is fetched, so they do not tell an empty result from a stock of
  // nothing.
  double m_Istbestand = 0, m_Sollbestand = 0, m_Mindestbestand = 0, m_Maximalbestand = 0;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

class SachkSet : public QlbDBRecSet {
 public:
  explicit SachkSet(CDatabase* db = nullptr);
  double m_Budget = 0;
  CString m_Bezeichnung;
  LONG m_Nr = 0, m_Kto = 0;
  double m_SollSumme = 0, m_HabenSumme = 0;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// The contacts of customers, suppliers or prospects: the owner's number,
// then the sixteen columns of a contact.
class KontaktSet : public QlbDBRecSet {
 public:
  // Filled from the column that InhaberSpalte() names, while m_Nr comes from [Nr] in every contact
  // table.
  LONG m_Inhaber = 0;
  LONG m_Nr = 0;
  CString m_Anrede, m_Position, m_Name1, m_Name2, m_Abteilung, m_Vorwahl, m_Telefon1, m_Telefon2, m_Telefax, m_EMail;
  QlbDate m_LetzterKontakt, m_NaechsterKontakt, m_Wiedervorlage, m_Geburtstag;
  CString m_Notiz;
  // The bare name, such as Kundennr; DoFieldExchange adds the brackets for its own use only.
  const char* InhaberSpalte() const { return spalte_; }
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

 protected:
  KontaktSet(CDatabase* db, const char* tabelle, const char* spalte);

 private:
  // Both pointers are kept without copying the text, so it must outlive the set. The derived
  // classes pass string literals, which last as long as the module is loaded.
  const char* tabelle_;
  const char* spalte_;
};

class KuKonSet : public KontaktSet {
 public:
  explicit KuKonSet(CDatabase* db = nullptr) : KontaktSet(db, "[KundenKontakt]", "Kundennr") {}
};

class LiKonSet : public KontaktSet {
 public:
  explicit LiKonSet(CDatabase* db = nullptr) : KontaktSet(db, "[LieferantenKontakt]", "LieferantNr") {}
};

class IKonSet : public KontaktSet {
 public:
  explicit IKonSet(CDatabase* db = nullptr) : KontaktSet(db, "[InteressentKontakt]", "InteressentNr") {}
};

class StKonSet : public QlbDBRecSet {
 public:
  explicit StKonSet(CDatabase* db = nullptr);
  LONG m_Nr = 0;
  CString m_Nachname, m_Vorname, m_Firma1, m_Firma2, m_Anrede;
  LONG m_LandNr = 0;
  CString m_LandKurz, m_Land, m_Postfach, m_Strasse, m_PLZ, m_Ort, m_Vorwahl, m_Telefon1, m_Telefon2, m_Telefax,
      m_EMail, m_Kundennr;
  QlbDate m_LetzterKontakt, m_NaechsterKontakt;
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
};

// The eight recordsets of one run of every check.
struct ReminderSets {
  // The order is that of the set arguments of CheckAll, as the two pages pass them.
  StapelSet stapel;
  RESet rechnung;
  LagerSet lager;
  SachkSet budget;
  KuKonSet kunden;
  LiKonSet lieferanten;
  IKonSet interessenten;
  StKonSet steuerberater;
};
