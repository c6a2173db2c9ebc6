/*
 * Runs the import window: it finds the booking file, fills the grid and the counters, and starts
 * test or import from the toolbar. A first test runs as soon as the window is set up. m_bArbeitet
 * and m_bFensterZu work together on closing: a close request during work is only noted, and OnTool
 * closes the window once the work has returned. The path found by DateiFinden is kept for the life
 * of the view.
 */
#include "RecView.h"

#include <climits>

#include "AppGetConnect.h"
#include "Lfn.h"
#include "QlbIni.h"
#include "Doc.h"
#include "Lohnbuchung.h"
#include "Lohnzeile.h"
#include "Messages.h"
#include "QlbDelay.h"
#include "QlbSprd.h"
#include "QlbWindowHelpers.h"
#include "Toolbar.h"
#include "resource.h"

namespace {

constexpr long kModul = 10098;
constexpr OLE_COLOR kFensterfarbe = 0xFFFFFF;
// The columns that get the window colour, to show that they take input.
constexpr long kBearbeitbar[] = {SP_TEXT, SP_DATUM, SP_SOLLKONTO, SP_HABENKONTO};

}  // namespace

IMPLEMENT_DYNCREATE(RecView, QlbTabRecView)

BEGIN_MESSAGE_MAP(RecView, QlbTabRecView)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(RecView, QlbTabRecView)
  ON_EVENT(RecView, IDC_PAYIN_GRID, 15 /* EditMode */, OnEditMode, VTS_I4 VTS_I4 VTS_I2 VTS_BOOL)
  ON_EVENT(RecView, IDC_PAYIN_GRID, 22 /* RightClick */, OnRightClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

RecView::RecView() : QlbTabRecView(IDD_PAYIN) {}

// Ends the message set only with the view itself, so messages still work while the window is being
// destroyed.
RecView::~RecView() { Qlb_AppMsgTerm(&m_hMsg); }


std::string RecView::Text(long nummer) {
  char text[QLB_MSG_BUFSIZE];
  return Qlb_MsgHGet(m_hMsg, static_cast<intptr_t>(nummer), text, sizeof text);
}

// The cast is unchecked: this view may be used only with a Doc, as the template in Payin.cpp pairs
// them.
RecSet& RecView::Primanota() { return static_cast<Doc*>(GetDocument())->m_RecSet; }

// The window's own message set: a second window closing its set leaves this one's alone.
BOOL RecView::PreCreateWindow(CREATESTRUCT& cs) {
  m_hMsg = Qlb_AppMsgInit("PAYIN");
  // Without its texts the window is not created at all.
  if (!m_hMsg) return FALSE;
  return QlbTabRecView::PreCreateWindow(cs);
}

void RecView::DoDataExchange(CDataExchange* pDX) {
  QlbTabRecView::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_PAYIN_GRID, m_Spread);
  DDX_Control(pDX, IDC_PAYIN_GUELTIG, m_Gueltig);
  DDX_Control(pDX, IDC_PAYIN_FEHLERHAFT, m_Fehlerhaft);
}

void RecView::OnDestroy() {
  // Set before the base class takes the window down, so work still running can see that it has to
  // stop.
  m_bFensterZu = true;
  QlbTabRecView::OnDestroy();
}

bool RecView::SchliessenErlaubt() {
  if (!m_bArbeitet) return true;
  // The refusal is temporary: the wish is kept, and OnTool carries it out.
  m_bFensterZu = true;
  return false;
}

void RecView::OnInitialUpdate() {
  QlbTabRecView::OnInitialUpdate();
  // The recordset needs its connection before the first test below.
  Qlb_AppGetConnect(&Primanota());
  m_Spread.SetGrayAreaBackColor(kFensterfarbe);
  for (long spalte : kBearbeitbar) {
    // Row -1 addresses the whole column, so rows added later have the colour too.
    m_Spread.SetRow(-1);
    m_Spread.SetCol(spalte);
    m_Spread.SetBackColor(kFensterfarbe);
  }
  m_Spread.SetMaxRows(0);
  m_Label11 = Text(MSG_LABEL_GUELTIG);
  m_Label12 = Text(MSG_LABEL_FEHLERHAFT);
  CString text;
  GetDlgItemText(IDC_PAYIN_LABEL_GUELTIG, text);
  // The texts from the dialog are saved before Beschriftung overwrites them; they serve again as
  // the labels after an import.
  m_LabelGueltig = text.c_str();
  GetDlgItemText(IDC_PAYIN_LABEL_FEHLERHAFT, text);
  m_LabelFehlerhaft = text.c_str();
  // The message texts, the labels and the empty grid must be ready by now.
  Pruefen();
  Beschriftung(true);
}

