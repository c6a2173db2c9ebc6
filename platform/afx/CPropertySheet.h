#pragma once
// The class library's property sheet: pages shown one at a time in one
// window, modal (DoModal) or modeless (Create). In wizard mode (PSH_WIZARD)
// the buttons are Back 12323, Next 12324, Finish 12325 (in the place of
// Next, shown instead of it), Cancel 2 and Help 9 above which runs the etched
// line 12326; otherwise OK 1, Cancel 2 and Help 9. The sheet window carries
// the template id of the active page, so a script names the page it expects.
//
// Only the active page has a window: leaving a page takes its data back
// (OnKillActive) and destroys its window; coming back makes it anew.
#include <vector>

#include "CPropertyPage.h"
#include "CString.h"
#include "DialogTemplate.h"

inline constexpr DWORD PSH_WIZARD = 0x00000020;

// Sent to the sheet.
inline constexpr UINT PSM_SETCURSEL = WM_USER + 101;
inline constexpr UINT PSM_PRESSBUTTON = WM_USER + 113;
inline constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;
inline constexpr UINT PSM_SETFINISHTEXT = WM_USER + 115;

// Wizard buttons (PSM_SETWIZBUTTONS).
inline constexpr DWORD PSWIZB_BACK = 1;
inline constexpr DWORD PSWIZB_NEXT = 2;
inline constexpr DWORD PSWIZB_FINISH = 4;
inline constexpr DWORD PSWIZB_DISABLEDFINISH = 8;

// Buttons of PSM_PRESSBUTTON.
inline constexpr int PSBTN_BACK = 0;
inline constexpr int PSBTN_NEXT = 1;
inline constexpr int PSBTN_FINISH = 2;
inline constexpr int PSBTN_CANCEL = 5;
inline constexpr int PSBTN_HELP = 6;

// Control ids of the sheet.
inline constexpr int ID_WIZBACK = 12323;
inline constexpr int ID_WIZNEXT = 12324;
inline constexpr int ID_WIZFINISH = 12325;
inline constexpr int ID_WIZLINE = 12326;
inline constexpr int ID_SHEETHELP = 9;

struct PROPSHEETHEADER {
  DWORD dwFlags = 0;
  UINT nStartPage = 0;
};

class CPropertySheet : public CWnd {
  DECLARE_DYNAMIC(CPropertySheet)
 public:
  CPropertySheet() = default;
  explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return active_; }
  int GetPageIndex(CPropertyPage* page) const;
  BOOL SetActivePage(int index);
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  bool IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
  void SetWizardButtons(DWORD flags) { SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(flags)); }
  void SetFinishText(LPCTSTR text) { SendMessage(PSM_SETFINISHTEXT, 0, reinterpret_cast<LPARAM>(text)); }
  void SetTitle(LPCTSTR caption) { caption_ = caption; }
  BOOL PressButton(int button) { return SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(button)) != 0; }

  // The result is the button that ended the sheet: ID_WIZFINISH, IDOK or
  // IDCANCEL; -1 when it could not be shown.
  virtual INT_PTR DoModal();
  // A modeless sheet; it ends when its owner destroys it.
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
  virtual BOOL OnInitDialog();
  void EndDialog(int result);

  PROPSHEETHEADER m_psh;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The page's answer to a notification.
  LRESULT Notify(UINT code);

 private:
  BOOL CreateSheet(HWND owner);
  kiv::DialogTemplate SheetTemplate() const;
  bool ShowPage(int index);
  void Turn(UINT code, int step);
  void Finish();
  void Cancel();

  CString caption_;
  CWnd* parent_ = nullptr;
  std::vector<CPropertyPage*> pages_;
  int active_ = -1;
  bool modal_ = false;
  kiv::DialogUnits pageRect_;
};
