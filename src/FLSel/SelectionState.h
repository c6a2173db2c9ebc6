#pragma once
// What a selection key keeps between its runs, for the life of Formpick.
#include <cstdint>

#include "QlbDlg.h"

class JoinSelDlg;
class JoinInfo;

struct SelectionState {
  QLBDLG_DLGINFO dialogInfo;  // user: the last selected line, -1 before the first
  int activeCount;
  JoinSelDlg* dialog;  // the open selection dialog, null when none
  char title[120];     // of a designer run
  char lastFile[260];
  char dataFolder[260];  // for which the last file was chosen
  int32_t itemData;      // of the last chosen line
  bool dialogMode;
  int key;
};

// One selection run of the key (the window procedure of a designer run's
// hidden window, called directly for a print run).
LRESULT FLSelRun(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
bool FLSelStart(int key, JoinInfo* entry, bool dialogMode);
bool FLSelChain(JoinInfo* entry, SelectionState* state, bool designer, bool* askAgain);
// The layout-file chooser of forms (4) and lists (2); force always shows the open dialog.
bool FLSelChooseFile(int projectType, char (*file)[260], int32_t joinId, const char* layoutExt, bool force);
void FLSelSetDirectParent(HWND parent);
