/*
 * Lets the user pick a style and returns it from DoModal, or 0 on cancel.
 */
#include "DialogStyleDlg.h"

#include "Resources.h"

namespace {

enum : int { IDC_FIRST_STYLE = 500, IDC_LAST_STYLE = 509, IDC_BITMAP_BUTTONS = 400 };

}  // namespace

BEGIN_MESSAGE_MAP(DialogStyleDlg, QlbDlg)
  ON_BN_CLICKED(IDC_BITMAP_BUTTONS, OnBitmapButtons)
END_MESSAGE_MAP()

DialogStyleDlg::DialogStyleDlg(int currentStyle, bool bitmaps)
    : QlbDlg(IDD_DIALOGSTYLE, nullptr, 0, 0, nullptr, true), bitmapButtons(bitmaps), style(currentStyle) {}

BOOL DialogStyleDlg::OnInitDialog() {
  QlbDlg::OnInitDialog();
  // Styles count from 1, buttons from 500: style 3 checks button 502, and OnOK turns 502 back into
  // 3.
  CheckRadioButton(IDC_FIRST_STYLE, IDC_LAST_STYLE, style + IDC_FIRST_STYLE - 1);
  CheckDlgButton(IDC_BITMAP_BUTTONS, bitmapButtons ? BST_CHECKED : BST_UNCHECKED);
  return TRUE;
}

// Follows each click at once, but DesignerJob takes the value over only after OK.
void DialogStyleDlg::OnBitmapButtons() { bitmapButtons = IsDlgButtonChecked(IDC_BITMAP_BUTTONS) == BST_CHECKED; }

void DialogStyleDlg::OnOK() {
  int chosen = GetCheckedRadioButton(IDC_FIRST_STYLE, IDC_LAST_STYLE);
  // With no button checked the style passed in stays.
  if (chosen) style = chosen - IDC_FIRST_STYLE + 1;
  EndDialog(style);
}

void DialogStyleDlg::OnCancel() { EndDialog(0); }
