// The four selection modules and their runs: the entry table, the run
// start and loop, and the chain that hands the chosen entry to the print or
// designer worker through the host.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "FLSel.h"
#include "JoinSelDlg.h"
#include "Messages.h"
#include "PSel.h"
#include "QlbWindowHelpers.h"
#include "QuelbRtl.h"
#include "SelectionState.h"
#include "StaticHiLo.h"
#include "Utf8.h"
#include "Window.h"

namespace {

// The entry table points into this array, which lives as long as the process. What a run leaves
// here (row, item data, last file) is therefore found by the next run and by the partner module.
SelectionState states[4] = {};

struct StatesAtLoad {
  StatesAtLoad() {
    // Minus one marks a state that no run has used yet. FLSelRun takes over a partner's values
    // only from a row of 0 or more.
    for (int i = 0; i < 4; ++i) states[i].dialogInfo.user = -1;
  }
} statesAtLoad;

// Keys 10 and 12 are partners over Fjoins.ini, 9 and 11 over Ljoins.ini; partners share the dialog
// and the join file but not the state. The last row has key 0 and a null state, and FLSelEntryOf
// returns it for an unknown key, so callers must test the state before they use it.
const FLSelEntry entries[] = {
    {10, 12, 30122, kMsgFormDesigner, "Fjoins.ini", JOBTYPE_FORM, &states[0]},
    {9, 11, 30123, kMsgListDesigner, "Ljoins.ini", JOBTYPE_LIST, &states[1]},
    {12, 10, 30122, 0, "Fjoins.ini", JOBTYPE_FORM, &states[2]},
    {11, 9, 30123, 0, "Ljoins.ini", JOBTYPE_LIST, &states[3]},
    {0, 0, 0, 0, "", 0, nullptr},
};

bool dummyClassRegistered = false;

// Hands on only the choice itself. Title, data folder, dialog pointer and active count belong to
// one module and must not cross over.
void copyRun(SelectionState& to, const SelectionState& from) {
  to.dialogInfo.user = from.dialogInfo.user;
  to.itemData = from.itemData;
  std::memcpy(to.lastFile, from.lastFile, sizeof to.lastFile);
}

}  // namespace

const FLSelEntry& FLSelEntryOf(int key) {
  for (const FLSelEntry& e : entries)
    if (e.key == key) return e;
  FLSelInternalError("FLSel\\Invoke", 180, "#Interner Fehler: unbekannter Auswahlschlüssel.");
  return entries[4];
}

// One run per module at a time: activeCount is set here and taken back at the end of FLSelRun. A
// designer run is only posted, so true then means that the hidden window exists, not that the run
// succeeded; a print run is finished on return and gives its real result.
bool FLSelStart(int key, JoinInfo* entry, bool dialogMode) {
  const FLSelEntry& row = FLSelEntryOf(key);
  SelectionState* state = row.state;
  bool result = false;
  if (state && state->activeCount == 0) {
    state->activeCount = 1;
    if (row.designer()) {
      std::string title = std::string(Qlb_AppVerInfo()->productName) + " - " + Qlb_ModMsgGet(row.titleMessage);
      kiv::copyBounded(state->title, sizeof state->title, title);
      // The message carries the key in the low 16 bits and the dialog mode in bit 16, so key 9
      // with dialog is 65545. The entry goes as a bare pointer and must still exist when the
      // message is handled.
      HWND hidden = FLSelCreateDummyWindow("", &dummyClassRegistered, "FLSDummyWin", FLSelRun);
      if (hidden)
        ::PostMessage(hidden, WM_USER, static_cast<WPARAM>(key | (dialogMode ? 1 << 16 : 0)),
                      reinterpret_cast<LPARAM>(entry));
      else
        state->activeCount = 0;  // no run will end it
      result = hidden != nullptr;
    } else {
      result = FLSelRun(nullptr, WM_USER, static_cast<WPARAM>(key | (dialogMode ? 1 << 16 : 0)),
                        reinterpret_cast<LPARAM>(entry)) != 0;
    }
  } else if (state) {
    // The module is already running: bring its window to the front, else activate its open dialog,
    // else beep.
    bool shown = row.designer() && FLSelToForeGround(state->title);
    if (!shown) {
      if (state->dialog && state->dialog->GetSafeHwnd()) Qlb_WinSetActive(state->dialog->GetSafeHwnd());
      else ::MessageBeep(MB_ICONASTERISK);
    }
  }
  FLSelSetDirectParent(nullptr);
  return result;
}

