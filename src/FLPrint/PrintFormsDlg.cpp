/*
 * Lets the user choose the documents, the device and the kind of a form print. The dialog works
 * directly on the job's entry, its engine part and the shared preferences, so many handlers change
 * them at once and not first on OK. FillRange proposes the first and last matching number, and
 * SearchNumber lets the user pick one. The state functions keep the controls in step with the
 * device and with originals or copies.
 */
#include "PrintFormsDlg.h"

#include <string>

#include "AppGetConnect.h"
#include "FLSel.h"
#include "Lfn.h"
#include "Messages.h"
#include "QlbDBRecSet.h"
#include "QlbDate.h"
#include "QlbSrch.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "StaticHiLo.h"

namespace {

constexpr int kModuleId = 12;
// The highest number of copies OnOK accepts; the lowest is 1.
constexpr long kMostCopies = 32767;

// The first and the last document of the dialog's choice.
class VonBisSet : public QlbDBRecSet {
 public:
  // The column is bracketed so that a name with blanks or a reserved word can stand in the
  // statement.
  VonBisSet(const char* column, CDatabase* db) : QlbDBRecSet(db), column_(std::string("[") + column + "]") {
    m_nFields = 1;
  }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, column_.c_str(), number);
  }
  long number = 0;

 private:
  std::string column_;
};

}  // namespace

BEGIN_MESSAGE_MAP(PrintFormsDlg, QlbDlg)
  ON_BN_CLICKED(IDC_SETUP, OnSetup)
  ON_BN_CLICKED(IDC_NO_RESTRICTION, OnNoRestriction)
  ON_BN_CLICKED(IDC_EURO, OnEuro)
  ON_BN_CLICKED(IDC_ORIGINALS, OnOriginals)
  ON_BN_CLICKED(IDC_COPIES_KIND, OnCopiesKind)
  ON_CBN_SELCHANGE(IDC_DEVICE, OnDevice)
  ON_BN_CLICKED(IDC_VON_SEARCH, OnSearchVon)
  ON_BN_CLICKED(IDC_BIS_SEARCH, OnSearchBis)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(PrintFormsDlg, QlbDlg)
  ON_EVENT(PrintFormsDlg, IDC_VON, QUELBED_EVENT_CHANGE, OnVonChange, VTS_NONE)
  ON_EVENT(PrintFormsDlg, IDC_YEAR, QUELBED_EVENT_CHANGE, OnYearChange, VTS_NONE)
  ON_EVENT(PrintFormsDlg, IDC_BIS, QUELBED_EVENT_CHANGE, OnBisChange, VTS_NONE)
  ON_EVENT(PrintFormsDlg, IDC_COPIES, QUELBED_EVENT_CHANGE, OnCopiesChange, VTS_NONE)
END_EVENTSINK_MAP()

PrintFormsDlg::PrintFormsDlg(CWnd* parent, JoinInfo& entry, LL& engine)
    : QlbDlg(IDD_PRINT_FORMS, parent, kModuleId, kModuleId, &JoinInfo::prefs.printDialog, true),
      filter_(entry),
      entry_(entry),
      engine_(engine),
      hasPrinted_(entry.printedColumn[0] != '\0'),
      originals_(&entry.originals),
      prefs_(&JoinInfo::prefs) {
  // A preference for the device wins over the entry's own. Without a printed column there are no
  // originals; otherwise the printer starts with originals, the preview with copies, and the file
  // with the last choice.
  if (!prefs_->device) prefs_->device = entry.device;
  if (!hasPrinted_) *originals_ = false;
  else if (prefs_->device == QLB_FLP_DEVICE_PRINTER) *originals_ = true;
  else if (prefs_->device == QLB_FLP_DEVICE_PREVIEW) *originals_ = false;
  else *originals_ = prefs_->originals;
}

