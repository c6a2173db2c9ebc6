// The calculator side of QlbCurrency: dialog 30101, which converts the
// amount live while the user picks currencies, types, swaps or rounds.
#include <cstring>

#include "CrrTable.h"
#include "QlbCurrency.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "WinApi.h"

namespace {

constexpr int kDialogId = 30101;
constexpr int kModuleId = 21;

enum : int {
  IDC_BETRAG = 1001,
  IDC_QUELLE = 1003,
  IDC_ZIEL = 1004,
  IDC_QUELLPARITAET = 1005,
  IDC_RUNDEN = 1006,
  IDC_ZIELPARITAET = 1007,
  IDC_DIFFERENZ = 1008,
  IDC_TAUSCH = 1010,
  IDC_QUELLTEXT = 1011,
  IDC_ZIELTEXT = 1012,
  IDC_ERGEBNIS = 1013,
};

CString numberText(double value, int decimals) {
  char text[64];
  Qlb_FloatToStr(text, sizeof text, value, decimals, true);
  return text;
}

// The table position of the home currency, -1 when none is marked.
int homePosition() {
  // Without a table rows is null, the loop does not run and the result is -1.
  const QLBCRR_WAEHRUNG* rows = Crr_Rows();
  for (int i = 0; rows && i < Crr_Count(); ++i)
    if (rows[i].Nr == Crr_HomeNumber()) return i;
  return -1;
}

// Turns a combo box selection into its table row. An empty selection arrives as -1 and yields
// null, which callers must check.
const QLBCRR_WAEHRUNG* atPosition(int pos) {
  return pos >= 0 && pos < Crr_Count() ? &Crr_Rows()[pos] : nullptr;
}

}  // namespace

QlbCurrency::QlbCurrency(CWnd* parent)
    : QlbDlg(kDialogId, parent, kModuleId, kModuleId, nullptr, true),
      m_Info{0, nullptr, nullptr, nullptr, -1, -1},
      m_Anchor{0, 0, 0, 0} {
  // The result is not checked here; lookups and Recalc test the loaded state themselves.
  Crr_EnsureLoaded();
}

QlbCurrency::~QlbCurrency() = default;

int QlbCurrency::StartDlg(const QLB_CURRENCY_INFO* info) {
  // Without start data both positions are 0, the first row, unlike the -1 set by the constructor,
  // which asks for the home currency.
  m_Info = info ? *info : QLB_CURRENCY_INFO{0, nullptr, nullptr, nullptr, 0, 0};
  if (m_Info.Anchor) ::GetWindowRect(m_Info.Anchor, &m_Anchor);
  return static_cast<int>(DoModal());
}

int QlbCurrency::StartDlg(double amount, CComboBox* source, const RECT* anchor) {
  QLB_CURRENCY_INFO info{amount, nullptr, source, nullptr, 0, 0};
  // Stored directly because info carries no anchor window; the other overload then leaves this
  // rectangle as it is.
  if (anchor) m_Anchor = *anchor;
  return StartDlg(&info);
}

bool QlbCurrency::FillCB(CComboBox* box) {
  if (!Crr_EnsureLoaded()) return false;
  box->ResetContent();
  // A sorted box would reorder the codes, and a selection index would then point at the wrong row
  // of the table.
  if (box->GetStyle() & CBS_SORT) {
    Qlb__MsgErr("QlbCurrency", 298, "!Internal Error: SORT style must not be used for currency combo boxes!", nullptr,
                0);
    return false;
  }
  if (!Crr_IsLoaded()) {
    MessageBeep(MB_ICONASTERISK);
    return false;
  }
  for (int i = 0; i < Crr_Count(); ++i) box->AddString(Crr_Rows()[i].Waehrung);
  return true;
}

BOOL QlbCurrency::OnInitDialog() {
  m_Runden.SubclassDlgItem(IDC_RUNDEN, this);
  m_Quelle.SubclassDlgItem(IDC_QUELLE, this);
  m_Ziel.SubclassDlgItem(IDC_ZIEL, this);
  m_QuellParitaet.SubclassDlgItem(IDC_QUELLPARITAET, this);
  m_ZielParitaet.SubclassDlgItem(IDC_ZIELPARITAET, this);
  m_QuellText.SubclassDlgItem(IDC_QUELLTEXT, this);
  m_ZielText.SubclassDlgItem(IDC_ZIELTEXT, this);
  m_Betrag.SubclassDlgItem(IDC_BETRAG, this);
  m_Ergebnis.SubclassDlgItem(IDC_ERGEBNIS, this);
  m_Differenz.SubclassDlgItem(IDC_DIFFERENZ, this);
  QlbDlg::OnInitDialog();
  FillCB(&m_Quelle);
  FillCB(&m_Ziel);

  int source = m_Info.SourcePos;
  int target = m_Info.TargetPos;
  // The selection of a caller's combo box takes precedence over the position passed as a number.
  if (m_Info.Source) source = m_Info.Source->GetCurSel();
  if (m_Info.Target) target = m_Info.Target->GetCurSel();
  int home = homePosition();
  if (source < 0) source = home;
  // Picks a partner from the first two rows that differs from the home currency: home 0 gives 1,
  // home 1 gives 0, home 2 gives 1. With any other source the target stays unselected and gets the
  // focus below.
  if (target < 0 && home >= 0 && source == home) target = (source + 1) % 2;
  m_Quelle.SetCurSel(source);
  m_Ziel.SetCurSel(target);
  m_Betrag.SetValue(m_Info.Amount);
  // Setting a selection or a check mark from code sends no notification, so the handlers are
  // called by hand to fill the dependent fields.
  OnSelChangeSource();
  OnSelChangeTarget();
  m_Runden.SetCheck(BST_CHECKED);
  OnRound();

  // The rectangle is all zero unless a caller supplied an anchor, and the dialog then keeps its
  // default place.
  if (m_Anchor.right > m_Anchor.left && m_Anchor.bottom > m_Anchor.top) PlaceBesideAnchor();

  if (m_Quelle.GetCurSel() < 0) m_Quelle.SetFocus();
  else if (m_Ziel.GetCurSel() < 0) m_Ziel.SetFocus();
  else m_Betrag.SetFocus();
  // FALSE tells Windows that the focus has already been set.
  return FALSE;
}

