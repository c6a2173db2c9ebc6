// Choosing the period of the VAT return and showing it in the main dialog.
#include "DlgUst.h"
#include "DlgZeitraum.h"
#include "Vatpremeldung.h"

namespace {

// What a confirmed period dialog changes; kept so that a period whose
// figures cannot be computed leaves the last computed one in force.
struct Stand {
  FORMULAR_INFO formular;
  double summe[50];
  double uebertrag, zwsum1, zwsum2, zwsum3, zwsum4;
  int quartal, periode, folgejahr;
  bool inEuro, euroKennung;
  int offsetX, offsetY;
};

Stand Sichern(const Vatpremeldung& u) {
  Stand s{u, {}, u.UEBERTRAG, u.ZWSUM1, u.ZWSUM2, u.ZWSUM3, u.ZWSUM4, u.m_nQuartal, u.m_nPeriode,
          u.m_nFolgejahr, u.m_bInEuro, u.m_bEuroKennung, u.m_nOffsetX, u.m_nOffsetY};
  for (int i = 0; i < 50; ++i) s.summe[i] = u.m_Summe[i];
  return s;
}

void Zurueck(Vatpremeldung& u, const Stand& s) {
  static_cast<FORMULAR_INFO&>(u) = s.formular;
  for (int i = 0; i < 50; ++i) u.m_Summe[i] = s.summe[i];
  u.UEBERTRAG = s.uebertrag;
  u.ZWSUM1 = s.zwsum1;
  u.ZWSUM2 = s.zwsum2;
  u.ZWSUM3 = s.zwsum3;
  u.ZWSUM4 = s.zwsum4;
  u.m_nQuartal = s.quartal;
  u.m_nPeriode = s.periode;
  u.m_nFolgejahr = s.folgejahr;
  u.m_bInEuro = s.inEuro;
  u.m_bEuroKennung = s.euroKennung;
  u.m_nOffsetX = s.offsetX;
  u.m_nOffsetY = s.offsetY;
}

}  // namespace

bool Vatpremeldung::ZeitraumWaehlen() {
  const Stand vorher = Sichern(*this);
  DlgZeitraum dlg(this);
  if (dlg.DoModal() != IDOK) {
    Zurueck(*this, vorher);
    return false;
  }
  if (dlg.m_nArt == 1) {
    m_nPeriode = static_cast<int>(dlg.m_lNummer);
    m_nQuartal = 0;
  } else {
    m_nQuartal = static_cast<int>(dlg.m_lNummer);
    m_nPeriode = 0;
  }
  m_nFolgejahr = dlg.m_nJahr;
  Reset();
  if (Berechnen()) return true;
  Zurueck(*this, vorher);
  return false;
}

void Vatpremeldung::ZeitraumText() {
  if (!m_pDlg) return;
  CString text;
  if (m_nPeriode > 0)
    text.Format("für Periode %d ", m_nPeriode);
  else
    text.Format("für %d. Quartal ", m_nQuartal);
  text += m_nFolgejahr ? "im folgenden Jahr" : "im aktuellen Jahr";
  m_pDlg->m_strZeitraum = text;
  m_pDlg->UpdateData(FALSE);
}
