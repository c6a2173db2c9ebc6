/*
 * Builds dialog windows from templates and runs them modally. createDialog makes the window
 * hidden, attaches its DialogData through the creation hook, adds the controls and then sends
 * WM_INITDIALOG; runModal shows the dialog and pumps messages until its ended flag is set or the
 * window is gone. EndDialog only records the flag and the result, so leaving the loop and
 * destroying the window stay with runModal. DefDlgProc offers a message to the dialog procedure
 * first and supplies defaults for what that declines.
 */
#include "DialogManager.h"

#include "MessageQueue.h"
#include "ResourceChain.h"
#include "StandardControls.h"

namespace kiv {

namespace {

constexpr const char* kDialogClass = "#32770";

struct DialogData : ControlData {
  DLGPROC proc = nullptr;
  int defaultId = 0;
  HWND focusBefore = nullptr;  // where the focus goes back when a modal run ends
};

DialogData* dialogData(HWND hwnd) { return controlData<DialogData>(hwnd); }

// Converts corners, not sizes: {10, 30, 40, 10} goes in as (10, 30) and (50, 40), and callers take
// width and height from the difference.
RECT pixels(const DialogUnits& u) { return dialogPixels(u.x, u.y, u.x + u.cx, u.y + u.cy); }

void setDefaultId(HWND dialog, int id) {
  DialogData* d = dialogData(dialog);
  if (!d) return;
  // Only push buttons are restyled, because BM_SETSTYLE would turn a check box with this id into a
  // push button.
  if (HWND old = GetDlgItem(dialog, d->defaultId); old && isPushButton(old))
    SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  d->defaultId = id;
  if (HWND now = GetDlgItem(dialog, id); now && isPushButton(now)) SendMessage(now, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

HWND firstTabStop(HWND dialog) {
  for (HWND child : window(dialog)->children)
    if ((child->style & WS_TABSTOP) && child->visible() && child->enabled()) return child;
  return nullptr;
}

}  // namespace

HWND createDialog(const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param, CreationHook hook,
                  void* hookParam) {
  RECT r = pixels(dialog.rect);
  int width = r.right - r.left, height = r.bottom - r.top;
  // Centres only when both coordinates are 0: on a 1920 x 1080 screen a dialog of 400 x 200 pixels
  // lands at (760, 440).
  if (dialog.rect.x == 0 && dialog.rect.y == 0 && !(dialog.style & WS_CHILD)) {
    r.left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    r.top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  // The hook's parameter lives on this frame: the hook runs inside CreateWindowEx below.
  std::pair<CreationHook, void*> setup{hook, hookParam};
  setCreationHook(
      [](HWND hwnd, void* p) {
        auto* s = static_cast<std::pair<CreationHook, void*>*>(p);
        // The data must exist before the caller's hook runs. Its proc is still null, so DefDlgProc
        // uses its defaults for messages sent during creation.
        hwnd->data = std::make_unique<DialogData>();
        if (s->first) s->first(hwnd, s->second);
      },
      &setup);
  HWND hwnd = CreateWindowEx(0, kDialogClass, dialog.caption.c_str(), dialog.style & ~WS_VISIBLE, r.left, r.top,
                             width, height, owner, nullptr, nullptr, nullptr);
  if (!hwnd) return nullptr;
  hwnd->resourceId = dialog.id;
  dialogData(hwnd)->proc = proc;
  dialogData(hwnd)->focusBefore = GetFocus();
  for (const ControlTemplate& c : dialog.controls) {
    RECT cr = pixels(c.rect);
    HWND control = CreateWindowEx(0, c.className.c_str(), c.text.c_str(), c.style | WS_CHILD, cr.left, cr.top,
                                  cr.right - cr.left, cr.bottom - cr.top, hwnd,
                                  reinterpret_cast<HMENU>(static_cast<intptr_t>(c.id)), nullptr,
                                  const_cast<char*>(c.data.c_str()));
    // Creating a control runs window procedures, which may have destroyed the dialog; its data
    // must not be touched after that.
    if (!IsWindow(hwnd)) return nullptr;
    if (control && sameClass(control, "Button") && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
      dialogData(hwnd)->defaultId = c.id;
  }
  HWND focus = firstTabStop(hwnd);
  if (SendMessage(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), param) && IsWindow(focus)) SetFocus(focus);
  if (!IsWindow(hwnd)) return nullptr;
  if (dialog.style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

INT_PTR runModal(HWND dialog) {
  if (!IsWindow(dialog)) return -1;
  HWND owner = GetWindow(dialog, GW_OWNER);
  // An owner that was already disabled, for example by an outer modal dialog, must stay disabled
  // when this one ends.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  struct Cleanup {
    HWND dialog, owner, focusBefore;
    bool reenable;
    // The focus goes back last, when the owner takes input again and the dialog is gone. Nothing
    // may escape here, since an exception leaving a destructor ends the program.
    ~Cleanup() {
      // Also on the way out of an exception: the dialog must not outlive
      // its loop, and its owner must take input again.
      try {
        if (reenable && IsWindow(owner)) EnableWindow(owner, TRUE);
        if (IsWindow(dialog)) DestroyWindow(dialog);
        if (IsWindow(focusBefore) && IsWindowEnabled(focusBefore)) SetFocus(focusBefore);
      } catch (...) {
      }
    }
  } cleanup{dialog, owner, dialogData(dialog) ? dialogData(dialog)->focusBefore : nullptr, ownerWasEnabled};
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  // A dialog that was ended during WM_INITDIALOG is never shown, and the loop below returns at
  // once.
  if (!dialog->ended) ShowWindow(dialog, SW_SHOW);
  runModalLoop([dialog] { return !IsWindow(dialog) || dialog->ended; });
  // Read now, because the result lives in the window that cleanup destroys on return.
  INT_PTR result = IsWindow(dialog) ? dialog->endResult : -1;
  if (IsWindow(dialog)) ShowWindow(dialog, SW_HIDE);
  return result;
}

int defaultButtonId(HWND dialog) {
  DialogData* d = dialogData(dialog);
  return d ? d->defaultId : 0;
}

}  // namespace kiv

HWND CreateDialogParam(HINSTANCE, int templateId, HWND owner, DLGPROC proc, LPARAM param) {
  const kiv::DialogTemplate* t = kiv::findDialogTemplate(templateId);
  if (!t) return nullptr;
  HWND hwnd = kiv::createDialog(*t, owner, proc, param);
  if (hwnd) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

INT_PTR DialogBoxParam(HINSTANCE, int templateId, HWND owner, DLGPROC proc, LPARAM param) {
  const kiv::DialogTemplate* t = kiv::findDialogTemplate(templateId);
  if (!t) return -1;
  HWND hwnd = kiv::createDialog(*t, owner, proc, param);
  return hwnd ? kiv::runModal(hwnd) : -1;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  WindowObject* w = kiv::window(dialog);
  if (!w) return FALSE;
  // The window stays valid, so the calling handler can finish its work; the modal loop sees the
  // flag at its next check. A second call replaces the result.
  w->ended = true;
  w->endResult = result;
  return TRUE;
}

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  kiv::DialogData* d = kiv::dialogData(dialog);
  if (d && d->proc) {
    INT_PTR handled = d->proc(dialog, message, wParam, lParam);
    // A nonzero return only means "handled"; the real answer is read from DWLP_MSGRESULT, except
    // for WM_INITDIALOG, whose return value is itself the answer.
    if (handled) return message == WM_INITDIALOG ? handled : GetWindowLongPtr(dialog, DWLP_MSGRESULT);
  }
  switch (message) {
    case DM_GETDEFID:
      return d && d->defaultId ? MAKELONG(d->defaultId, DC_HASDEFID) : 0;
    case DM_SETDEFID:
      kiv::setDefaultId(dialog, static_cast<int>(wParam));
      return TRUE;
    // Closing becomes a Cancel command and destroys nothing here. A disabled Cancel button blocks
    // it; without such a button the command is still sent, with a null control.
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      if (!cancel || IsWindowEnabled(cancel))
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_NEXTDLGCTL: {
      // With lParam set, wParam is the control itself; otherwise it is a direction, 0 for the next
      // tab stop and nonzero for the previous one.
      HWND target = lParam ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(dialog, GetFocus(), wParam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_INITDIALOG:
      return TRUE;
    default:
      return DefWindowProc(dialog, message, wParam, lParam);
  }
}
