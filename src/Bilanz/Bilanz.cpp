/*
 * Reads the balance figures and runs the printing of both sides. Lesen has to fill the object
 * before Drucken sends the job in m_pDruck out twice. DruckDaten is the callback given to that
 * job: it gets back to this object through the job's data and draws the side that m_nTeil names.
 */
#include "Bilanz.h"

#include <cfloat>
#include <cmath>

#include "BilanzPrn.h"
#include "Chartbase.h"
#include "Messages.h"
#include "Money.h"
#include "StaticHiLo.h"
#include "tDruBil.h"

IMPLEMENT_DYNCREATE(Bilanz, BIL_DATA)

Bilanz::Bilanz() : m_Datum(true) {}

Bilanz::~Bilanz() { delete m_pDruck; }

bool Bilanz::Lesen() {
  m_bDifferenz = false;
  int ok = 0;
  Chartbase konstanten(&ok);
  if (ok != 1) {
    Qlb_ModMsg(MSG_KONSTANTEN);
    return false;
  }
  int monat = 0, jahr = 0;
  konstanten.GetBeginGJ(&monat, &jahr);
  m_Datum.month = static_cast<uint8_t>(monat);
  m_Datum.year = static_cast<int16_t>(jahr);
  if (!bil_read()) {
    Qlb_ModMsg(MSG_NICHT_LESBAR);
    return false;
  }
  Qlb_MoneyRound(&Differenz[0]);
  // Only the first year is tested, and after rounding, so that tiny floating-point remainders do
  // not count. A difference is reported and remembered but does not stop the printing.
  if (std::fabs(Differenz[0]) >= DBL_EPSILON) {
    Qlb_ModMsg(MSG_DIFFERENZ);
    m_bDifferenz = true;
  }
  return true;
}

bool Bilanz::Drucken() {
  if (!m_pDruck) return false;
  const struct {
    const char* job;
    const char* formular;
  } teile[2] = {{"Bilanzauswertung Aktiva", "p_bil_1"}, {"Bilanzauswertung Passiva", "p_bil_2"}};
  for (int teil = 1; teil <= 2; ++teil) {
    m_pDruck->SetJob(teile[teil - 1].job);
    m_pDruck->SetFormFile(teile[teil - 1].formular);
    m_nTeil = teil;
    if (!m_pDruck->DoPrint(0)) return false;
  }
  return true;
}

bool Bilanz::DruckDaten(intptr_t argument) {
  auto* objekt = reinterpret_cast<CObject*>(argument);
  if (!objekt || !objekt->IsKindOf(RUNTIME_CLASS(tDruPrint))) return false;
  auto* job = static_cast<tDruPrint*>(objekt);
  auto* daten = reinterpret_cast<CObject*>(job->GetData());
  if (!daten || !daten->IsKindOf(RUNTIME_CLASS(Bilanz))) return false;
  auto* bilanz = static_cast<Bilanz*>(daten);
  int teil = bilanz->m_nTeil == 1 ? 1 : 2;
  // 39 and 33 are the lengths of kAktiva and kPassiva in tDruBil.cpp and must change with them.
  tDruBil form(job->GetFormFile(), teil, teil == 1 ? 39 : 33, bilanz->m_pDruck);
  if (!form.Setup()) return false;
  return form.DrawForm();
}
