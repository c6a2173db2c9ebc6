#pragma once
// 28051: the four dunning texts of one dunning level.
#include "ChartbaseTypes.h"
#include "QlbDlg.h"

class DlgMahntext : public QlbDlg {
 public:
  DlgMahntext(int level, CHARTBASE_MAHNTEXT* texts);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int m_nStufe;
  CHARTBASE_MAHNTEXT* m_pTexte;
};
