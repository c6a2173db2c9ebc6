// What a script does to a toolbar: click a tool, check whether a tool is
// enabled (docs/scripting.md).
#include <cstdlib>

#include "Script.h"
#include "Toolbar.h"
#include "ToolbarScript.h"
#include "WinApi.h"
#include "Window.h"

namespace kiv::toolbar {

namespace {

// The whole text has to be a number: "101" passes, while "101a" stops at the 'a' and fails. The
// empty text needs its own test, because strtol then leaves end on the terminating zero.
bool toolId(const std::string& text, int& id) {
  char* end = nullptr;
  id = static_cast<int>(std::strtol(text.c_str(), &end, 10));
  return !text.empty() && *end == '\0';
}

// As in clickTool, an empty result means the step succeeded and other text says why it did not.
std::string click(HWND bar, const ScriptStep& step) {
  int id = 0;
  if (!toolId(step.value, id)) return "\"" + step.value + "\" is no tool id";
  return clickTool(bar, id);
}

std::string expectState(HWND bar, const ScriptStep& step) {
  int id = 0;
  if (!toolId(step.value, id)) return "\"" + step.value + "\" is no tool id";
  if (!tools(bar)) return "control " + std::to_string(GetDlgCtrlID(bar)) + " is no toolbar";
  // Checked before the tool is looked up, so a misspelt state is reported as such and not as a
  // tool in the wrong state.
  if (!step.has("state") || (step.option("state") != "enabled" && step.option("state") != "disabled"))
    return "state= must be enabled or disabled";
  const Tool* tool = findTool(bar, id);
  if (!tool) return "toolbar " + std::to_string(GetDlgCtrlID(bar)) + " has no tool " + step.value;
  std::string state = tool->enabled ? "enabled" : "disabled";
  return state == step.option("state") ? std::string() : "tool " + step.value + " is " + state;
}

}  // namespace

void registerToolbarScriptSteps() {
  using Role = ScriptStepExtension::Role;
  registerScriptStep({"tool", 1, Role::Input, click});
  registerScriptStep({"expect-tool", 1, Role::Check, expectState});
}

}  // namespace kiv::toolbar
