#pragma once
// A page of a property sheet: a dialog template shown inside the sheet. The
// sheet tells the page what the user did through WM_NOTIFY with a PSN_ code;
// the page answers through the virtual handlers below, and the answer is the
// notification's result (for Back and Next: 0 moves on, -1 keeps the page, a
// page's template id goes to that page).
#include "CDialog.h"

class CPropertySheet;

// Notification codes, sent to the active page.
inline constexpr UINT PSN_FIRST = 0U - 200U;
inline constexpr UINT PSN_SETACTIVE = PSN_FIRST - 0;
inline constexpr UINT PSN_KILLACTIVE = PSN_FIRST - 1;
inline constexpr UINT PSN_RESET = PSN_FIRST - 3;
inline constexpr UINT PSN_HELP = PSN_FIRST - 5;
inline constexpr UINT PSN_WIZBACK = PSN_FIRST - 6;
inline constexpr UINT PSN_WIZNEXT = PSN_FIRST - 7;
inline constexpr UINT PSN_WIZFINISH = PSN_FIRST - 8;
inline constexpr UINT PSN_QUERYCANCEL = PSN_FIRST - 9;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)
 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT templateId) { Construct(templateId); }
  void Construct(UINT templateId);
  UINT GetTemplateId() const { return templateId_; }
  CPropertySheet* GetSheet() const { return sheet_; }

  // Becoming the active page; false refuses.
  virtual BOOL OnSetActive();
  // Leaving the page: its data is taken back; false keeps the page.
  virtual BOOL OnKillActive();
  virtual LRESULT OnWizardBack();
  virtual LRESULT OnWizardNext();
  // True lets the sheet end.
  virtual BOOL OnWizardFinish();
  // True lets the sheet be cancelled.
  virtual BOOL OnQueryCancel();
  // The sheet is cancelled; the page only learns of it.
  void OnCancel() override;
  void OnOK() override;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  friend class CPropertySheet;
  UINT templateId_ = 0;
  CPropertySheet* sheet_ = nullptr;
};
