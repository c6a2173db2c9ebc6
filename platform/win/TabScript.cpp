// What a script does to a tab control: choose a tab, check which tab is
// selected (docs/scripting.md).
#include <cstdlib>

#include "Script.h"
#include "TabControl.h"

namespace kiv::tab {

namespace {

// The tab a step names by index= or text=; -1 with the reason when none.
int namedTab(HWND tab, const ScriptStep& step, std::string& why) {
  const std::string name = "control " + std::to_string(GetDlgCtrlID(tab));
  const int count = static_cast<int>(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0));
  if (step.has("index") == step.has("text")) {
    why = "the step takes index= or text=";
    return -1;
  }
  if (step.has("index")) {
    const int index = std::atoi(step.option("index").c_str());
    if (index >= 0 && index < count) return index;
    why = name + " has no tab " + step.option("index");
    return -1;
  }
  for (int i = 0; i < count; ++i)
    if (itemText(tab, i) == step.option("text")) return i;
  why = name + " has no tab \"" + step.option("text") + "\"";
  return -1;
}

std::string select(HWND tab, const ScriptStep& step) {
  std::string why;
  const int index = namedTab(tab, step, why);
  return index < 0 ? why : choose(tab, index);
}

std::string expectSelected(HWND tab, const ScriptStep& step) {
  std::string why;
  const int index = namedTab(tab, step, why);
  if (index < 0) return why;
  const int selected = static_cast<int>(SendMessage(tab, TCM_GETCURSEL, 0, 0));
  if (selected == index) return {};
  return "tab \"" + itemText(tab, selected) + "\" is selected, not \"" + itemText(tab, index) + "\"";
}

}  // namespace

void registerTabScriptSteps() {
  using Role = ScriptStepExtension::Role;
  registerScriptStep({"tab", 0, Role::Input, select});
  registerScriptStep({"expect-tab", 0, Role::Check, expectSelected});
}

}  // namespace kiv::tab
