#pragma once
// The start wizard: five steps docked at the bottom right of the screen, on
// top of every other window, and a closing page. It tells the welcome dialog
// (its parent) when it was finished or cancelled; the welcome dialog deletes it.
#include "QlbWizard.h"
#include "WizDlg.h"

class Firstrun : public QlbWizard {
  DECLARE_DYNAMIC(Firstrun)
 public:
  explicit Firstrun(CWnd* welcome);

  // The product has a user administration (product code 6 or 7).
  bool m_bVariante;

 protected:
  bool BeforeAddPages() override;
  void AddPages() override;
  BOOL OnInitDialog() override;
  bool OnWizardFinish(bool* proceed) override;
  bool OnQueryCancel() override;
  void OnCancel() override;

 private:
  CWnd* m_pWelcome;
  WizDlgFirma m_Firma;
  WizDlgKonst m_Konst;
  WizDlgStammd m_Stammd;
  WizDlgKonten m_Konten;
  WizDlgBenutzer m_Benutzer;
};
