#pragma once
// The toolbar control of the document windows: a bar of tools, each with an
// id and a label, enabled or disabled one by one. A click on an enabled tool
// sends its parent WM_COMMAND with the tool's id and the code kToolClicked,
// the bar's handle as lParam.
//
// In a dialog template the bar is a control of class kToolbarClass whose
// data lists the tools, one "ID=Label" a line ("101=Prüfen\n102=Importieren").
#include <string>
#include <vector>

#include "CWnd.h"

namespace kiv::toolbar {

inline constexpr const char* kToolbarClass = "KivToolbar";
inline constexpr UINT kToolClicked = 0x0F10;

struct Tool {
  int id = 0;
  std::string label;
  bool enabled = true;
};

// The tool of a bar by id; null when the window is no bar or has no such tool.
Tool* findTool(HWND bar, int toolId);
// The tools of a bar; null for any other window.
const std::vector<Tool>* tools(HWND bar);
// Clicks a tool as a person does: an empty text when the click went to the
// parent, else why it could not (no such tool, the tool is disabled).
std::string clickTool(HWND bar, int toolId);

// Registers the window class, its wrapper and its script steps
// (docs/scripting.md); the host calls it at start-up, a test that shows
// toolbars in its own process first. Calling it again changes nothing.
void registerToolbarControl();

}  // namespace kiv::toolbar

// The class library's wrapper of a toolbar, as GetDlgItem gives it.
class CToolbarCtrl : public CWnd {
 public:
  // False when the bar has no such tool.
  BOOL EnableTool(int toolId, BOOL enable = TRUE);
  BOOL IsToolEnabled(int toolId) const;
};
