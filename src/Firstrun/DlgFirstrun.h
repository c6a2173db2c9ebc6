#pragma once
// The welcome dialog of the start assistant, docked at the right edge of the
// screen: four options, each ticked once it was done, the third of which
// runs the wizard. It is hidden while the wizard runs.
#include "Firstrun.h"
#include "QlbDlg.h"

class DlgFirstrun : public QlbDlg {
 public:
  DlgFirstrun();
  ~DlgFirstrun() override;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool Start(long moduleId);
  // Ticks the option chosen and chooses the next.
  void Advance();
  void StartWizard();

  Firstrun* m_pWizard = nullptr;
};
