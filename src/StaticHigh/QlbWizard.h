#pragma once
// The wizard on top of the property sheet in wizard mode: an optional intro
// and final page around the pages a derived class adds, a help button only
// with a help context, the wizard buttons right-aligned, modal or modeless
// running, and hooks for Back, Next and Finish in which the page is asked
// first and the wizard second. A hook that takes the event returns true and
// may clear *proceed to keep the wizard on its page; one that returns false
// leaves the event to the next in line.
#include "CPropertySheet.h"

class QlbWizard;

class QlbWizDlg : public CPropertyPage {
  DECLARE_DYNAMIC(QlbWizDlg)
 public:
  QlbWizDlg() = default;
  QlbWizDlg(UINT dialogId, long helpId);

  void EndWizard(int result);
  bool HasTemplate() const { return GetTemplateId() != 0; }

  QlbWizard* m_pWizard = nullptr;
  DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
  int m_nPageCount = 0;
  long m_lHelpID = 0;

  BOOL OnSetActive() override;
  BOOL OnQueryCancel() override;
  void OnCancel() override;
  virtual bool OnWizBack(bool* proceed);
  virtual bool OnWizNext(bool* proceed);
  virtual bool OnWizFinish(bool* proceed);

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  bool Finish(LRESULT* result, bool& handled, bool& proceed);
};

// Where the wizard buttons go (left edges), right-aligned in a window of the
// width, each as wide as Cancel; Help is -1 when hidden.
struct QlbWizardButtons {
  int help, cancel, next, back;
};
QlbWizardButtons QlbWizardLayout(int width, int buttonWidth, int lineRight, bool help);

class QlbWizard : public CPropertySheet {
  DECLARE_DYNAMIC(QlbWizard)
 public:
  static constexpr int kMaxPages = 49;

  QlbWizard(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0, long helpId = 0);

  void SetIntroPage(UINT dialogId) { m_IntroPage.Construct(dialogId); }
  void SetFinalPage(UINT dialogId) { m_FinalPage.Construct(dialogId); }
  void SetHelpID(long id);
  // A null text takes message 32773 of the module's message set.
  void SetFinishText(LPCTSTR text);
  // A width above 0 (in dialog units when the flag says so) lays the
  // buttons out for it; -1 keeps the height.
  void MoveWizard(int x, int y, int width, bool dialogUnits);
  void EndWizard(int result);
  void ShowHelpButton(bool show);
  void HideHelpButton() { ShowHelpButton(false); }
  void AddPage(QlbWizDlg* page, DWORD wizButtons = 0);
  bool ValidatePages();
  int GetWizPageCount() const { return m_nPageCount; }
  QlbWizDlg* GetWizPage(int index) const { return index >= 0 && index < m_nPageCount ? m_pPages[index] : nullptr; }
  bool IsLastPage(const QlbWizDlg* page) const;
  bool IsModal() const { return m_bModal; }

  // Refused: the wizard runs through DoWizard.
  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;

  virtual bool OnWizardBack(bool* proceed) { return false; }
  virtual bool OnWizardNext(bool* proceed) { return false; }
  virtual bool OnWizardFinish(bool* proceed) { return false; }
  virtual bool OnQueryCancel() { return true; }
  virtual void OnCancel() { EndWizard(IDCANCEL); }
  // Modal: true when it ended with Finish (or OK); modeless: whether its window was made.
  virtual bool DoWizard(bool modal, bool topmost);
  virtual void AddPages() = 0;
  virtual void AfterAddPages() {}
  virtual bool BeforeAddPages() { return true; }

  bool m_bHelpHidden;
  long m_lHelpID;
  QlbWizDlg m_IntroPage;
  QlbWizDlg m_FinalPage;
  bool m_bFinishAccepted = false;
  int m_nPageCount = 0;
  QlbWizDlg* m_pPages[51] = {};
  bool m_bEnding = false;
  bool m_bModal = false;
  bool m_bTopmost = false;

 private:
  void LayoutButtons(int width);
};
