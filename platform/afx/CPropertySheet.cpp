/*
 * Runs a property sheet or wizard as a dialog whose template is computed from its pages. Just one
 * page has a window at a time: SetActivePage lets the old page give up its data, destroys its
 * window and has ShowPage make the next one. Buttons arrive in OnCommand and become notifications
 * to the active page, whose answer decides what follows. Page handlers may close the sheet, so the
 * window is checked again after calls into them.
 */
#include "CPropertySheet.h"

#include <algorithm>

#include "DialogManager.h"
#include "ResourceChain.h"
#include "Window.h"

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace {

// Room around the page and for the button row, in dialog units.
constexpr int kRand = 4;
constexpr int kZeile = 26;
// About 75 pixels, as wide as the buttons of the system's sheets.
constexpr int kKnopf = 37;

}  // namespace

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage) : caption_(caption), parent_(parent) {
  m_psh.nStartPage = selectPage;
}

// The back pointer is what lets the page recognise the sheet's notifications. Pages belong here
// before the window is created, because the sheet's size is measured then and not again.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  page->sheet_ = this;
  pages_.push_back(page);
}

// Null for an index out of range; SetActivePage relies on this to refuse targets such as -1 or one
// past the last page.
CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(active_); }

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  auto found = std::find(pages_.begin(), pages_.end(), page);
  return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

kiv::DialogTemplate CPropertySheet::SheetTemplate() const {
  using namespace kiv::dlg;
  // The largest width and the largest height count separately, so the area fits pages of different
  // shapes. A page without a template adds nothing.
  kiv::DialogUnits seite{kRand, kRand, 0, 0};
  for (CPropertyPage* page : pages_)
    if (const kiv::DialogTemplate* t = kiv::findDialogTemplate(static_cast<int>(page->GetTemplateId()))) {
      seite.cx = std::max(seite.cx, t->rect.cx);
      seite.cy = std::max(seite.cy, t->rect.cy);
    }
  // For a largest page of 200 by 100 units the sheet is 208 wide, the buttons start at y = 112 and
  // the total height is 130.
  const int breite = seite.cx + 2 * kRand;
  const int y = seite.y + seite.cy + 8;
  kiv::DialogTemplate t{0, caption_.str(), {0, 0, breite, y + kZeile - 8}, {}};
  const int rechts = breite - kRand;
  if (IsWizard()) {
    // Buttons are placed from the right edge with gaps of 4 units: at a width of 208 they start at
    // 44, 85, 126 and 167. Finish sits on the same spot as Next and starts hidden; only one of the
    // two is meant to show.
    t.controls = std::vector<kiv::ControlTemplate>{
        control("Static", ID_WIZLINE, "", {kRand, y - 4, breite - 2 * kRand, 1}, WS_VISIBLE | SS_ETCHEDHORZ),
        pushButton(ID_WIZBACK, "< &Zurück", {rechts - 4 * kKnopf - 12, y, kKnopf, 14}),
        defPushButton(ID_WIZNEXT, "&Weiter >", {rechts - 3 * kKnopf - 8, y, kKnopf, 14}),
        pushButton(ID_WIZFINISH, "Fertig stellen", {rechts - 3 * kKnopf - 8, y, kKnopf, 14}).hidden(),
        pushButton(IDCANCEL, "Abbrechen", {rechts - 2 * kKnopf - 4, y, kKnopf, 14}),
        pushButton(ID_SHEETHELP, "&Hilfe", {rechts - kKnopf, y, kKnopf, 14}),
    };
  } else {
    t.controls = std::vector<kiv::ControlTemplate>{
        defPushButton(IDOK, "OK", {rechts - 3 * kKnopf - 8, y, kKnopf, 14}),
        pushButton(IDCANCEL, "Abbrechen", {rechts - 2 * kKnopf - 4, y, kKnopf, 14}),
        pushButton(ID_SHEETHELP, "&Hilfe", {rechts - kKnopf, y, kKnopf, 14}),
    };
  }
  return t;
}

BOOL CPropertySheet::CreateSheet(HWND owner) {
  if (pages_.empty()) return FALSE;
  const kiv::DialogTemplate t = SheetTemplate();
  pageRect_ = {kRand, kRand, t.rect.cx - 2 * kRand, t.rect.cy - kZeile};
  // The first page is already activated while the dialog is being created, and its handlers can
  // close the sheet; a window that is gone again counts as failure.
  return kiv::createDialog(t, owner, nullptr, 0, kiv::attachOnCreate, this) != nullptr && IsWindow(m_hWnd);
}