// Loads the controls from the entry and preferences, or writes them back. The numbers pass through
// local ints, so that the entry changes in the saving branch alone.
void PrintFormsDlg::DoDataExchange(CDataExchange* dx) {
  QlbDlg::DoDataExchange(dx);
  int from = entry_.numberFrom, to = entry_.numberTo, year = entry_.year, copies = prefs_->copies;
  DDX_Text(dx, IDC_VON, from);
  DDX_Text(dx, IDC_BIS, to);
  DDX_Text(dx, IDC_YEAR, year);
  DDX_Text(dx, IDC_COPIES, copies);
  if (dx->m_bSaveAndValidate) {
    entry_.numberFrom = from;
    entry_.numberTo = to;
    entry_.year = year;
    prefs_->copies = copies;
    FLSelDeviceCBGetSel(device_, prefs_->device);
    engine_.device = entry_.device = prefs_->device;
    *originals_ = IsDlgButtonChecked(IDC_ORIGINALS) == BST_CHECKED;
    // A disabled button shows a forced state, not a choice, so it must not overwrite the
    // preference.
    if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_ORIGINALS))) prefs_->originals = *originals_;
    prefs_->year = static_cast<int16_t>(entry_.year);
    prefs_->noRestriction = noRestriction_.GetCheck() == BST_CHECKED;
    // The typed year is kept in the preferences first; the entry then gets 0, which the filter
    // reads as any year.
    if (prefs_->noRestriction) entry_.year = 0;
    if (entry_.CalcInfoDefined()) prefs_->euro = euro_.GetCheck() == BST_CHECKED;
    return;
  }
  // Index 0 is the preview, 1 the printer and 2 the file, in the order in which OnInitDialog fills
  // the list. Copies can be set for the printer alone.
  IND_DEVICE index = 1;
  FLSelDeviceToInd(prefs_->device, index);
  enable(IDC_COPIES_LABEL, index == 1);
  enable(IDC_COPIES, index == 1);
  device_.SetCurSel(index);
  if (entry_.year == 0) noRestrictionState(prefs_->noRestriction);
  SetDlgItemText(IDC_FILE, Qlb_LfnNameOut(engine_.projectFile, 80));
  if (entry_.CalcInfoDefined()) euro_.SetCheck(prefs_->euro ? BST_CHECKED : BST_UNCHECKED);
}

BOOL PrintFormsDlg::OnInitDialog() {
  // The controls are attached and the device list filled before the base class runs, because
  // loading the dialog's data selects a device and sets the check boxes through them.
  euro_.SubclassDlgItem(IDC_EURO, this);
  noRestriction_.SubclassDlgItem(IDC_NO_RESTRICTION, this);
  device_.SubclassDlgItem(IDC_DEVICE, this);
  von_.SubclassDlgItem(IDC_VON, this);
  bis_.SubclassDlgItem(IDC_BIS, this);
  copies_.SubclassDlgItem(IDC_COPIES, this);
  year_.SubclassDlgItem(IDC_YEAR, this);
  for (const char* name : {"Preview", "Drucker", "Datei"}) device_.AddString(name);
  QlbDlg::OnInitDialog();
  if (!entry_.plural.IsEmpty()) SetWindowText(Qlb_ModMsgSprintf(kMsgPrintFormsTitle, entry_.plural.c_str()));
  if (entry_.yearColumn[0]) {
    // A form with a year column needs a year to start with, or the proposed range would cover all
    // years.
    if (entry_.year <= 0) {
      entry_.year = QlbDate(true).year;
      prefs_->year = static_cast<int16_t>(entry_.year);
    }
    year_.SetLong(entry_.year);
  } else {
    for (int id : {IDC_YEAR_LABEL, IDC_NO_RESTRICTION, IDC_YEAR}) Qlb_CtlHide(m_hWnd, id, true);
  }
  if (!entry_.CalcInfoDefined()) enable(IDC_EURO, false);
  deviceState(deviceIndex(), prefs_->device);
  originalsState(entry_.numberFrom == 0);
  // originalsState may already have filled the range. filled_ saves a second query, also when the
  // first found nothing and left 0.
  if (entry_.numberFrom <= 0 && !filled_) FillRange();
  showRange();
  OnVonChange();
  von_.SetFocus();
  von_.SetSel(0, -1);
  // FALSE keeps the focus set here; TRUE would let Windows move it to the first control.
  return FALSE;
}

