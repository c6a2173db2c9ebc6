/*
 * Lists the enabled entries of a join file and runs the one the user picks. Opening the dialog
 * fills the list, and each change of selection offers a file or a file pattern for the line. The
 * run buttons take over the device and file, load the selected entry, settle on a layout file and
 * then call FLSelChain, or FLSelStart for the partner module; none of them closes the dialog. Row,
 * item data and last file are kept in the selection state, so a later dialog can open on the same
 * line.
 */
#include "JoinSelDlg.h"

#include <cctype>
#include <cstring>

#include "FLSel.h"
#include "Messages.h"
#include "PSel.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "StaticHiLo.h"
#include "Utf8.h"
#include "Wildcard.h"

namespace {

enum : int {
  IDC_NEW = 3,
  IDC_PRINT = 4,
  IDC_BROWSE = 5,
  IDC_EDIT = 6,
  IDC_DEVICE = 81,
  IDC_LIST = 1000,
  IDC_FILE = 1003,
};

// A form line carries the first four characters of its section, packed.
int32_t packed(const std::string& section) {
  // Shorter names are padded with zeros. Names that agree in their first four characters get the
  // same value, which is why lineAt compares the title too.
  char bytes[4] = {};
  std::memcpy(bytes, section.data(), std::min<size_t>(4, section.size()));
  int32_t value;
  std::memcpy(&value, bytes, 4);
  return value;
}

}  // namespace

BEGIN_MESSAGE_MAP(JoinSelDlg, QlbDlg)
  ON_LBN_DBLCLK(IDC_LIST, OnRun)
  ON_BN_CLICKED(IDC_EDIT, OnRun)
  ON_BN_CLICKED(IDC_NEW, OnNew)
  ON_BN_CLICKED(IDC_PRINT, OnPrintViaPartner)
  ON_BN_CLICKED(IDC_BROWSE, OnBrowse)
  ON_LBN_SELCHANGE(IDC_LIST, OnListSelChange)
  ON_CBN_SELCHANGE(IDC_DEVICE, OnDeviceSelChange)
  ON_MESSAGE(WM_ACTIVATE, OnActivateMessage)
END_MESSAGE_MAP()

JoinSelDlg::JoinSelDlg(UINT dialogId, int key, const char* joinFile, SelectionState* state, bool designer)
    : QlbDlg(dialogId, nullptr, static_cast<UINT>(key), key, &state->dialogInfo, true),
      entry(joinFile),
      state_(state),
      designer_(designer),
      partnerKey_(dialogId == 30123 ? 11 : 12) {}

// The state outlives the dialog, and FLSelStart looks at this pointer when the module is started
// again.
JoinSelDlg::~JoinSelDlg() { state_->dialog = nullptr; }

BOOL JoinSelDlg::OnInitDialog() {
  state_->dialog = this;
  if (!entry.file[0]) kiv::copyBounded(entry.file, sizeof entry.file, state_->lastFile);
  list_.SubclassDlgItem(IDC_LIST, this);
  device_.SubclassDlgItem(IDC_DEVICE, this);
  QlbDlg::OnInitDialog();
  SetDlgItemText(IDC_FILE, entry.file);
  // Must be set before fill, whose closing call of OnListSelChange offers this file again for the
  // remembered line.
  kiv::copyBounded(lastFile_, sizeof lastFile_, entry.file);
  if (designer_) {
    Qlb_CtlHide(m_hWnd, IDOK, true);
    for (int id : {IDC_EDIT, IDC_NEW, IDC_PRINT}) Qlb_CtlHide(m_hWnd, id, false);
    // With the OK button hidden, Enter has to go to the edit button, which also leads to OnRun.
    SendMessage(DM_SETDEFID, IDC_EDIT);
    long message = entry.IsJobList() ? kMsgListDesigner : entry.IsJobForm() ? kMsgFormDesigner : kMsgDesigner;
    CString caption;
    GetWindowText(caption);
    SetWindowText((std::string(Qlb_ModMsgGet(message)) + " - " + caption.str()).c_str());
  }
  for (const char* name : {"Preview", "Drucker", "Datei"}) device_.AddString(name);
  // A device set in the entry wins over the one remembered for the process, and the printer is
  // used if neither is set.
  if (entry.device) JoinInfo::prefs.device = entry.device;
  if (!JoinInfo::prefs.device) JoinInfo::prefs.device = QLB_FLP_DEVICE_PRINTER;
  FLSelDeviceCBSetSel(device_, JoinInfo::prefs.device);
  fill();
  return TRUE;
}

