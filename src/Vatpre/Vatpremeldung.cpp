/*
 * Computes the figures of the return from account totals. Berechnen goes through the rows, and
 * Zeile adds each to the sum of its key and to the running subtotals; then whole-unit keys are
 * cut, taxes derived from their bases, and some signs turned. Zeile adds to what is there, so
 * Reset must precede a run. A failure midway leaves partial sums, which ZeitraumWaehlen replaces
 * with the earlier ones.
 */
#include "Vatpremeldung.h"

#include <cmath>
#include <memory>
#include <new>

#include "AppGetConnect.h"
#include "InternalError.h"
#include "Messages.h"
#include "Money.h"
#include "QlbCurrency.h"
#include "QlbWindowHelpers.h"
#include "RecSet.h"
#include "StaticHiLo.h"
#include "VatprePrn.h"
#include "Waehrung.h"

IMPLEMENT_DYNCREATE(Vatpremeldung, FORMULAR_INFO)

namespace {

constexpr const char* kQuelle = "Vatpre\\Vatpremeldung";

bool EinerVon(int k, std::initializer_list<int> liste) {
  for (int x : liste)
    if (x == k) return true;
  return false;
}

// Keys whose tax follows from a base and a rate; what their accounts give
// is replaced, and they go into the back page's sums whole.
constexpr std::initializer_list<int> kSteuerKennzahlen = {12, 13, 15, 16, 17, 47, 48};

// The database's failure, told before the computation gives up.
bool Datenbankfehler(const QlbDBRecSet& set) {
  Qlb_ModMsg(MSG_DATENBANK, static_cast<const char*>(set.LastError()));
  return false;
}

}  // namespace

bool GanzeEinheiten(int k) {
  return (k >= 1 && k <= 6) || (k >= 8 && k <= 11) || (k >= 20 && k <= 23) ||
         EinerVon(k, {38, 39, 41, 42, 44, 45, 46});
}

Vatpremeldung::Vatpremeldung() { Reset(); }

Vatpremeldung::~Vatpremeldung() { delete m_pJob; }

void Vatpremeldung::Reset() {
  for (double& s : m_Summe) s = 0;
  UEBERTRAG = ZWSUM1 = ZWSUM2 = ZWSUM3 = ZWSUM4 = 0;
  m_nSeite = 1;
}

// Periods 1 and 14 both fall on the start month. With a start in month 4, period 10 gives 13 and
// so month 1; period 13 gives 16 and so month 4 again.
int Vatpremeldung::Kalendermonat(int periode) const {
  int m = periode <= 13 ? m_nBeginnMonat + (periode - 1) : m_nBeginnMonat + (periode - 14);
  return m > 12 ? m - 12 : m;
}

bool Vatpremeldung::Zeile(int k, double v) {
  if (Qlb__InternalError(k < 1 || k > 48, 1, kQuelle, __LINE__)) return false;
  if (m_bInEuro) {
    double differenz = 0;
    v = QlbCurrency(nullptr).Calc(v, -1, BasiswaehrungNr(), &differenz);
  }
  // Amounts arrive as Soll minus Haben, so the turn makes Haben positive; the six keys listed keep
  // Soll positive.
  if (!EinerVon(k, {20, 21, 22, 23, 44, 46})) v = -v;
  m_Summe[k - 1] += v;
  // Leaves here because Berechnen adds these keys to the subtotals later, when their final values
  // are known; adding them now as well would count them twice.
  if (EinerVon(k, kSteuerKennzahlen)) return true;
  if (k >= 28 && k <= 30) UEBERTRAG += v;
  if (k >= 25 && k <= 33) ZWSUM1 += v;
  if ((k >= 25 && k <= 33) || k == 36) ZWSUM2 += v;
  if ((k >= 25 && k <= 33) || k == 36 || k == 37) ZWSUM3 += v;
  if (k == 40 || k == 43) ZWSUM4 += v;
  return true;
}

bool Vatpremeldung::Berechnen() {
  Qlb_Busy();
  struct Cursor {
    ~Cursor() { Qlb_Unbusy(); }
  } cursor;
  std::unique_ptr<RecSet> set(new (std::nothrow) RecSet(Qlb_AppGetConnect()));
  if (Qlb__InternalError(!set, 300, kQuelle, __LINE__)) return false;
  int erste, anzahl;
  if (m_nQuartal > 0) {
    // Quarter 2 starts at 3 * 2 - 2 = 4, in the following year at 17, and covers three periods
    // from there.
    erste = 3 * m_nQuartal - 2 + (m_nFolgejahr ? 13 : 0);
    anzahl = 3;
  } else {
    erste = m_nPeriode;
    anzahl = 1;
  }
  set->Spalten(erste, anzahl);
  set->m_strSort = "Nr";
  set->m_strFilter.Format("Nr = Kto AND UVA1 >= %d AND UVA1 <= %d", 1, 48);
  if (!set->Open()) return Datenbankfehler(*set);
  if (set->IsEOF()) {
    Qlb_ModMsg(MSG_KEINE_KONTEN);
    return false;
  }
  for (; !set->IsEOF();) {
    double v = 0;
    for (int i = 0; i < anzahl; ++i) v += set->m_Betrag[2 * i] - set->m_Betrag[2 * i + 1];
    if (!Zeile(set->m_UVA1, v)) return false;
    if (!set->FetchNext(1)) return Datenbankfehler(*set);
  }
  for (int k = 1; k <= 48; ++k) {
    if (!GanzeEinheiten(k)) continue;
    double& s = m_Summe[k - 1];
    // Cuts towards zero: 1234.56 becomes 1234 and -5.7 becomes -5.
    s -= std::fmod(s, 1.0);
    Qlb_MoneyRound(&s);
  }
  // The bases 45, 6, 8 and 23 are whole by now, so the tax is taken from the cut amount. Keys 15,
  // 16 and 48 keep what their accounts gave.
  m_Summe[47 - 1] = m_Summe[45 - 1] * m_dSteuersatz3;
  m_Summe[12 - 1] = m_Summe[6 - 1] * m_dSteuersatz2;
  m_Summe[13 - 1] = m_Summe[8 - 1] * m_dSteuersatz1;
  m_Summe[17 - 1] = m_Summe[23 - 1] * m_dSteuersatz1;
  for (int k : kSteuerKennzahlen) {
    UEBERTRAG += m_Summe[k - 1];
    ZWSUM1 += m_Summe[k - 1];
    ZWSUM2 += m_Summe[k - 1];
    ZWSUM3 += m_Summe[k - 1];
  }
  // Comes last, since the subtotals are built from the signs Zeile gave.
  for (int k : {25, 26, 27, 31, 32, 33, 37, 38}) m_Summe[k - 1] = -m_Summe[k - 1];
  return true;
}
