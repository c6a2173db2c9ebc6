// Printing the two pages of the VAT return through the form printer.
#include <cstring>

#include "DlgUst.h"
#include "InternalError.h"
#include "Messages.h"
#include "StaticHiLo.h"
#include "VatprePrn.h"
#include "Vatpremeldung.h"
#include "tDruUst.h"

namespace {

constexpr const char* kVorderseite = "Ust-Voranmeldung Vorderseite";
constexpr const char* kRueckseite = "Ust-Voranmeldung Rückseite";

}  // namespace

// Replaces an earlier job, which is deleted first. The new one receives DruckDaten together with
// this object's address as an integer, so the object must outlive the job; the destructor sees to
// that by deleting the job.
bool Vatpremeldung::DruckEinrichten() {
  delete m_pJob;
  m_pJob = new VatprePrn(kVorderseite, "ust_%d_1", DruckDaten, reinterpret_cast<intptr_t>(this));
  m_pJob->m_lEinstellung1 = 1;
  m_pJob->m_lEinstellung2 = 0;
  return m_pJob->Setup();
}

void Vatpremeldung::DruckerName() {
  if (!m_pDlg || !m_pJob) return;
  char name[60] = {};
  m_pJob->GetPName(name, sizeof name);
  m_pDlg->m_strDrucker = name;
  m_pDlg->UpdateData(FALSE);
}

// One job prints both pages; its name and form file are switched before each DoPrint. A front page
// that fails ends the loop, so the back page is not attempted.
bool Vatpremeldung::SeitenDrucken() {
  if (!m_pJob) return false;
  bool ok = false;
  for (short seite = 1; seite <= 2; ++seite) {
    m_pJob->m_bDruckBmp = true;
    if (seite == 1) {
      m_pJob->SetJob(kVorderseite);
      m_pJob->SetFormFile(m_szIniFile1);
    } else {
      m_pJob->SetJob(kRueckseite);
      m_pJob->SetFormFile(m_szIniFile2);
      if (m_bSeitenwechselMeldung) Qlb_ModMsg(MSG_RUECKSEITE);
    }
    m_nSeite = seite;
    ok = m_pJob->DoPrint(0);
    if (!ok) break;
  }
  return ok;
}

// Turns the plain integers back into objects and checks their runtime class before use. The cast
// to CObject works only while that base lies at the start of the object. The page follows from the
// form file set in the job, and the flags are copied into the form before it is set up and drawn.
bool Vatpremeldung::DruckDaten(intptr_t argument) {
  auto* objekt = reinterpret_cast<CObject*>(argument);
  if (!objekt || !objekt->IsKindOf(RUNTIME_CLASS(tDruPrint))) return false;
  auto* job = static_cast<tDruPrint*>(objekt);
  auto* daten = reinterpret_cast<CObject*>(job->GetData());
  if (!daten || !daten->IsKindOf(RUNTIME_CLASS(Vatpremeldung))) {
    Qlb__InternalError(true, 200, "Vatpre\\Vatpremeldung", __LINE__);
    return false;
  }
  auto* ust = static_cast<Vatpremeldung*>(daten);
  tDruUst form(job->GetFormFile(), job);
  form.m_bEuro = ust->m_bEuroKennung;
  form.m_bSeitenwechselMeldung = ust->m_bSeitenwechselMeldung;
  form.m_bAusgabeInVordruck = ust->m_bAusgabeInVordruck;
  if (!form.Setup()) return false;
  form.SetDruckBmp(job->m_bDruckBmp);
  return form.DrawForm();
}
