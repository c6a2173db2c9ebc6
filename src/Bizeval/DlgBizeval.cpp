/*
 * Runs the evaluation from the choice of printer to the finished page. OnInitDialog creates the
 * print handle, OnEinrichten may change it and OnDestroy gives it back, so m_hPrint lives as long
 * as the window. OnOK rebuilds the figures in m_Report, and Seite then writes them line by line to
 * that printer.
 */
#include "DlgBizeval.h"

#include <string>

#include "Messages.h"
#include "StaticHiLo.h"
#include "Utf8.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(DlgBizeval, QlbDlg)
  ON_BN_CLICKED(IDC_BWA_EINRICHTEN, OnEinrichten)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgBizeval::DlgBizeval() : QlbDlg(IDD_BIZEVAL, nullptr, KIV_MODUL_BWA, KIV_MODUL_BWA) {}

DlgBizeval::~DlgBizeval() = default;

BOOL DlgBizeval::OnInitDialog() {
  QlbDlg::OnInitDialog();
  m_hPrint = Qlb_PrintCreate(nullptr);
  Druckerbeschreibung();
  return TRUE;
}

void DlgBizeval::Druckerbeschreibung() {
  std::string text = "kein Drucker verfügbar";
  QLB_PRINT_INFO info;
  if (m_hPrint && Qlb_PrintInfoGet(m_hPrint, &info)) text = std::string(info.szDevice) + " auf " + info.szPort;
  SetDlgItemText(IDC_BWA_DRUCKER, std::string(kiv::utf8Head(text, 60)).c_str());
}

void DlgBizeval::OnEinrichten() {
  if (Qlb_PrintDlg(&m_hPrint, m_hWnd)) Druckerbeschreibung();
}

void DlgBizeval::OnDestroy() {
  QlbDlg::OnDestroy();
  Qlb_PrintDelete(m_hPrint);
  m_hPrint = nullptr;
}

// The base OnOK is not called, so the dialog stays open and can print again.
void DlgBizeval::OnOK() {
  if (!Qlb_ModMsgInit("BIZEVAL")) return;
  // The destructor closes the message set on whichever return is taken, after the last message has
  // been shown.
  struct Nachrichten {
    ~Nachrichten() { Qlb_ModMsgTerm(); }
  } nachrichten;
  if (!m_Report.Erstellen()) {
    Qlb_ModMsg(MSG_NICHT_LESBAR);
    return;
  }
  if (!m_hPrint) {
    Qlb_ModMsg(MSG_KEIN_DRUCKER);
    return;
  }
  if (Qlb_ModMsg(MSG_DRUCKEN) == QLB_RESP_YES && !Seite()) Qlb_ModMsg(MSG_NICHT_GEDRUCKT);
}

bool DlgBizeval::Seite() {
  // Our print library asks nothing when it begins: false means the printer
  // cannot print, which the user is told.
  if (!Qlb_PrintBegin(m_hPrint, m_hWnd)) return false;
  QLB_PRINT_INFO info;
  // From here on a failure has to undo what has begun: Qlb_PrintEnd alone before the document is
  // open, Qlb_PrintClose and then Qlb_PrintEnd after it.
  if (!Qlb_PrintInfoGet(m_hPrint, &info)) {
    Qlb_PrintEnd(m_hPrint);
    return false;
  }
  Qlb_PrintOpen(m_hPrint, "BWA-Auswertung");
  if (!Qlb_PrintPageBegin(m_hPrint)) {
    Qlb_PrintClose(m_hPrint);
    Qlb_PrintEnd(m_hPrint);
    return false;
  }
  m_hDC = Qlb_PrintDCGet(m_hPrint);
  const int geraet = info.metrics.nDeviceValue;
  Qlb_PrintFontCreate(m_hPrint, "courier new", 10, geraet);
  Qlb_PrintFontSet(m_hPrint, "courier", 10, geraet, TRUE, FALSE, FALSE);
  m_nZeilenhoehe = m_nDurchschuss = 1;
  Qlb_FontGetPhysMetrics(m_hDC, "courier new", 10, geraet, TRUE, FALSE, FALSE, &m_nZeilenhoehe, &m_nDurchschuss);
  int y = 20;
  // y grows before the output, so the first line stands one line height below 20. The end mark
  // normally stops the loop; 300 is the size of the table.
  for (int n = 0; n < 300 && !m_Report.IstEnde(n); ++n) {
    y += m_nZeilenhoehe;
    std::string text = m_Report.Text(n);
    Qlb_FontTextOut(m_hDC, 50, y, text.c_str(), static_cast<int>(text.size()));
  }
  Qlb_PrintFontDestroy(m_hPrint);
  // A document that could not be closed was not written.
  bool geschrieben = Qlb_PrintPageEnd(m_hPrint) && Qlb_PrintClose(m_hPrint);
  Qlb_PrintEnd(m_hPrint);
  m_hDC = nullptr;
  return geschrieben;
}