void JoinSelDlg::fill() {
  lines_.clear();
  // Reading the sections overwrites id and kind of the entry, so both are saved here and put back
  // after the loop.
  int32_t joinId = entry.joinId;
  QLB_FLP_BELEGART kind = entry.kind;
  bool anyGroup = entry.requestedGroup == 0 || entry.requestedGroup == FLSEL_NO_GROUP;
  std::vector<std::string> sections;
  for (int i = 0; entry.GetSectionName(i); ++i) sections.push_back(entry.GetSectionName(i));
  for (const std::string& section : sections) {
    if (strcasecmp(section.c_str(), "Config") == 0) {
      // Letters, kinds and separators from [Config] apply to the sections that come after it in
      // the file.
      entry.GetConfig();
      continue;
    }
    // Shared sections hold values for other sections and are no entries themselves.
    if (section[0] == '*') continue;
    entry.SetSection(section.c_str());
    entry.ReadJoinInfo(true);
    if (!entry.enabled || (!anyGroup && entry.group != entry.requestedGroup)) continue;
    // Negative list ids move down by two, so -1 becomes -3 and no id collides with LB_ERR, which
    // is -1. applyLine turns them back.
    int32_t item = entry.IsJobForm() ? packed(section) : entry.joinId < 0 ? entry.joinId - 2 : entry.joinId;
    int at = list_.AddString(entry.title);
    if (at < 0) break;
    list_.SetItemData(at, static_cast<DWORD_PTR>(static_cast<uint32_t>(item)));
    lines_.push_back({entry.title.str(), item, section});
  }
  int remembered = state_->dialogInfo.user;
  list_.SetCurSel(remembered);
  int shown = list_.GetCurSel();
  // A row number alone may mean another line once the file or the filter has changed. If the item
  // data differ, they are cleared so that the old file is not offered for the wrong line.
  if (shown < 0 || static_cast<int32_t>(list_.GetItemData(shown)) != state_->itemData) state_->itemData = 0;
  entry.joinId = joinId;
  entry.kind = kind;
  OnListSelChange();
}

// Searches by item data and title together, because the row in the list box need not be the
// position in lines_.
const JoinSelDlg::Line* JoinSelDlg::lineAt(int index) const {
  if (index < 0) return nullptr;
  CString text;
  list_.GetText(index, text);
  auto item = static_cast<int32_t>(list_.GetItemData(index));
  for (const Line& l : lines_)
    if (l.itemData == item && l.title == text.str()) return &l;
  return nullptr;
}

void JoinSelDlg::applyLine(int index) {
  const Line* line = lineAt(index);
  if (!line) return;
  if (entry.IsJobForm()) {
    char first = entry.layoutExt[0] ? entry.layoutExt[0] : '_';
    std::snprintf(entry.layoutExt, sizeof entry.layoutExt, "%c%.8s", first, line->section.c_str());
  } else {
    int32_t item = line->itemData;
    // Undoes the shift made in fill: -3 becomes -1 again, while -1 and -2 mean no entry and give
    // 0.
    entry.joinId = item < -2 ? item + 2 : item >= -2 && item <= -1 ? 0 : item;
  }
}

