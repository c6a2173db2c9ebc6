/*
 * Keeps the tools of a bar in a ToolbarData attached to its window, filled at WM_CREATE from the
 * text passed as creation parameter. The wrapper class and the script steps both reach them
 * through findTool, so a tool disabled by one is disabled for the other at once.
 * registerToolbarControl has to run before a bar is created, since it makes the window class
 * known.
 */
#include "Toolbar.h"

#include <cstdlib>
#include <sstream>

#include "ToolbarScript.h"
#include "WinApi.h"
#include "Window.h"

namespace kiv::toolbar {

namespace {

struct ToolbarData : ControlData {
  std::vector<Tool> tools;
};

std::vector<Tool> parseTools(const char* data) {
  std::vector<Tool> result;
  std::istringstream lines(data ? data : "");
  for (std::string line; std::getline(lines, line);) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Only the first '=' divides, so "101=A=B" gives tool 101 the label "A=B". A line without '='
    // is skipped.
    result.push_back({std::atoi(line.substr(0, equals).c_str()), line.substr(equals + 1), true});
  }
  return result;
}

LRESULT toolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CREATE) {
    auto d = std::make_unique<ToolbarData>();
    d->tools = parseTools(static_cast<const char*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
    hwnd->data = std::move(d);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

// The pointer leads into the bar's own data, so a change through it takes effect directly; it must
// not be kept beyond the life of the bar.
Tool* findTool(HWND bar, int toolId) {
  auto* d = controlData<ToolbarData>(bar);
  if (!d) return nullptr;
  for (Tool& t : d->tools)
    if (t.id == toolId) return &t;
  return nullptr;
}

const std::vector<Tool>* tools(HWND bar) {
  auto* d = controlData<ToolbarData>(bar);
  return d ? &d->tools : nullptr;
}

std::string clickTool(HWND bar, int toolId) {
  if (!tools(bar)) return "control " + std::to_string(GetDlgCtrlID(bar)) + " is no toolbar";
  if (!IsWindowVisible(bar) || !IsWindowEnabled(bar))
    return "toolbar " + std::to_string(GetDlgCtrlID(bar)) + " is hidden or disabled";
  Tool* tool = findTool(bar, toolId);
  if (!tool) return "toolbar " + std::to_string(GetDlgCtrlID(bar)) + " has no tool " + std::to_string(toolId);
  if (!tool->enabled) return "tool " + std::to_string(toolId) + " is disabled";
  // The parent's handler runs to its end inside this call and may close the window, so neither bar
  // nor tool is used afterwards.
  SendMessage(GetParent(bar), WM_COMMAND, MAKEWPARAM(toolId, kToolClicked), reinterpret_cast<LPARAM>(bar));
  return {};
}

void registerToolbarControl() {
  static bool done = false;
  if (done) return;
  done = true;
  registerWindowClass(kToolbarClass, toolbarProc);
  kiv::registerWrapper(kToolbarClass, [] { return static_cast<CWnd*>(new CToolbarCtrl); });
  registerToolbarScriptSteps();
}

}  // namespace kiv::toolbar

BOOL CToolbarCtrl::EnableTool(int toolId, BOOL enable) {
  kiv::toolbar::Tool* tool = kiv::toolbar::findTool(m_hWnd, toolId);
  if (!tool) return FALSE;
  tool->enabled = enable != FALSE;
  return TRUE;
}

BOOL CToolbarCtrl::IsToolEnabled(int toolId) const {
  const kiv::toolbar::Tool* tool = kiv::toolbar::findTool(m_hWnd, toolId);
  return tool && tool->enabled;
}
