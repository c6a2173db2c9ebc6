/*
 * Reads one summed row per evaluation key from the database and derives group totals, side totals
 * and their difference from it. bil_read first clears the figures, then stores signed balances
 * while collecting the profit-and-loss keys apart, and totals only after the last row. Callers
 * should use the figures only when it returns true.
 */
#include "BIL_DATA.h"

#include "AppGetConnect.h"
#include "QlbDBRecSet.h"

IMPLEMENT_DYNCREATE(BIL_DATA, CObject)

namespace {

// One row per key: the summed debit-minus-credit balance of each year column.
class KennzahlSet : public QlbDBRecSet {
 public:
  explicit KennzahlSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 5; }
  int m_Kennz = 0;
  double m_Saldo[4] = {};
  CString GetDefaultConnect() override { return ""; }
  CString GetDefaultSQL() override {
    // COALESCE keeps one NULL amount from turning its whole sum into NULL, and the grouping gives
    // one row per key, so bil_read can assign instead of add.
    return "SELECT [Auswertkennz1], "
           "SUM(COALESCE([Saldovortrag], 0) + COALESCE([P1_P13_SollSumme], 0) - COALESCE([P1_P13_HabenSumme], 0)), "
           "SUM(COALESCE([Vj1Saldo], 0)), SUM(COALESCE([Vj2Saldo], 0)), SUM(COALESCE([Vj3Saldo], 0)) "
           "FROM [Sachkonten], [Umsatz] WHERE [Nr] = [Kto] AND [Auswertkennz1] >= 1 AND [Auswertkennz1] <= 84 "
           "GROUP BY [Auswertkennz1]";
  }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Int(pFX, "[Auswertkennz1]", m_Kennz);
    RFX_Double(pFX, "[Jahr0]", m_Saldo[0]);
    RFX_Double(pFX, "[Jahr1]", m_Saldo[1]);
    RFX_Double(pFX, "[Jahr2]", m_Saldo[2]);
    RFX_Double(pFX, "[Jahr3]", m_Saldo[3]);
  }
};

bool Aktivseite(int k) { return (k >= 1 && k <= 29) || k == 60 || k == 61; }
bool Passivseite(int k) { return k >= 30 && k <= 58; }

}  // namespace

// Keys in the gaps (28, 29, 35, 36, 58, 59) return 0; all but 59 still count towards their side.
int BilGruppe(int k) {
  struct Bereich {
    int von, bis, gruppe;
  };
  static const Bereich bereiche[] = {{1, 3, 1},   {4, 7, 2},   {8, 13, 3},  {14, 17, 4}, {18, 24, 5},
                                     {25, 27, 6}, {30, 34, 7}, {37, 39, 8}, {40, 57, 9}, {60, 61, 10}};
  for (const Bereich& b : bereiche)
    if (k >= b.von && k <= b.bis) return b.gruppe;
  return 0;
}

BIL_DATA::BIL_DATA() { Reset(); }

BIL_DATA::~BIL_DATA() = default;

void BIL_DATA::Reset() {
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 70; ++i) Kennz[c][i] = Gruppe[c][i] = 0;
    Aktiva[c] = Passiva[c] = Differenz[c] = 0;
  }
}

bool BIL_DATA::bil_read() {
  Reset();
  KennzahlSet set(Qlb_AppGetConnect());
  if (!set.Open()) return false;
  bool gefunden = false;
  double ergebnis[4] = {};
  for (; !set.IsEOF();) {
    int k = set.m_Kennz;
    gefunden = true;
    for (int c = 0; c < 4; ++c) {
      double saldo = set.m_Saldo[c];
      // Keys from 62 are only accumulated, as they can exceed the 70 array places. Revenue of -500
      // and costs of 300 give 500 - 300 = 200, a profit with credit-positive sign.
      if (k >= 62)
        ergebnis[c] -= saldo;
      else
        Kennz[c][k] = Aktivseite(k) ? saldo : -saldo;
    }
    // A failed fetch discards the rows already stored, so no partial figures remain.
    if (!set.FetchNext(1)) {
      Reset();
      return false;
    }
  }
  if (!gefunden) return false;
  for (int c = 0; c < 4; ++c) {
    // This must precede the totals loop so that the result reaches Passiva; adding keeps a balance
    // booked on key 36 itself.
    Kennz[c][36] += ergebnis[c];
    for (int k = 1; k <= 61; ++k) {
      if (int g = BilGruppe(k)) Gruppe[c][g] += Kennz[c][k];
      if (Aktivseite(k)) Aktiva[c] += Kennz[c][k];
      if (Passivseite(k)) Passiva[c] += Kennz[c][k];
    }
    Differenz[c] = Aktiva[c] - Passiva[c];
  }
  return true;
}
