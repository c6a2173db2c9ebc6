#pragma once
// The runtime's dialog bases. QlbDlg carries the help context and the module
// id of a dialog and, when given, the caller's dialog-state record, which
// keeps where the dialog was last shown; the Help button (IDHELP) starts the
// host's help for the help context. QlbAppDlg is the base of a module's main
// dialog and adds the application module id.
#include <cstdint>

#include "AfxWin.h"

// The dialog-state record a caller keeps between runs of a dialog. The
// runtime uses the position words; the third word belongs to the caller.
struct QLBDLG_DLGINFO {
  int32_t left;
  int32_t top;
  int32_t user;
  int32_t flags;  // QLBDLG_POSITION once a position was kept
};
inline constexpr int32_t QLBDLG_POSITION = 1;
static_assert(sizeof(QLBDLG_DLGINFO) == 16);

inline constexpr int IDHELP = 9;
// The host's module that shows help for a help context (the launch parameter).
inline constexpr long QLB_HELP_MODULE = 57668;

class QlbDlg : public CDialog {
  DECLARE_DYNAMIC(QlbDlg)
 public:
  // center: the dialog opens centred on its owner unless the state record
  // holds a position.
  QlbDlg(UINT dialogId, CWnd* parent, UINT helpId, long moduleId, QLBDLG_DLGINFO* dialogInfo = nullptr,
         bool center = true);

  long GetModuleId() const { return moduleId_; }
  UINT GetHelpId() const { return m_nIDHelp; }

  // The controls into the members and back, as UpdateData; false when a
  // field is not valid (the user has been told).
  bool DlgToData() { return UpdateData(TRUE) != FALSE; }
  bool DataToDlg() { return UpdateData(FALSE) != FALSE; }

 protected:
  BOOL OnInitDialog() override;
  void OnHelp();
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  long moduleId_;
  QLBDLG_DLGINFO* dialogInfo_;
  bool center_;
};

class QlbAppDlg : public QlbDlg {
  DECLARE_DYNAMIC(QlbAppDlg)
 public:
  QlbAppDlg(long appModuleId, UINT dialogId, CWnd* parent, UINT helpId, long moduleId,
            QLBDLG_DLGINFO* dialogInfo = nullptr, bool center = true)
      : QlbDlg(dialogId, parent, helpId, moduleId, dialogInfo, center), appModuleId_(appModuleId) {}

  long GetAppModuleId() const { return appModuleId_; }

 private:
  long appModuleId_;
};
