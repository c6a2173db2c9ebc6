#include "RecView.h"

#include "Doc.h"
#include "QlbModMsg.h"

namespace {

constexpr int kTab = 1002;

// The reminder windows open now. The module has one handle of its message
// set: it stays open while any of them is, so that closing one window
// leaves the others with their texts.
int offeneFenster = 0;

}  // namespace

IMPLEMENT_DYNCREATE(RecView, QlbTabRecView)

RecView::RecView() : QlbTabRecView(13301) {}

RecView::~RecView() {
  if (m_bMeldungen && --offeneFenster == 0) Qlb_ModMsgTerm();
}

BOOL RecView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!Qlb_ModMsgInit("REMINDER")) return FALSE;
  m_bMeldungen = true;
  ++offeneFenster;
  return QlbTabRecView::PreCreateWindow(cs);
}

void RecView::OnInitialUpdate() {
  m_pSet = &static_cast<Doc*>(GetDocument())->m_StapelSet;
  QlbTabRecView::OnInitialUpdate();
  m_Buchhaltung.SetView(this);
  m_Termine.SetView(this);
  if (!m_Tab.SubclassDlgItem(kTab, this)) return;
  const QLB_TAB_ITEM seiten[] = {{13310, &m_Buchhaltung}, {13311, &m_Termine}, {0, nullptr}};
  if (!m_Tab.AddItems(seiten, this, 0)) return;
  if (!m_bBuchhaltung && m_bTermine) m_Tab.GotoTabDlg(13311);
  for (CSpreadSheet* grid : {&m_Buchhaltung.Grid(), &m_Termine.Grid()}) {
    if (!grid->GetSafeHwnd()) continue;
    grid->SetRow(-1);
    grid->SetCol(1);
    grid->SetBackColor(GetSysColor(COLOR_WINDOW));
  }
}
