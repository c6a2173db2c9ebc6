#pragma once
// Dialogs made from templates: the dialog window class, its controls, the
// default button, and the modal run of a dialog.
#include "DialogTemplate.h"
#include "Window.h"

namespace kiv {

// Makes the dialog window of a template and its controls, and sends
// WM_INITDIALOG. `hook` runs when the dialog window exists, before any of its
// controls and before WM_INITDIALOG (the class library attaches there). The
// dialog stays hidden unless the template's style makes it visible; null when
// creation failed.
HWND createDialog(const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param,
                  CreationHook hook = nullptr, void* hookParam = nullptr);

// Shows a created dialog and runs the modal loop until EndDialog (or until
// the dialog is destroyed); the owner is disabled meanwhile. The dialog is
// destroyed before this returns, also when the loop is left by an exception.
INT_PTR runModal(HWND dialog);

// The default push button of a dialog, 0 when it has none.
int defaultButtonId(HWND dialog);

}  // namespace kiv