// Serves both as window procedure of the hidden window and as a plain function called with a null
// window.
LRESULT FLSelRun(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_USER) return ::DefWindowProc(window, message, wParam, lParam);
  int key = static_cast<int>(wParam & 0xFFFF);
  bool dialogMode = (wParam >> 16) != 0;
  const FLSelEntry& row = FLSelEntryOf(key);
  if (!row.state) return 0;
  SelectionState& state = *row.state;
  SelectionState& partner = *FLSelEntryOf(row.partnerKey).state;
  bool designer = row.designer();
  HWND mainWindow = kiv::getMainWindow();
  bool result = false;
  {
    JoinSelDlg dialog(row.dialogId, key, row.joinFile, &state, designer);
    state.dialogMode = dialogMode;
    state.key = key;
    // The partner's last choice wins over this module's own. The next line turns the -1 of a first
    // run into row 0.
    if (partner.dialogInfo.user >= 0) copyRun(state, partner);
    state.dialogInfo.user = std::max(0, static_cast<int>(state.dialogInfo.user));
    // A file remembered under another data folder is dropped.
    if (std::strcmp(state.dataFolder, Qlb_AppDataPath()) != 0) {
      kiv::copyBounded(state.dataFolder, sizeof state.dataFolder, Qlb_AppDataPath());
      state.lastFile[0] = '\0';
    }
    JoinInfo* given = reinterpret_cast<JoinInfo*>(lParam);
    JoinInfo* e = given ? given : &dialog.entry;
    e->projectType = row.projectType;
    for (;;) {
      if (state.dialogMode) {
        // The dialog edits its own entry, so the caller's is copied in before and copied back only
        // after IDOK.
        if (e != &dialog.entry) dialog.entry = *e;
        if (dialog.DoModal() != IDOK) break;
        if (e != &dialog.entry) *e = dialog.entry;
      }
      state.dialog = nullptr;
      bool askAgain = false;
      result = FLSelChain(e, &state, designer, &askAgain);
      // A failed chain ends the run. A good one repeats if the chain asked for the dialog, or in
      // dialog mode while the main window still exists.
      if (!result || !(askAgain || (state.dialogMode && ::IsWindow(mainWindow)))) break;
    }
    state.activeCount -= 1;
    copyRun(partner, state);
  }
  // The hidden window of a designer run has done its part.
  if (window) ::DestroyWindow(window);
  return result ? 1 : 0;
}

bool FLSelChain(JoinInfo* entry, SelectionState* state, bool designer, bool* askAgain) {
  SelectionState& partner = *FLSelEntryOf(FLSelEntryOf(state->key).partnerKey).state;
  // After a switch the entry's file replaces the remembered one, even when empty. Otherwise each
  // fills the other's gap, and a name starting with a star counts as a gap.
  if (entry->switched) {
    kiv::copyBounded(state->lastFile, sizeof state->lastFile, entry->file);
  } else {
    if (!state->lastFile[0] || state->lastFile[0] == '*')
      kiv::copyBounded(state->lastFile, sizeof state->lastFile, entry->file[0] ? entry->file : partner.lastFile);
    if (!entry->file[0] || entry->file[0] == '*') kiv::copyBounded(entry->file, sizeof entry->file, state->lastFile);
  }
  entry->switched = false;
  if ((!entry->file[0] && !designer) || (entry->requestedGroup != 0 && !state->dialogMode)) {
    if (entry->requestedGroup == 0) {
      FLSelInternalError("FLSel\\Invoke", 215, "#Interner Fehler: keine Gruppe angefordert.");
      return false;
    }
    // A list without an id cannot be run directly, so dialog mode is turned on and the loop in
    // FLSelRun shows the dialog next.
    if (entry->IsJobList() && entry->joinId == 0) {
      state->dialogMode = true;
      *askAgain = true;
      return true;
    }
    bool force = (Qlb_KeyState() & 3) != 0 || entry->requestedGroup != FLSEL_NO_GROUP;
    if (!FLSelChooseFile(entry->projectType, &entry->file, entry->joinId, entry->layoutExt, force)) return false;
  }
  // Key 9 loads module 1009. Success needs both the load and a module result of 1.
  bool started = Qlb_AppModLoad(1000 + state->key, reinterpret_cast<intptr_t>(entry),
                                reinterpret_cast<intptr_t>(state->title), false);
  return started && Qlb_AppModResult() == 1;
}

extern "C" {
// The exports start without an entry and in dialog mode, and return 0 whatever FLSelStart reports.
KIV_EXPORT int Quelb_LGSel_Invoke() {
  FLSelStart(9, nullptr, true);
  return 0;
}
KIV_EXPORT int Quelb_FGSel_Invoke() {
  FLSelStart(10, nullptr, true);
  return 0;
}
KIV_EXPORT int Quelb_PlstSel_Invoke() {
  FLSelStart(11, nullptr, true);
  return 0;
}
KIV_EXPORT int Quelb_PfrmSel_Invoke() {
  FLSelStart(12, nullptr, true);
  return 0;
}
}
