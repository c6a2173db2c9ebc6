#pragma once
// The posting run: moves the unposted rows of one period into the period
// totals of their accounts and into the journal, writes the collective rows
// of the collective, tax and discount accounts, all in one transaction, and
// then refreshes the balance key figures.
//
// The rules go row by row and side by side; the database work is done in
// sets: the accounts are known in memory, every account's totals are written
// once at the end, and the journal copies and the removal of the period's
// rows are one statement each, so a run costs a few statements per account
// instead of several per row.
#include <memory>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "Festkonten.h"
#include "Kontenbestand.h"
#include "QlbDate.h"
#include "Sammeltabelle.h"

class CDatabase;
class DlgInfo;
class QlbListPop;
class RecSetJournal;
class RecSetPeriodenzeilen;
class RecSetStammumsatz;
class Umsatzspeicher;

// One side of one booking row, on its way into the totals and the sums.
struct BUCHUNGSSATZ {
  int32_t Konto = 0;
  uint8_t Art = 0;  // set when it is collected: 1 collective, 2 VAT-key account
  CString UStArt;
  int UStSchl = 0;
  double EB = 0;
  double Soll = 0;
  double Haben = 0;
  // Whether the account's master row is of the company's country (or names
  // none); decides domestic or foreign when UStArt does not.
  bool StammInland = true;
};

class Buchen : public CObject {
  DECLARE_DYNCREATE(Buchen)

 public:
  Buchen();
  explicit Buchen(DlgInfo* owner);
  ~Buchen() override;

  // The whole run; true when every row of the period was moved, the
  // generated rows were written and the transaction was committed (also
  // when the period had no rows).
  bool VerarbeitenBuchungen();
  // Set when the period had no rows.
  bool m_bKeineBuchungen = false;

 private:
  bool Oeffnen();
  void ZeigeFehlergrund();
  bool VerschiebeBuchungen();
  bool KopiereInsJournal();
  bool BucheSeite(bool haben);
  bool SchreibeUmsatz(const BUCHUNGSSATZ& satz);
  bool BucheFehlerkonto(const BUCHUNGSSATZ& satz);
  bool Sammle(BUCHUNGSSATZ& satz);
  bool SchreibeSammelbuchungen();
  bool SchreibeSammelzeile(const CString& bk, const CString& text, int32_t konto, bool haben, double betrag,
                           int& zaehler);
  bool NeueJournalzeile();
  bool AktualisiereKennzahlen();
  bool Fortschritt(int typ, int wert);
  void Schliessen();

  CDatabase* m_pDatabase = nullptr;
  DlgInfo* m_pOwner = nullptr;
  QlbListPop* m_pListe = nullptr;
  Festkonten m_Festkonten;
  Sammeltabelle m_Sammeltabelle;
  std::unique_ptr<RecSetPeriodenzeilen> m_pZeilen;
  std::unique_ptr<RecSetJournal> m_pJournal;
  std::unique_ptr<RecSetStammumsatz> m_pUmsatz;
  std::unique_ptr<Umsatzspeicher> m_pUmsaetze;
  Kontenbestand m_Konten;
  // The sides whose account the run replaced by the error account: the row
  // (its Nr) and whether it is the credit side; the journal copy names the
  // error account there.
  struct Ersetzung {
    LONG Nr;
    bool Haben;
  };
  std::vector<Ersetzung> m_Ersetzungen;
  CString m_Spalten[5];
  int m_nPeriode = 0;
  QlbDate m_Belegdatum;
  int m_nBuchungen = 0;
  int m_nFehlerkonto = 0;
  int m_nSammel = 0;
  int m_nAutomatik = 0;
  int m_nKennzahlen = 0;
  int m_nHauswaehrung = 0;
  LONG m_nFirmenland = 0;  // 0: not known, every row counts as domestic
};
