#pragma once
// The choice of the diskette drive and size for a payment-file run.
#include "QlbDlg.h"

struct DTA_LAUFWERK;

enum : int {
  IDD_DTA_LAUFWERK = 30001,
  IDC_DTA_A = 3,
  IDC_DTA_B = 4,
  IDC_DTA_360 = 5,
  IDC_DTA_720 = 6,
  IDC_DTA_12 = 7,
  IDC_DTA_144 = 8,
};

class DlgDTA : public QlbDlg {
 public:
  explicit DlgDTA(DTA_LAUFWERK* laufwerk);

  int m_nLaufwerk = 0;  // 0 A, 1 B
  int m_nGroesse = 3;   // 360 KB, 720 KB, 1.2 MB, 1.44 MB
  DTA_LAUFWERK* m_pLaufwerk;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};