// The amount field lines up with the anchor, the dialog right beside it and
// kept on the screen.
void QlbCurrency::PlaceBesideAnchor() {
  int screenHeight = GetSystemMetrics(SM_CYFULLSCREEN);
  RECT dialog, amount;
  GetWindowRect(&dialog);
  m_Betrag.GetWindowRect(&amount);
  int height = dialog.bottom - dialog.top;
  int offset = amount.top - dialog.top;
  // With the anchor at 300 and the field 40 below the dialog's top, the dialog goes to 260. If it
  // is 200 high on a screen of 400, it would end at 460 and is moved up to 200. The test against 0
  // comes last, so the top edge stays visible even when the dialog is taller than the screen.
  int top = m_Anchor.top - offset;
  if (top + height > screenHeight) top = screenHeight - height;
  if (top < 0) top = 0;
  Qlb_WinMove(m_hWnd, m_Anchor.right, top, QLB_UNCHANGED, QLB_UNCHANGED, true);
}

BEGIN_MESSAGE_MAP(QlbCurrency, QlbDlg)
  ON_CBN_SELCHANGE(IDC_ZIEL, OnSelChangeTarget)
  ON_CBN_SELCHANGE(IDC_QUELLE, OnSelChangeSource)
  ON_BN_CLICKED(IDC_TAUSCH, OnSwap)
  ON_BN_CLICKED(IDC_RUNDEN, OnRound)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(QlbCurrency, QlbDlg)
  ON_EVENT(QlbCurrency, IDC_BETRAG, QUELBED_EVENT_CHANGE, OnAmountChange, VTS_NONE)
END_EVENTSINK_MAP()

void QlbCurrency::ShowCurrency(CComboBox& box, QuelbEd& parity, QuelbEd& name) {
  // Without a selection both fields are blanked, and Recalc then clears the result as well.
  const QLBCRR_WAEHRUNG* w = atPosition(box.GetCurSel());
  parity.SetWindowText(w ? numberText(w->Waehrungsparitaet, 8) : CString());
  name.SetWindowText(w ? w->Waehrungstext : CString());
  Recalc();
}

void QlbCurrency::OnSelChangeSource() { ShowCurrency(m_Quelle, m_QuellParitaet, m_QuellText); }

void QlbCurrency::OnSelChangeTarget() { ShowCurrency(m_Ziel, m_ZielParitaet, m_ZielText); }

void QlbCurrency::OnSwap() {
  int source = m_Quelle.GetCurSel();
  int target = m_Ziel.GetCurSel();
  m_Quelle.SetCurSel(target);
  m_Ziel.SetCurSel(source);
  CString result;
  // Read before the handlers below recalculate and overwrite the field; the old result becomes the
  // new amount.
  m_Ergebnis.GetWindowText(result);
  m_Betrag.SetValue(Qlb_FloatFromStr(result, 2));
  OnSelChangeSource();
  OnSelChangeTarget();
}

void QlbCurrency::OnRound() {
  m_Differenz.EnableWindow(m_Runden.GetCheck() == BST_CHECKED);
  Recalc();
}

void QlbCurrency::OnAmountChange() { Recalc(); }

void QlbCurrency::Recalc() {
  if (!Crr_IsLoaded()) {
    MessageBeep(MB_ICONASTERISK);
    return;
  }
  const QLBCRR_WAEHRUNG* from = atPosition(m_Quelle.GetCurSel());
  const QLBCRR_WAEHRUNG* to = atPosition(m_Ziel.GetCurSel());
  // Without both currencies there is nothing to convert.
  if (!from || !to) {
    m_Ergebnis.SetWindowText("");
    m_Differenz.SetWindowText("");
    return;
  }
  bool round = m_Runden.GetCheck() == BST_CHECKED;
  // Starts at 0 because the core leaves it unwritten when it returns early, as for equal parities.
  double difference = 0;
  double result = Qlb_CrrCalc(m_Betrag.GetValue(), from->Basis != 0, from->Waehrungsparitaet,
                              to->Basis != 0, to->Waehrungsparitaet, difference, round);
  // The difference is rounded minus exact: 10.01 from the base currency at parity 1.95583 is
  // 19.5778583, which at two money decimals shows 19.58 and 0.002142.
  if (round) {
    m_Ergebnis.SetWindowText(numberText(result, Qlb_SysInfo(-2)->moneyDecimals));
    m_Differenz.SetWindowText(numberText(difference, 6));
  } else {
    m_Ergebnis.SetWindowText(numberText(result, 6));
    m_Differenz.SetWindowText("0");
  }
}

int Quelb60_Invoke() {
  // Run without StartDlg, the dialog keeps the positions of -1 and opens with the home currency as
  // source, if one is marked.
  QlbCurrency dialog(nullptr);
  dialog.DoModal();
  return 0;
}
