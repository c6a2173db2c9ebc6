/*
 * Prepares the period of a reading and sums the account rows of the database into the figures that
 * the sheet prints. The constructor clears the buckets and, for the dialog, checks the fiscal year
 * first; callers look at m_bGueltig before going on. Lesen names the recordset's columns from the
 * period, opens it and spreads each row over its key, group and subtotals. It adds to what is
 * there, so a fresh reading needs Reset before it.
 */
#include <memory>
#include <new>

#include "AppGetConnect.h"
#include "Chartbase.h"
#include "InternalError.h"
#include "Messages.h"
#include "ProfitcalcAppData.h"
#include "QlbDate.h"
#include "QlbWindowHelpers.h"
#include "RecSet.h"
#include "StaticHiLo.h"
#include "tDruPrint.h"

namespace {

constexpr const char* kQuelle = "Profitcalc\\Profitcalc_Data";

}  // namespace

// Keys 79 and 80 belong to no group but still count in the subtotals. The last two entries pad the
// table to the 25 buckets; keys up to 84 reach index 22.
const int kProfitcalcGruppen[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 62 to 72
                                    1, 1, 2, 2, 3, 3,                 // 73 to 78
                                    -1, -1,                           // 79, 80
                                    4, 4, 5, 5,                       // 81 to 84
                                    -1, -1};

ProfitcalcAppData::ProfitcalcAppData(int modus, bool archiv) : m_nModus(modus) {
  Reset();
  m_pPer = new (std::nothrow) S_per;
  if (!m_pPer) return;
  // Outside the dialog mode the default period is enough, so no constants are read and no message
  // can appear.
  if (modus != MODUS_DIALOG) {
    m_bGueltig = true;
    return;
  }
  int ok = 0;
  Chartbase konstanten(&ok);
  if (ok != 1) {
    Qlb_ModMsg(MSG_KONSTANTEN);
    return;
  }
  int beginnMonat = 0, beginnJahr = 0;
  konstanten.GetBeginGJ(&beginnMonat, &beginnJahr);
  // Without the fiscal year's begin the constants are of no use here.
  if (beginnMonat < 1 || beginnMonat > 12 || beginnJahr < 1) {
    Qlb_ModMsg(MSG_KONSTANTEN);
    return;
  }
  QlbDate heute(true);
  int monat = heute.month, jahr = heute.year;
  // The archive start takes month 12 of the year the fiscal year begins in, instead of today.
  if (archiv) {
    monat = 12;
    jahr = beginnJahr;
  }
  // The period number is a gate and is not kept: a date outside 1 to 25 leaves the object invalid.
  int periode = konstanten.WelchePeriode(monat, jahr, beginnMonat, beginnJahr);
  if (periode < 1 || periode > 25) {
    Qlb_ModMsg(MSG_KEINE_PERIODE);
    return;
  }
  m_pPer->nBeginnJahr = beginnJahr;
  m_pPer->nJahr = beginnJahr;
  m_bGueltig = true;
}

// The object owns both pointers, so a print job stored in m_pDruck must come from new and must not
// be deleted elsewhere.
ProfitcalcAppData::~ProfitcalcAppData() {
  delete m_pDruck;
  delete m_pPer;
}

void ProfitcalcAppData::Reset() {
  for (int c = 0; c < 4; ++c) {
    for (int i = 0; i < 25; ++i) m_Kennz[c][i] = m_Gruppe[c][i] = 0;
    m_Summe73_80[c] = m_Summe62_80[c] = m_Summe62_84[c] = 0;
  }
}

bool ProfitcalcAppData::Lesen() {
  if (Qlb__InternalError(!m_pPer, 102, kQuelle, 66)) return false;
  m_pGruppen = kProfitcalcGruppen;
  Qlb_Busy();
  struct Cursor {
    ~Cursor() { Qlb_Unbusy(); }
  } cursor;
  std::unique_ptr<RecSet> set(new (std::nothrow) RecSet(Qlb_AppGetConnect()));
  if (Qlb__InternalError(!set, 100, kQuelle, 62)) return false;
  // The column names must be set before Open, which binds the fields by them.
  set->Spalten(*m_pPer);
  set->m_strSort = "Nr";
  set->m_strFilter.Format("Nr = Kto AND Auswertkennz1 >= %d AND Auswertkennz1 <= %d", 62, 84);
  // In the dialog a database that cannot be read is told, so that it does
  // not look like an empty period.
  auto fehler = [&] {
    if (m_nModus == MODUS_DIALOG) Qlb_ModMsg(MSG_DATENBANK, static_cast<const char*>(set->LastError()));
    return false;
  };
  if (!set->Open()) return fehler();
  if (set->IsEOF()) {
    if (m_nModus == MODUS_DIALOG) Qlb_ModMsg(MSG_KEINE_KONTEN);
    return false;
  }
  for (; !set->IsEOF();) {
    int k = set->m_Auswertkennz1;
    if (Qlb__InternalError(k < 62 || k > 84, 103, kQuelle, 85)) break;
    double wert[4];
    if (m_pPer->nQuartal) {
      for (int c = 0; c < 3; ++c) wert[c] = set->m_Periode[2 * c] - set->m_Periode[2 * c + 1];
      wert[3] = wert[0] + wert[1] + wert[2];
    } else {
      // The carried-forward balance joins the current year's debit minus credit.
      wert[0] = set->m_P1_P13_SollSumme - set->m_P1_P13_HabenSumme + set->m_Saldovortrag;
      wert[1] = set->m_Vj1Saldo;
      wert[2] = set->m_Vj2Saldo;
      wert[3] = set->m_Vj3Saldo;
    }
    int i = k - 62;
    for (int c = 0; c < 4; ++c) {
      // Subtracting debit minus credit turns the sign: debit 100 and credit 400 on key 75 give
      // -300, so 300 is added to key index 13, group 2 and all three subtotals. Key 82 reaches
      // group 4 and the 62 to 84 subtotal.
      m_Kennz[c][i] -= wert[c];
      if (m_pGruppen[i] >= 0) m_Gruppe[c][m_pGruppen[i]] -= wert[c];
      if (k >= 73 && k <= 80) m_Summe73_80[c] -= wert[c];
      if (k <= 80) m_Summe62_80[c] -= wert[c];
      m_Summe62_84[c] -= wert[c];
    }
    if (!set->FetchNext(1)) return fehler();
  }
  return true;
}
