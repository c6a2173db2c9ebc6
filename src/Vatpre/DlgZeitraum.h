#pragma once
// The period dialog: a quarter or a period of the current or the following
// fiscal year, the form from ust.ini, whether the amounts are in Euro, and
// the alignment of the print on a pre-printed form.
#include "CButton.h"
#include "CString.h"
#include "QlbDlg.h"
#include "QlbViewBase.h"
#include "QuelbEd.h"

class Vatpremeldung;

class DlgZeitraum : public QlbDlg, public QlbViewBase {
 public:
  explicit DlgZeitraum(Vatpremeldung* ust);

  CButton m_Ausrichtung;
  CButton m_Euro;
  int m_nJahr = 0;  // 0 current, 1 following fiscal year
  int m_nArt = 0;   // 0 quarter, 1 period
  CString m_strLabel;
  long m_lNummer = 1;
  Vatpremeldung* m_pUst;
  bool m_bBasis = false;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnArt();
  void OnFormular();
  void OnAusrichtung();
  DECLARE_MESSAGE_MAP()

 private:
  bool EuroEinrichten();
  // Label and range of the number for the choices shown; true when the
  // number had to be moved into the range.
  bool LabelUndBereich();
  QuelbEd m_Nummer;
};
