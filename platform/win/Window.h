#pragma once
// The window object behind a handle, and the registry of window classes.
// Code above the window model holds handles only; the platform's own code
// (controls, dialogs, the desktop) reads and changes windows through here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WinApi.h"

// What a control class keeps of its own (the lines of a list, a check state).
struct ControlData {
  virtual ~ControlData() = default;
};

struct WindowObject {
  std::string className;
  int id = 0;          // control id of a child window
  int resourceId = 0;  // the template a dialog was made from
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT rect{};         // pixels; relative to the parent's client area for a child
  HWND parent = nullptr;  // the parent of a child, the owner of a top-level window
  std::vector<HWND> children;  // in creation order, which is the tab order
  WNDPROC proc = nullptr;
  LONG_PTR userData = 0;
  LONG_PTR dialogResult = 0;  // DWLP_MSGRESULT of a dialog
  std::unique_ptr<ControlData> data;
  // The picture files a bitmap button shows instead of its text: up, down,
  // focused and disabled (empty where it has none).
  std::vector<std::string> pictures;

  // The class-library object attached to this window, and how to release it
  // when the window goes (set for objects the library made on its own).
  void* object = nullptr;
  void (*releaseObject)(void* object) = nullptr;

  // A dialog's end: EndDialog was called, with this result.
  bool ended = false;
  INT_PTR endResult = 0;

  bool destroying = false;
  bool shownOnce = false;  // a top-level window recorded as opened

  bool isChild() const { return (style & WS_CHILD) != 0; }
  bool isDocumentWindow() const { return (exStyle & WS_EX_MDICHILD) != 0; }
  bool enabled() const { return (style & WS_DISABLED) == 0; }
  bool visible() const { return (style & WS_VISIBLE) != 0; }
};

namespace kiv {

// The live window behind a handle; null for a handle that is not (or no longer) a window.
WindowObject* window(HWND hwnd);

template <class Data>
Data* controlData(HWND hwnd) {
  WindowObject* w = window(hwnd);
  return w ? dynamic_cast<Data*>(w->data.get()) : nullptr;
}

// Window classes by name (case does not matter, as on Windows). A new control
// class (a grid, a tab control) registers its procedure here; creating a
// window of a class nobody registered gives a plain window that keeps its text.
// A class built on a standard one ("Edit", "ListBox", ...) names it as its
// base, and the desktop's input treats its windows as of that class.
void registerWindowClass(std::string_view name, WNDPROC proc, std::string_view base = {});
WNDPROC windowClassProc(std::string_view name);
// The window is of that class, or of a class built on it.
bool sameClass(HWND hwnd, std::string_view name);

// Called with each window right after it exists and before it gets WM_CREATE,
// once: the class library attaches its object there.
using CreationHook = void (*)(HWND hwnd, void* param);
void setCreationHook(CreationHook hook, void* param);

// The application's main window, which the host makes and sets; null
// while there is none (a run without a frame).
void setMainWindow(HWND hwnd);
HWND getMainWindow();

// Every top-level window alive, in the order they were last activated.
const std::vector<HWND>& topLevelWindows();
// The same from the bottom of the screen up: topmost windows above the rest.
std::vector<HWND> stackingOrder();

// A rectangle in dialog units in pixels, by the desktop's dialog base units.
RECT dialogPixels(int left, int top, int right, int bottom);

// The document window with this caption, as the host's window list shows
// it (the newest first); null when none has it.
HWND documentWindowNamed(std::string_view caption);
// Activates a document window as a click in the host's window list does:
// it comes to the front and gets WM_MDIACTIVATE (wParam the document window
// active before it, or null when it was that one; lParam itself), and so
// does the one before it.
void activateDocumentWindow(HWND hwnd);

// The window text through the window's own procedure.
std::string windowText(HWND hwnd);
void setWindowText(HWND hwnd, std::string_view text);

// Cuts a text to fit a buffer of `size` bytes with its terminator, never
// inside a UTF-8 sequence; returns the bytes copied.
int copyText(std::string_view text, char* buffer, int size);

// Children in tab order, descending into child windows that hold controls.
std::vector<HWND> descendants(HWND parent);

// Finds a control by id among the descendants of a window (a page in a sheet,
// a page of a tab control, a group), a visible one first; null when there is none.
HWND findControl(HWND parent, int id);

// A short description for error texts: `dialog 10601 "Verarbeiten Buchungen"`.
std::string describeWindow(HWND hwnd);

}  // namespace kiv