// The layout files the line offers: "*." and its extension.
void JoinSelDlg::presetFile() {
  char ext[10] = {};
  if (entry.IsJobForm()) {
    std::snprintf(ext, sizeof ext, "%s", entry.layoutExt);
    // The letter from [Config] replaces the placeholder, so "_RE" leads to the pattern "*.FRE" if
    // the letter is F. The leading star tells resolveFile and FLSelChain that no file has been
    // chosen yet.
    if (ext[0] && PSelTables().form[0]) ext[0] = PSelTables().form[0];
  } else if (PSelListExt(&ext, entry.joinId)) {
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  std::snprintf(entry.file, sizeof entry.file, "*.%s", ext);
}

void JoinSelDlg::OnListSelChange() {
  int sel = list_.GetCurSel();
  int32_t item = sel >= 0 ? static_cast<int32_t>(list_.GetItemData(sel)) : 0;
  // Going back to the line last used brings its file back; any other line starts with a pattern.
  if (item == state_->itemData && lastFile_[0]) {
    kiv::copyBounded(entry.file, sizeof entry.file, lastFile_);
  } else {
    applyLine(sel);
    presetFile();
  }
  SetDlgItemText(IDC_FILE, entry.file);
}

bool JoinSelDlg::applySelection() {
  int sel = list_.GetCurSel();
  state_->dialogInfo.user = sel >= 0 ? sel : 0;
  if (sel < 0) return false;
  // applyLine stores the new id before GetInfo is called, so GetInfo cannot notice the change
  // itself. The old values are kept for the comparison below.
  int32_t joinId = entry.joinId;
  QLB_FLP_BELEGART kind = entry.kind;
  applyLine(sel);
  if (entry.IsJobForm()) {
    // A form needs the letter and at least one character of its code.
    if (!entry.layoutExt[0] || !entry.layoutExt[1]) return false;
    entry.kind = PSelKindOfCode(entry.layoutExt);
  } else if (entry.IsJobList()) {
    if (entry.joinId == 0) return false;
    entry.kind = 0;
  } else {
    FLSelInternalError("FLSel\\JoinSelDlg", 139, "#Interner Fehler: unbekannte Projektart.");
    return false;
  }
  bool ok = entry.GetInfo(entry.joinId, entry.kind);
  // Counts as a switch only if an entry was set before, so a first choice keeps its file. After a
  // switch the file is cleared in both places, which makes resolveFile offer the new extension.
  if ((joinId && entry.joinId && joinId != entry.joinId) || (kind && entry.kind && kind != entry.kind)) {
    entry.switched = true;
    entry.file[0] = '\0';
    state_->lastFile[0] = '\0';
  }
  return ok;
}

// The chooser works on the remembered file in the state; the entry, the dialog and the item data
// follow only after it succeeds. Without force it is skipped if the entry names a file that
// exists.
bool JoinSelDlg::resolveFile(bool force) {
  kiv::copyBounded(state_->lastFile, sizeof state_->lastFile, entry.file);
  bool exists = false;
  if (!force) {
    if (!entry.file[0]) {
      std::snprintf(entry.file, sizeof entry.file, "*.%s", entry.layoutExt);
      kiv::copyBounded(state_->lastFile, sizeof state_->lastFile, entry.file);
    } else if (entry.file[0] != '*') {
      exists = Qlb_LfnFileFind(entry.file);
    }
  }
  if ((force || !exists) &&
      !FLSelChooseFile(entry.projectType, &state_->lastFile, entry.joinId, entry.layoutExt, force))
    return false;
  int sel = list_.GetCurSel();
  // Stored together with the file, so that OnListSelChange can tell which line the file belongs
  // to.
  state_->itemData = sel >= 0 ? static_cast<int32_t>(list_.GetItemData(sel)) : 0;
  kiv::copyBounded(entry.file, sizeof entry.file, state_->lastFile);
  kiv::copyBounded(lastFile_, sizeof lastFile_, state_->lastFile);
  SetDlgItemText(IDC_FILE, entry.file);
  Invalidate();
  return true;
}

// Takes a typed file name as well as the device. It has to run before applySelection, which may
// clear the file after a switch.
void JoinSelDlg::takeDevice() {
  QLB_FLP_DEVICE chosen = JoinInfo::prefs.device;
  FLSelDeviceCBGetSel(device_, chosen);
  JoinInfo::prefs.device = entry.device = chosen;
  GetDlgItemText(IDC_FILE, entry.file, sizeof entry.file);
  kiv::copyBounded(state_->lastFile, sizeof state_->lastFile, entry.file);
}

// The base handler is not called here, so confirming runs the entry and the dialog stays open for
// the next choice.
void JoinSelDlg::OnOK() { OnRun(); }

void JoinSelDlg::OnRun() {
  takeDevice();
  if (!applySelection() || !resolveFile(false)) return;
  bool askAgain = false;
  FLSelChain(&entry, state_, designer_, &askAgain);
  // The run may have changed the remembered device, so the box is set again.
  FLSelDeviceCBSetSel(device_, JoinInfo::prefs.device);
}

// The new file lies in the entry's layout folder with its layout extension,
// where the chooser finds it again.
void JoinSelDlg::OnNew() {
  // Neither the file field nor the chooser is used, since the name is built here. The selection
  // must be applied first because it supplies the folder's type and the extension.
  if (!applySelection()) return;
  std::string name = std::string(Qlb_AppDataPath()) + Qlb_ModMsgGet(entry.IsJobForm() ? kMsgFormFolder : kMsgListFolder) +
                     Qlb_ModMsgGet(kMsgNewFileName) + "." + entry.layoutExt;
  kiv::copyBounded(entry.file, sizeof entry.file, name);
  bool askAgain = false;
  FLSelChain(&entry, state_, designer_, &askAgain);
  FLSelDeviceCBSetSel(device_, JoinInfo::prefs.device);
}

void JoinSelDlg::OnPrintViaPartner() {
  takeDevice();
  if (!applySelection() || !resolveFile(false)) return;
  // Runs without a second dialog, on this dialog's own entry. FLSelRun takes over row, item data
  // and last file from this module's state, which the two calls above have just updated.
  FLSelStart(partnerKey_, &entry, false);
  FLSelDeviceCBSetSel(device_, JoinInfo::prefs.device);
}

void JoinSelDlg::OnBrowse() {
  // Forcing opens the chooser even if the present file exists.
  if (applySelection()) resolveFile(true);
}

void JoinSelDlg::OnDeviceSelChange() {
  QLB_FLP_DEVICE chosen = JoinInfo::prefs.device;
  FLSelDeviceCBGetSel(device_, chosen);
  JoinInfo::prefs.device = entry.device = chosen;
}

LRESULT JoinSelDlg::OnActivateMessage(WPARAM wParam, LPARAM lParam) {
  LRESULT result = Default();
  // The low word is zero when the window is being deactivated, and nothing is brought forward
  // then.
  if ((wParam & 0xFFFF) != 0) FLSelToForeGround(nullptr);
  return result;
}