void PrintFormsDlg::enable(int id, bool on) { ::EnableWindow(::GetDlgItem(m_hWnd, id), on ? TRUE : FALSE); }

IND_DEVICE PrintFormsDlg::deviceIndex() const { return device_.GetCurSel(); }

void PrintFormsDlg::showRange() {
  von_.SetLong(entry_.numberFrom);
  bis_.SetLong(entry_.numberTo);
}

// The preview offers no choice and shows the copies button. The choice behind originals_ is not
// changed here, but saving the dialog reads it from the button.
void PrintFormsDlg::radioState(IND_DEVICE index) {
  bool choosable = hasPrinted_ && index != 0;
  bool originals = choosable && *originals_;
  CheckRadioButton(IDC_ORIGINALS, IDC_COPIES_KIND, originals ? IDC_ORIGINALS : IDC_COPIES_KIND);
  enable(IDC_ORIGINALS, choosable);
  enable(IDC_COPIES_KIND, choosable);
}

// Preview and file take one document, so Bis is locked and follows Von. Back on the printer, Bis
// shows the entry's upper number again.
void PrintFormsDlg::deviceState(IND_DEVICE index, QLB_FLP_DEVICE device) {
  enable(IDC_COPIES_LABEL, index == 1);
  enable(IDC_COPIES, index == 1);
  radioState(index);
  prefs_->device = device;
  bool printer = device == QLB_FLP_DEVICE_PRINTER;
  for (int id : {IDC_BIS_LABEL, IDC_BIS_SEARCH, IDC_BIS}) enable(id, printer);
  if (printer) bis_.SetLong(entry_.numberTo);
  else bis_.SetLong(von_.GetLong());
}

// The range is proposed again only for originals, since there it depends on what is still
// unprinted; copies keep the numbers they have.
void PrintFormsDlg::originalsState(bool refill) {
  if (!hasPrinted_) *originals_ = false;
  radioState(deviceIndex());
  if (*originals_ && refill) FillRange();
  showRange();
}

void PrintFormsDlg::noRestrictionState(bool on) {
  noRestriction_.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
  prefs_->noRestriction = on;
  if (entry_.yearColumn[0]) {
    enable(IDC_YEAR, !on);
    enable(IDC_YEAR_LABEL, !on);
  }
}

// Numbers above 0 are read in ascending order, so the first row gives Von and the last gives Bis:
// 12, 15 and 19 propose 12 to 19. If none match, both stay 0 and the result is still true, as it
// only says whether the query could be opened.
bool PrintFormsDlg::FillRange() {
  filled_ = true;
  entry_.numberFrom = entry_.numberTo = 0;
  std::string where;
  filter_.Build(where, 0, true, entry_.year, false, true);
  VonBisSet set(entry_.numberColumn, Qlb_AppGetConnect());
  set.m_strFilter = where.c_str();
  set.m_strSort = (std::string("[") + entry_.numberColumn + "]").c_str();
  Qlb_Busy();
  bool opened = set.Open(CRecordset::snapshot, entry_.tables.tableName[0], CRecordset::readOnly) != FALSE;
  if (opened && !set.IsEOF()) {
    // Both ends are set from the first row, so a failing FetchLast leaves a range of one document.
    entry_.numberFrom = entry_.numberTo = set.number;
    if (set.FetchLast()) entry_.numberTo = set.number;
  }
  if (set.IsOpen()) set.Close();
  Qlb_Unbusy();
  return opened;
}

bool PrintFormsDlg::SearchNumber(QuelbEd& edit, int searchId) {
  // The search depends on the year and kind now shown, so the controls are read first.
  if (!DlgToData()) return false;
  long lower = 0, upper = 0;
  bool bounded = false;
  if (*originals_) {
    FillRange();
    // The first unprinted document is one of those found.
    lower = entry_.numberFrom - 1;
    upper = entry_.numberTo;
    bounded = true;
    // The entry's range has just been replaced, so both fields must show it, even if the search is
    // then cancelled.
    showRange();
  }
  std::string where;
  filter_.Build(where, lower, true, entry_.year, false, true);
  if (bounded) PfrmFilter::Add(where, true, false, entry_.numberColumn, " <= ", nullptr, upper, false);
  QLB_SRCH_RESULT result{};
  result.field[0].column = entry_.numberColumn;
  if (entry_.yearColumn[0]) result.field[1].column = entry_.yearColumn;
  if (!Qlb_Search(kModuleId, searchId, entry_.tables.tableName[0], where.c_str(), nullptr, nullptr, &result, nullptr))
    return false;
  edit.SetLong(result.field[0].value);
  return true;
}