BOOL RecView::OnTool(UINT toolId) {
  auto* werkzeuge = static_cast<CToolbarCtrl*>(GetDlgItem(IDC_PAYIN_TOOLBAR));
  switch (toolId) {
    case ID_TOOL_PRUEFEN:
      Pruefen();
      // A test makes the import available again after an earlier import switched it off.
      if (werkzeuge) werkzeuge->EnableTool(ID_TOOL_IMPORT, TRUE);
      Beschriftung(true);
      break;
    case ID_TOOL_IMPORT:
      // Switched off after a successful import, so the same bookings are not added again by a
      // second click; a failed one can be repeated.
      if (Importieren() && werkzeuge) werkzeuge->EnableTool(ID_TOOL_IMPORT, FALSE);
      Beschriftung(false);
      break;
    case ID_TOOL_HILFE:
      Qlb_AppHelp(kModul, 1);
      // Help does no work on the file, so it returns without the closing check below.
      return TRUE;
    default:
      return FALSE;
  }
  // Closed while it worked: the work has ended, now the window goes.
  if (m_bFensterZu) Close();
  return TRUE;
}

void RecView::Beschriftung(bool nachPruefen) {
  // After a test the labels come from the message set, after an import from the dialog.
  SetDlgItemText(IDC_PAYIN_LABEL_GUELTIG, (nachPruefen ? m_Label11 : m_LabelGueltig).c_str());
  SetDlgItemText(IDC_PAYIN_LABEL_FEHLERHAFT, (nachPruefen ? m_Label12 : m_LabelFehlerhaft).c_str());
}

void RecView::ZaehlerZeigen() {
  m_Gueltig.SetLong(m_lGueltig);
  m_Fehlerhaft.SetLong(m_lFehlerhaft);
}

void RecView::ZeileZeigen(long row, const Lohnbuchung& b, bool abgewiesen, const char* waehrung) {
  // The row becomes the last one of the grid, so lines have to be shown in ascending order; a
  // smaller number would cut off the rows behind it.
  m_Spread.SetMaxRows(row);
  m_Spread.SetRow(row);
  m_Spread.SetCol(1);
  m_Spread.SetAction(0);
  Qlb_SprdSetLong(m_Spread, row, SP_BUCHUNGSNR, b.Buchungsnr);
  Qlb_SprdSetLong(m_Spread, row, SP_PERIODE, b.Periode);
  Qlb_SprdSetString(m_Spread, row, SP_TEXT, b.Buchungstext);
  Qlb_SprdSetDate(m_Spread, row, SP_DATUM, &b.Belegdatum);
  Qlb_SprdSetLong(m_Spread, row, SP_SOLLKONTO, b.Sollkonto);
  Qlb_SprdSetDouble(m_Spread, row, SP_SOLLBETRAG, b.Sollbetrag);
  Qlb_SprdSetDouble(m_Spread, row, SP_HABENBETRAG, b.Habenbetrag);
  Qlb_SprdSetLong(m_Spread, row, SP_HABENKONTO, b.Habenkonto);
  Qlb_SprdSetString(m_Spread, row, SP_WAEHRUNG, waehrung);
  // The star marks a rejected line; an accepted one clears the cell.
  Qlb_SprdSetString(m_Spread, row, SP_MARKE, abgewiesen ? "*" : "");
  // Makes a string of the single character; a side of 0 gives an empty one.
  const char seite[2] = {b.Seite, 0};
  Qlb_SprdSetString(m_Spread, row, SP_SEITE, seite);
  Qlb_Delay(0, nullptr);
}

// LOHN.INI in the folder of the system's settings names the file; without
// it the person chooses one. A relative name is taken from that folder.
bool RecView::DateiFinden() {
  // Later tests and imports use the same file without asking again.
  if (m_bDateiGefunden) return true;
  char ordner[PATH_MAX] = {};
  if (!GetWindowsDirectoryA(ordner, sizeof ordner)) return false;
  std::string basis = ordner;
  // back() needs a non-empty string, which the successful call above provides.
  if (basis.back() != '/') basis += '/';
  QlbIni ini((basis + "LOHN.INI").c_str(), "FIBU", QlbIni::kUserSettings);
  char datei[261] = {};
  ini.ReadStr("DATEI", "", datei, sizeof datei, -1);
  std::string pfad = datei;
  // Paths may be written with backslashes; the checks below and Lohn_TempDatei look only for "/".
  for (char& c : pfad)
    if (c == '\\') c = '/';
  if (pfad.empty()) {
    // The buffer carries the pattern into the dialog and the chosen path out of it.
    char gewaehlt[260] = "*.ASC";
    if (!Qlb_LfnDlgOpen(gewaehlt, basis.c_str(), m_hWnd, Text(MSG_DATEI_WAEHLEN).c_str(),
                        "Lohnbuchungen (*.ASC)|*.ASC|"))
      return false;
    pfad = gewaehlt;
  } else if (pfad[0] != '/') {
    // With the folder "/win/", "lohn/MAI.ASC" becomes "/win/lohn/MAI.ASC"; a path that starts with
    // "/" stays as it is.
    pfad = basis + pfad;
  }
  m_Datei = pfad;
  m_Temp = Lohn_TempDatei(pfad);
  // Set last, so after a cancelled dialog the next attempt searches and asks again.
  m_bDateiGefunden = true;
  return true;
}
