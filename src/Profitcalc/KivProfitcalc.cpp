/*
 * Collects the figures of 26 slots through ten readings with one temporary data object. Each
 * reading sets the period record, resets the data, reads, and copies one or three columns into the
 * slots assigned to it.
 */
#include "KivProfitcalc.h"

#include <memory>
#include <new>

#include "ProfitcalcAppData.h"

IMPLEMENT_DYNCREATE(KivProfitcalc, CObject)

KivProfitcalc::KivProfitcalc() : m_bGueltig(true) {}

KivProfitcalc::~KivProfitcalc() = default;

void KivProfitcalc::Reset() {
  for (int s = 0; s < 26; ++s) {
    for (int i = 0; i < 23; ++i) m_Kennz[s][i] = m_Gruppe[s][i] = 0;
    m_Summe73_80[s] = m_Summe62_80[s] = m_Summe62_84[s] = 0;
  }
}

bool KivProfitcalc::GetData() {
  if (!m_bGueltig) return false;
  // Cleared before the work starts, so that each early return leaves the object invalid and later
  // calls fail at once.
  m_bGueltig = false;
  std::unique_ptr<ProfitcalcAppData> daten(new (std::nothrow)
                                               ProfitcalcAppData(ProfitcalcAppData::MODUS_KLASSE, false));
  if (!daten || !daten->m_bGueltig) return false;
  Reset();
  struct Lesung {
    int quartal, folgejahr, einzel, spalten, slot;
  };
  // The row {3, 1, 0, 3, 19} reads the third quarter of the following year and copies its columns
  // 0 to 2 to slots 19 to 21. Period 13 and the whole year fill one slot each, 12 and 25.
  const Lesung lesungen[10] = {{1, 0, 0, 3, 0},  {2, 0, 0, 3, 3},  {3, 0, 0, 3, 6},  {4, 0, 0, 3, 9},
                               {1, 1, 0, 3, 13}, {2, 1, 0, 3, 16}, {3, 1, 0, 3, 19}, {4, 1, 0, 3, 22},
                               {1, -1, 13, 1, 12}, {0, 0, 0, 1, 25}};
  S_per& per = *daten->m_pPer;
  for (const Lesung& l : lesungen) {
    per.nQuartal = l.quartal;
    // A -1 keeps the value of the reading before, which for period 13 is 1.
    if (l.folgejahr >= 0) per.bFolgejahr = l.folgejahr;
    per.nEinzelPeriode = l.einzel;
    daten->Reset();
    m_bGueltig = daten->Lesen();
    // Slots filled before a failure keep their figures and the rest stay 0, so the arrays are
    // complete only when the result is true.
    if (!m_bGueltig) break;
    for (int c = 0; c < l.spalten; ++c) {
      int s = l.slot + c;
      for (int i = 0; i < 23; ++i) {
        m_Kennz[s][i] = daten->m_Kennz[c][i];
        m_Gruppe[s][i] = daten->m_Gruppe[c][i];
      }
      m_Summe73_80[s] = daten->m_Summe73_80[c];
      m_Summe62_80[s] = daten->m_Summe62_80[c];
      m_Summe62_84[s] = daten->m_Summe62_84[c];
    }
  }
  return m_bGueltig;
}
