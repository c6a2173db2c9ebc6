// The grid control as a window class of the window model: a dialog
// template's control of class "Spread" (or the control's class id) becomes a
// grid whose design-time settings are the control's text. Events go to the
// parent as WM_NOTIFY; data requests of virtual mode wait, as painting does,
// until the messages the program has posted are done.
#include "SpreadWindow.h"

#include <memory>

#include "CSpreadSheet.h"
#include "SpreadNotify.h"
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

void notifyParent(HWND hwnd, Event& event) {
  WindowObject* w = window(hwnd);
  if (!w || !w->parent) return;
  SPREADNOTIFY notify{};
  notify.hdr.hwndFrom = hwnd;
  notify.hdr.idFrom = static_cast<UINT_PTR>(w->id);
  notify.hdr.code = notifyCode(event.id);
  notify.event = &event;
  SendMessage(w->parent, WM_NOTIFY, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&notify));
}

LRESULT spreadProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: {
      WindowObject* w = window(hwnd);
      auto data = std::make_unique<SpreadData>();
      data->model.setSink([hwnd](Event& e) { notifyParent(hwnd, e); });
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

struct Registration {
  Registration() {
    registerWindowClass(CSpreadSheet::kClassName, spreadProc);
    registerWindowClass(CSpreadSheet::kClassId, spreadProc);
    registerWrapper(CSpreadSheet::kClassName, [] { return static_cast<CWnd*>(new CSpreadSheet); });
    registerWrapper(CSpreadSheet::kClassId, [] { return static_cast<CWnd*>(new CSpreadSheet); });
  }
};
const Registration registration;

}  // namespace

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
