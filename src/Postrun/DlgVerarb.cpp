#include "DlgVerarb.h"

#include "Chartbase.h"
#include "DlgInfo.h"
#include "Festkonten.h"
#include "Messages.h"
#include "StaticHiLo.h"
#include "Today.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgVerarb, QlbAppDlg)
  ON_BN_CLICKED(IDC_VERARB_START, OnStart)
END_MESSAGE_MAP()

namespace {

// The period of today's month in the fiscal years of the constants; a
// negative value after the user has been told why there is none.
int HeutigePeriode(Chartbase& konstanten) {
  const QlbDate heute(true);
  const int periode = konstanten.WelchePeriode(heute.month, heute.year, 0, 0);
  if (periode == -1) Qlb_ModMsg(MSG_NACH_GESCHAEFTSJAHR);
  if (periode == -2 || periode == -3) Qlb_ModMsg(MSG_VOR_GESCHAEFTSJAHR);
  return periode;
}

}  // namespace

DlgVerarb::DlgVerarb()
    : QlbAppDlg(KIV_MODUL_BUCHEN, IDD_VERARB, nullptr, KIV_MODUL_BUCHEN, KIV_MODUL_BUCHEN, nullptr, true) {}

// Before the window is created: without readable constants, a period for
// today and the fixed accounts there is nothing to post with.
BOOL DlgVerarb::PreCreateWindow(CREATESTRUCT& cs) {
  {
    int ok = 0;
    Chartbase konstanten(&ok);
    if (!ok || HeutigePeriode(konstanten) < 0) return FALSE;
  }
  Festkonten festkonten;
  if (!festkonten.m_bGeladen) return FALSE;
  return QlbAppDlg::PreCreateWindow(cs);
}

void DlgVerarb::DoDataExchange(CDataExchange* pDX) {
  QlbAppDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VERARB_PERIODE, m_Periode);
  DDX_Control(pDX, IDC_VERARB_DATUM, m_Datum);
}

BOOL DlgVerarb::OnInitDialog() {
  QlbAppDlg::OnInitDialog();
  m_Datum.SetDate(QlbDate(true));
  int ok = 0;
  Chartbase konstanten(&ok);
  int periode = ok ? HeutigePeriode(konstanten) : -1;
  if (periode >= 0) {
    const int offen = konstanten.GetFirstOpenPeriod();
    if (periode < offen) periode = offen;
    if (periode > 25) periode = 25;
    m_Periode.SetLong(periode);
  } else {
    PostMessage(WM_COMMAND, IDCANCEL, 0);
  }
  return TRUE;
}

QlbDate DlgVerarb::Belegdatum() {
  QlbDate datum;
  m_Datum.GetDate(datum);
  return datum;
}

void DlgVerarb::OnStart() {
  m_nPeriode = static_cast<int>(m_Periode.GetLong());
  if (m_nPeriode < 1 || m_nPeriode > 25) {
    Qlb_ModMsg(MSG_PERIODE_BEREICH, 1, 25);
    m_Periode.SetFocus();
    return;
  }
  // The generated rows carry this date; the run does not start without one.
  QlbDate datum;
  if (!m_Datum.GetDate(datum)) {
    Qlb_ModMsg(MSG_BELEGDATUM);
    m_Datum.SetFocus();
    return;
  }
  m_bErsteHaelfte = m_nPeriode <= 13;
  DlgInfo info(this);
  info.DoModal();
}