INT_PTR CPropertySheet::DoModal() {
  // Set before the window exists, because Finish and Cancel read it and pages already run during
  // creation.
  modal_ = true;
  HWND owner = parent_ ? parent_->GetSafeHwnd() : ::GetActiveWindow();
  if (!CreateSheet(owner)) return -1;
  return kiv::runModal(m_hWnd);
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD, DWORD) {
  // In a modeless sheet Finish and Cancel still notify the page but leave the window open; closing
  // it is up to the owner.
  modal_ = false;
  if (parent) parent_ = parent;
  if (!CreateSheet(parent_ ? parent_->GetSafeHwnd() : nullptr)) return FALSE;
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CPropertySheet::OnInitDialog() {
  // A start page past the end falls back to the first: with 3 pages, 5 becomes 0.
  const int start = static_cast<int>(m_psh.nStartPage) < GetPageCount() ? static_cast<int>(m_psh.nStartPage) : 0;
  // Requested before the first page is shown, so that a page's own choice of buttons in
  // OnSetActive comes later and prevails.
  if (IsWizard()) SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  return ShowPage(start);
}

void CPropertySheet::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

// Sends the code to the active page and waits for the answer, which is why the header can live on
// the stack. Without a page window the answer is 0, which the callers take as consent.
LRESULT CPropertySheet::Notify(UINT code) {
  CPropertyPage* page = GetActivePage();
  if (!page || !IsWindow(page->GetSafeHwnd())) return 0;
  NMHDR header{m_hWnd, 0, code};
  return page->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
}

// Makes the page's window inside the sheet and activates it; the page that
// was active has given up its data and its window before.
bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  const kiv::DialogTemplate* t = kiv::findDialogTemplate(static_cast<int>(page->GetTemplateId()));
  if (!t) return false;
  // Changed on a copy, as the page's template must stay as it is for the next time. The page loses
  // its popup frame and caption and becomes a visible child at the sheet's page area.
  kiv::DialogTemplate innen = *t;
  innen.rect = {pageRect_.x, pageRect_.y, t->rect.cx, t->rect.cy};
  innen.style = (t->style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) | WS_CHILD | WS_VISIBLE;
  if (!kiv::createDialog(innen, m_hWnd, nullptr, 0, kiv::attachOnCreate, page)) return false;
  // Set only once the page's window exists; until then, even during the page's own initialisation,
  // active_ still names the previous page. The notification below depends on the new value.
  active_ = index;
  if (!IsWindow(m_hWnd)) return false;
  m_hWnd->resourceId = static_cast<int>(page->GetTemplateId());
  // A wizard without a title of its own is titled by its pages.
  if (IsWizard() && caption_.IsEmpty() && !t->caption.empty()) ::SetWindowText(m_hWnd, t->caption.c_str());
  Notify(PSN_SETACTIVE);
  return true;
}

// Back or Next: the page decides (0 on, -1 stay, a template id to that page),
// then the page left gives up its data.
void CPropertySheet::Turn(UINT code, int step) {
  const LRESULT answer = Notify(code);
  if (!IsWindow(m_hWnd) || answer == -1) return;
  // The neighbour is the default: on page 1, Next gives 2. An answer of 130 instead looks for the
  // page with template id 130, and if there is none the target stays -1 and SetActivePage refuses
  // it. Back on the first page and Next on the last are refused the same way.
  int target = active_ + step;
  if (answer != 0) {
    target = -1;
    for (int i = 0; i < GetPageCount(); ++i)
      if (static_cast<LRESULT>(pages_[static_cast<size_t>(i)]->GetTemplateId()) == answer) target = i;
  }
  SetActivePage(target);
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (!GetPage(index) || !IsWindow(m_hWnd)) return FALSE;
  // The active page is not asked to give up its data when it is chosen again.
  if (index == active_) return TRUE;
  if (CPropertyPage* old = GetActivePage()) {
    // Must come before the window is destroyed, because the page reads its controls now. A nonzero
    // answer keeps the page; afterwards the values live on only in the page object.
    if (Notify(PSN_KILLACTIVE) != 0) return FALSE;
    if (IsWindow(old->GetSafeHwnd())) old->DestroyWindow();
  }
  return ShowPage(index) ? TRUE : FALSE;
}

