/*
 * Lists the rows in their given order, so a line's position in the list box is also its index in
 * rows_. Typing a number only moves the selection; OK and a double click both end in OnOK, which
 * stores the selected line in chosen before it closes the dialog. The caller then reads chosen and
 * rows() from the dialog object.
 */
#include "SearchDialog.h"

#include "QlbSrch.h"
#include "ResourceChain.h"

namespace {

using namespace kiv::dlg;

kiv::ResourceModule resources("QlbSrch", [] {
  return std::vector<kiv::DialogTemplate>{
      {IDD_QLB_SEARCH, "Suchen", {0, 0, 260, 180}, {
           text("&Nummer:", {8, 9, 40, 10}), edit(IDC_SRCH_NUMMER, {50, 7, 80, 12}),
           listBox(IDC_SRCH_LISTE, {8, 24, 244, 122}, LBS_NOTIFY | WS_VSCROLL),
           text("", {8, 148, 244, 10}, IDC_SRCH_HINWEIS),
           defPushButton(IDOK, "&OK", {70, 160, 50, 14}), pushButton(IDCANCEL, "&Abbrechen", {140, 160, 50, 14}),
       }},
  };
});

}  // namespace

SearchDialog::SearchDialog(std::vector<SearchRow> rows, bool cut)
    : CDialog(IDD_QLB_SEARCH), rows_(std::move(rows)), cut_(cut) {}

BOOL SearchDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  HWND list = ::GetDlgItem(GetSafeHwnd(), IDC_SRCH_LISTE);
  for (const SearchRow& row : rows_) ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.line.c_str()));
  ::SendMessage(list, LB_SETCURSEL, 0, 0);
  if (cut_)
    ::SetWindowText(::GetDlgItem(GetSafeHwnd(), IDC_SRCH_HINWEIS),
                    ("Es werden nur die ersten " + std::to_string(kSearchRows) + " Zeilen gezeigt.").c_str());
  return TRUE;
}

// A number typed selects the first line whose number begins with it.
BOOL SearchDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_SRCH_NUMMER && HIWORD(wParam) == EN_CHANGE) {
    char typed[32] = {};
    ::GetWindowText(::GetDlgItem(GetSafeHwnd(), IDC_SRCH_NUMMER), typed, sizeof typed);
    std::string prefix(typed);
    // The number is compared as text: "12" selects the first of 12, 120 or 1234 in the list. An
    // emptied field or a number without a match leaves the selection where it is.
    for (size_t i = 0; i < rows_.size() && !prefix.empty(); ++i)
      if (std::to_string(rows_[i].values[0]).rfind(prefix, 0) == 0) {
        ::SendMessage(::GetDlgItem(GetSafeHwnd(), IDC_SRCH_LISTE), LB_SETCURSEL, static_cast<WPARAM>(i), 0);
        break;
      }
    return TRUE;
  }
  if (LOWORD(wParam) == IDC_SRCH_LISTE && HIWORD(wParam) == LBN_DBLCLK) {
    OnOK();
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void SearchDialog::OnOK() {
  int line = static_cast<int>(::SendMessage(::GetDlgItem(GetSafeHwnd(), IDC_SRCH_LISTE), LB_GETCURSEL, 0, 0));
  // LB_GETCURSEL gives -1 when no line is selected; the dialog then stays open.
  if (line < 0 || line >= static_cast<int>(rows_.size())) return;
  chosen = line;
  EndDialog(IDOK);
}
