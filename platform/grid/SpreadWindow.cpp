// The grid control as a window class of the window model: a dialog
// template's control of class "Spread" (or the control's class id) becomes a
// grid whose design-time settings are the control's text. Events go to the
// parent's event sink map; data requests of virtual mode wait, as painting does,
// until the messages the program has posted are done.
#include "SpreadWindow.h"

#include <memory>

#include "CSpreadSheet.h"
#include "EventSink.h"
#include "Transcript.h"
#include "WinApi.h"
#include "Window.h"

namespace kiv::spread {

namespace {

constexpr UINT kRefreshMessage = WM_USER + 0x5350;
constexpr int kRowHeight = 16;  // pixels of a grid row, the header row included

struct SpreadData : ControlData {
  Model model;
  bool refreshPosted = false;
};

// Fires the event to the parent's event sink map with the control's own
// argument list; pointer arguments carry the handler's answers back.
void fireToParent(HWND hwnd, Event& e) {
  UINT id = static_cast<UINT>(e.id);
  long col = e.col, row = e.row;
  switch (e.id) {
    case kEventButtonClicked: {
      short down = e.buttonDown;
      kiv::fireEvent(hwnd, id, {&col, &row, &down});
      break;
    }
    case kEventChange:
    case kEventClick:
    case kEventDblClick:
      kiv::fireEvent(hwnd, id, {&col, &row});
      break;
    case kEventEditMode: {
      short mode = e.mode;
      BOOL changed = e.changeMade;
      kiv::fireEvent(hwnd, id, {&col, &row, &mode, &changed});
      break;
    }
    case kEventQueryData: {
      long needed = e.rowsNeeded, loaded = e.rowsLoaded;
      short direction = e.direction;
      BOOL top = FALSE, bottom = FALSE;  // a handler may take them as bool* as well
      kiv::fireEvent(hwnd, id, {&row, &needed, &loaded, &direction, &top, &bottom});
      e.rowsLoaded = loaded;
      e.atTop = top != FALSE;
      e.atBottom = bottom != FALSE;
      break;
    }
    case kEventRightClick: {
      short type = e.clickType;
      long x = e.mouseX, y = e.mouseY;
      kiv::fireEvent(hwnd, id, {&type, &col, &row, &x, &y});
      break;
    }
    case kEventKeyDown: {
      short key = e.keyCode, shift = e.shift;
      kiv::fireEvent(hwnd, id, {&key, &shift});
      e.keyCode = key;
      break;
    }
    default:
      break;
  }
}

LRESULT spreadProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      WindowObject* w = window(hwnd);
      auto data = std::make_unique<SpreadData>();
      data->model.setSink([hwnd](Event& e) { fireToParent(hwnd, e); });
      long height = w->rect.bottom - w->rect.top;
      if (height > 2 * kRowHeight) data->model.setLong(kVisibleRows, height / kRowHeight - 1);
      std::string errors = data->model.applyDesign(w->text);
      if (!errors.empty())
        Transcript::instance().record("internal-error", {{"source", "Spread"}, {"line", std::to_string(w->id)}, {"text", errors}});
      w->data = std::move(data);
      return 0;
    }
    case kRefreshMessage:
      if (auto data = controlData<SpreadData>(hwnd)) {
        data->refreshPosted = false;
        data->model.refresh();
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void registerGridWindowClass() {
  registerWindowClass(CSpreadSheet::kClassName, spreadProc);
  registerWindowClass(CSpreadSheet::kClassId, spreadProc);
  registerWrapper(CSpreadSheet::kClassName, [] { return static_cast<CWnd*>(new CSpreadSheet); });
  registerWrapper(CSpreadSheet::kClassId, [] { return static_cast<CWnd*>(new CSpreadSheet); });
}

Model* gridModel(HWND hwnd) {
  auto data = controlData<SpreadData>(hwnd);
  return data ? &data->model : nullptr;
}

void postRefresh(HWND hwnd) {
  auto data = controlData<SpreadData>(hwnd);
  if (!data || data->refreshPosted || !data->model.getLong(kVirtualMode)) return;
  data->refreshPosted = PostMessage(hwnd, kRefreshMessage, 0, 0) != 0;
}

}  // namespace kiv::spread
