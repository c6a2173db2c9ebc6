#pragma once
// The shift of the print on the pre-printed form, in whole millimetres.
#include "QlbDlg.h"

class DlgAusrichtung : public QlbDlg {
 public:
  explicit DlgAusrichtung(CWnd* parent);

  long m_lHorizontal = 0;  // mm
  long m_lVertikal = 0;
  int m_nVertikal = -1;    // 0 nach oben, 1 nach unten
  int m_nHorizontal = -1;  // 0 nach rechts, 1 nach links

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
