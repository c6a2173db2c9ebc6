#pragma once
// The view of the reminder window: the tab control with its two pages.
// The page "Termine" comes to the front when only appointments are due.
#include "QlbTab.h"
#include "QlbTabRecView.h"
#include "Seiten.h"

class RecView : public QlbTabRecView {
  DECLARE_DYNCREATE(RecView)
 public:
  RecView();
  ~RecView() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnInitialUpdate() override;

  void SetBuchhaltungFaellig() { m_bBuchhaltung = true; }
  void SetTermineFaellig() { m_bTermine = true; }

 private:
  DlgBuchhaltung m_Buchhaltung;
  DlgTermine m_Termine;
  QlbTab m_Tab;
  StapelSet* m_pSet = nullptr;
  bool m_bBuchhaltung = false;
  bool m_bTermine = false;
  bool m_bMeldungen = false;
};