void PrintFormsDlg::OnOK() {
  if (!DlgToData()) return;
  // An upper number of 0 stands for a single document: 12 and 0 become 12 to 12.
  if (entry_.numberTo == 0) entry_.numberTo = entry_.numberFrom;
  if (entry_.numberFrom < 0 || entry_.numberTo < 0) {
    // Going on would print, and with originals mark, every document up to Bis.
    Qlb_ModMsg(kMsgRangeWrong);
    return;
  }
  if (entry_.numberTo < entry_.numberFrom) {
    Qlb_ModMsg(kMsgRangeWrong);
  } else if (prefs_->copies < 1 || prefs_->copies > kMostCopies) {
    // Copies outside 1 to 32767 keep the dialog open.
    Qlb_ModMsg(kMsgCopiesWrong, static_cast<int32_t>(kMostCopies));
    return;
  }
  engine_.copies = prefs_->copies;
  QlbDlg::OnOK();
}

void PrintFormsDlg::OnSetup() {
  // For the time of the setup the dialog is the engine's parent window; the former one is put back
  // whether or not the setup succeeds.
  HWND parent = engine_.parentWindow;
  engine_.parentWindow = m_hWnd;
  prefs_->copies = static_cast<int32_t>(copies_.GetLong());
  if (engine_.PrinterSetup()) {
    copies_.SetLong(prefs_->copies);
    // PfrmJob::Prepare asks for this and starts the print anew, even if the device is the same.
    printerSetUp_ = true;
  }
  engine_.parentWindow = parent;
}

void PrintFormsDlg::OnNoRestriction() { noRestrictionState(noRestriction_.GetCheck() == BST_CHECKED); }

void PrintFormsDlg::OnEuro() { prefs_->euro = euro_.GetCheck() == BST_CHECKED; }

void PrintFormsDlg::OnOriginals() {
  *originals_ = true;
  prefs_->originals = true;
  originalsState(true);
}

void PrintFormsDlg::OnCopiesKind() {
  *originals_ = false;
  prefs_->originals = false;
  originalsState(true);
}

void PrintFormsDlg::OnDevice() {
  QLB_FLP_DEVICE device = prefs_->device;
  // The choice goes to the preferences through deviceState. The engine keeps its old device until
  // the dialog is saved, which lets Prepare see the change.
  FLSelDeviceFromInd(device, deviceIndex());
  deviceState(deviceIndex(), device);
}

void PrintFormsDlg::OnSearchVon() {
  // A newly picked Von starts as a range of one document.
  if (SearchNumber(von_, entry_.searchId)) bis_.SetLong(von_.GetLong());
}

void PrintFormsDlg::OnSearchBis() {
  // Bis may not lie below Von: with Von 20, picking 15 beeps and shows 20.
  if (SearchNumber(bis_, entry_.searchId) && bis_.GetLong() < von_.GetLong()) {
    MessageBeep(MB_ICONASTERISK);
    bis_.SetLong(von_.GetLong());
  }
}

void PrintFormsDlg::OnVonChange() {
  prefs_->numberFrom = static_cast<int32_t>(von_.GetLong());
  if (prefs_->device != QLB_FLP_DEVICE_PRINTER) bis_.SetLong(von_.GetLong());
}

void PrintFormsDlg::OnYearChange() { prefs_->year = static_cast<int16_t>(year_.GetLong()); }

void PrintFormsDlg::OnBisChange() { prefs_->numberTo = static_cast<int32_t>(bis_.GetLong()); }

void PrintFormsDlg::OnCopiesChange() {
  prefs_->copies = static_cast<int32_t>(copies_.GetLong());
  engine_.copies = prefs_->copies;
}
