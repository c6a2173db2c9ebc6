#pragma once
// The main dialog of the VAT return: asks for the period at once, then
// prints both pages as often as the user wants; Zeitraum chooses another
// period, Einrichten another printer.
#include "CString.h"
#include "QlbDlg.h"
#include "QlbViewBase.h"

class Vatpremeldung;

class DlgUst : public QlbDlg, public QlbViewBase {
 public:
  DlgUst();
  ~DlgUst() override;

  Vatpremeldung* m_pUst = nullptr;
  CString m_strZeitraum;
  CString m_strDrucker;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnZeitraum();
  void OnEinrichten();
  DECLARE_MESSAGE_MAP()

 private:
  // Drucken enabled and focused after a confirmed period.
  void Druckbereit();
};
