#pragma once
// "Dialogstil": the style (1 to 10) and the bitmap buttons of the report
// engine's dialogs for this and the later designer runs of the process.
#include "QlbDlg.h"

class DialogStyleDlg : public QlbDlg {
 public:
  DialogStyleDlg(int style, bool bitmapButtons);

  bool bitmapButtons;
  int style;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnBitmapButtons();
  DECLARE_MESSAGE_MAP()
};