void CPropertySheet::Finish() {
  // A wizard page gets PSN_WIZFINISH and no PSN_KILLACTIVE, so its fields are not fetched by
  // OnKillActive here; a last page that needs them does so in OnWizardFinish. A plain sheet asks
  // just the active page, as the others gave up their data when they were left.
  if (IsWizard() ? Notify(PSN_WIZFINISH) != 0 : Notify(PSN_KILLACTIVE) != 0) return;
  if (modal_ && IsWindow(m_hWnd)) EndDialog(IsWizard() ? ID_WIZFINISH : IDOK);
}

void CPropertySheet::Cancel() {
  // Two steps: the page may first refuse, and only when it agrees is it told that the cancel is
  // happening.
  if (Notify(PSN_QUERYCANCEL) != 0) return;
  Notify(PSN_RESET);
  if (modal_ && IsWindow(m_hWnd)) EndDialog(IDCANCEL);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case ID_WIZBACK: Turn(PSN_WIZBACK, -1); return TRUE;
    case ID_WIZNEXT: Turn(PSN_WIZNEXT, +1); return TRUE;
    case ID_WIZFINISH:
    case IDOK: Finish(); return TRUE;
    case IDCANCEL: Cancel(); return TRUE;
    case ID_SHEETHELP: Notify(PSN_HELP); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
  }
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog();
    case PSM_SETCURSEL: return SetActivePage(static_cast<int>(wParam));
    case PSM_PRESSBUTTON: {
      // Indexed by the button number in wParam: 1 presses Next, while 4 has no button in this
      // sheet and answers 0, as does anything from 7 up.
      static const int knoepfe[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, 0, IDCANCEL, ID_SHEETHELP};
      const int knopf = wParam < 7 ? knoepfe[wParam] : 0;
      // Posted rather than sent, so a page handler that presses a button finishes before its page
      // is turned or destroyed.
      if (knopf) PostMessage(WM_COMMAND, static_cast<WPARAM>(knopf), 0);
      return knopf != 0;
    }
    case PSM_SETWIZBUTTONS: {
      const DWORD flags = static_cast<DWORD>(lParam);
      // Either Finish flag swaps Next for Finish; with only the disabled flag the button shows
      // greyed. Back and Finish together give an enabled Back, a hidden Next and Finish as the
      // default button.
      const bool fertig = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
      if (HWND back = ::GetDlgItem(m_hWnd, ID_WIZBACK)) ::EnableWindow(back, (flags & PSWIZB_BACK) != 0);
      if (HWND next = ::GetDlgItem(m_hWnd, ID_WIZNEXT)) {
        ::ShowWindow(next, fertig ? SW_HIDE : SW_SHOW);
        ::EnableWindow(next, !fertig && (flags & PSWIZB_NEXT) != 0);
      }
      if (HWND finish = ::GetDlgItem(m_hWnd, ID_WIZFINISH)) {
        ::ShowWindow(finish, fertig ? SW_SHOW : SW_HIDE);
        ::EnableWindow(finish, (flags & PSWIZB_FINISH) != 0);
      }
      ::SendMessage(m_hWnd, DM_SETDEFID, fertig ? ID_WIZFINISH : ID_WIZNEXT, 0);
      return 0;
    }
    case PSM_SETFINISHTEXT: {
      // As the system's sheet does: the Finish button with the text takes Next's place.
      if (HWND finish = ::GetDlgItem(m_hWnd, ID_WIZFINISH)) {
        ::SetWindowText(finish, reinterpret_cast<LPCSTR>(lParam));
        ::ShowWindow(finish, SW_SHOW);
        ::EnableWindow(finish, TRUE);
      }
      // Next stays hidden until a PSM_SETWIZBUTTONS without a Finish flag brings it back.
      if (HWND next = ::GetDlgItem(m_hWnd, ID_WIZNEXT)) ::ShowWindow(next, SW_HIDE);
      ::SendMessage(m_hWnd, DM_SETDEFID, ID_WIZFINISH, 0);
      return 0;
    }
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}
