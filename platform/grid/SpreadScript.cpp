// What a script does to a grid: type into a cell, click, double-click or
// right-click one, select a block, press keys, check a cell's text, and show
// the rows a person sees (docs/grid.md).
#include <cstdlib>
#include <map>

#include "Script.h"
#include "SpreadWindow.h"
#include "Transcript.h"
#include "UserInput.h"
#include "WinApi.h"

namespace kiv::spread {

namespace {

// Parses the whole text as a decimal number. Empty text is refused first because strtol would stop
// at its terminator and let it pass as 0. A sign is accepted, so "-1" gets through. On failure
// value may already be changed: "12x" stores 12 and returns false.
bool number(const std::string& text, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0';
}

// Row and column of a step; "all" for a column means whole rows.
std::string cellOf(const ScriptStep& step, const char* rowKey, const char* colKey, long& row, long& col) {
  // Returns an error text, empty on success, and checks the row before the column. Ranges are not
  // checked here; the numbers go on to the model as parsed.
  if (!step.has(rowKey) || !number(step.option(rowKey), row)) return std::string(rowKey) + "= needs a row number";
  if (step.has(colKey) && step.option(colKey) == "all") col = -1;
  else if (!step.has(colKey) || !number(step.option(colKey), col)) return std::string(colKey) + "= needs a column number";
  return {};
}

// Returns null exactly when error is set, so callers need to test only the pointer.
Model* gridOf(HWND control, std::string& error) {
  error = input::usable(control);
  if (!error.empty()) return nullptr;
  Model* grid = gridModel(control);
  if (!grid) error = "control " + std::to_string(GetDlgCtrlID(control)) + " is no grid";
  return grid;
}

using CellInput = std::string (Model::*)(long, long);

std::string cellInput(HWND control, const ScriptStep& step, CellInput input) {
  std::string error;
  Model* grid = gridOf(control, error);
  long row = 0, col = 0;
  // The && keeps the error from gridOf when there is no grid; otherwise cellOf overwrites it, and
  // the model method runs only if that left it empty.
  if (grid && (error = cellOf(step, "row", "col", row, col)).empty()) error = (grid->*input)(row, col);
  return error;
}

const std::map<std::string, short>& keyCodes() {
  static const std::map<std::string, short> codes{
      {"up", kKeyUp},         {"down", kKeyDown},       {"left", kKeyLeft},  {"right", kKeyRight},
      {"page-up", kKeyPageUp}, {"page-down", kKeyPageDown}, {"home", kKeyHome}, {"end", kKeyEnd},
      {"delete", kKeyDelete}, {"enter", kKeyReturn}};
  return codes;
}

std::string pressKey(HWND control, const ScriptStep& step) {
  std::string error;
  Model* grid = gridOf(control, error);
  if (!grid) return error;
  std::string name = step.value;
  short shift = 0;
  // Each prefix is tried once, ctrl+ before shift+. "ctrl+shift+end" becomes "end" with shift 3,
  // while "shift+ctrl+end" is left as "ctrl+end" and fails the lookup below.
  for (auto [prefix, bit] : {std::pair{"ctrl+", kCtrlKey}, std::pair{"shift+", kShiftKey}})
    if (name.rfind(prefix, 0) == 0) {
      shift |= bit;
      name = name.substr(std::string(prefix).size());
    }
  auto it = keyCodes().find(name);
  if (it == keyCodes().end()) return "the grid knows no key \"" + step.value + "\"";
  return grid->pressKey(it->second, shift);
}

std::string typeInto(HWND control, const ScriptStep& step) {
  std::string error;
  Model* grid = gridOf(control, error);
  long row = 0, col = 0;
  if (!grid || !(error = cellOf(step, "row", "col", row, col)).empty()) return error;
  // Text that is absent is an error here, whereas expectCell takes it as an expected empty cell.
  if (!step.has("text")) return "text= is missing";
  return grid->typeInto(row, col, step.option("text"));
}

std::string selectBlock(HWND control, const ScriptStep& step) {
  std::string error;
  Model* grid = gridOf(control, error);
  long row = 0, col = 0, row2 = 0, col2 = 0;
  if (!grid || !(error = cellOf(step, "row", "col", row, col)).empty()) return error;
  // The far corner starts at the near one, so a step without row2 and col2 selects a single cell.
  row2 = row;
  col2 = col;
  if (step.has("row2") && !number(step.option("row2"), row2)) return "row2= needs a row number";
  if (step.has("col2") && !number(step.option("col2"), col2)) return "col2= needs a column number";
  // Whole rows need -1 at both column ends, so col=all overrides any col2: row=3 row2=5 col=all
  // selects (3, -1) to (5, -1).
  return grid->selectBlock(row, col, row2, col == -1 ? -1 : col2);
}

std::string expectCell(HWND control, const ScriptStep& step) {
  std::string error;
  Model* grid = gridOf(control, error);
  long row = 0, col = 0;
  if (!grid || !(error = cellOf(step, "row", "col", row, col)).empty()) return error;
  // In virtual mode this requests visible rows not delivered yet; displayText is const and only
  // reads, so the refresh has to come first.
  grid->refresh();
  std::string shown = grid->displayText(row, col);
  std::string wanted = step.has("text") ? step.option("text") : std::string();
  if (shown != wanted)
    return "cell row " + std::to_string(row) + ", column " + std::to_string(col) + " shows \"" + shown + "\", not \"" +
           wanted + "\"";
  return {};
}

// Looks the grid up directly instead of through gridOf, so a control that input::usable turns down
// can still be shown.
std::string show(HWND control, const ScriptStep&) {
  Model* grid = gridModel(control);
  if (!grid) return "control " + std::to_string(GetDlgCtrlID(control)) + " is no grid";
  grid->refresh();
  std::string id = std::to_string(GetDlgCtrlID(control));
  Transcript::instance().record("grid", {{"id", id},
                                         {"rows", std::to_string(grid->rowLimit())},
                                         {"cols", std::to_string(grid->maxCols())},
                                         {"top", std::to_string(grid->topRow())},
                                         {"active", std::to_string(grid->activeRow()) + "," +
                                                        std::to_string(grid->activeCol())}});
  // Builds one line per row with cells as column=value, counted from 1, after the grid id that
  // ties the line to its "grid" record.
  auto row = [&](long r) {
    std::string line = "grid-row id=" + id + " row=" + std::to_string(r);
    for (long c = 1; c <= grid->maxCols(); ++c) line += " " + std::to_string(c) + "=" + transcriptValue(grid->displayText(r, c));
    Transcript::instance().recordLine(line);
  };
  // The column header is row 0 and lies outside the visible range, so it is written separately,
  // however far the grid is scrolled.
  row(0);
  for (long r = grid->topRow(); r <= grid->lastVisibleRow(); ++r) row(r);
  return {};
}

}  // namespace

// The handlers are local to this unit, so this registration is how scripts reach them. Each takes
// the control and the step and returns an error text, empty on success; the lambdas adapt
// cellInput to that form by fixing the Model method.
void registerGridScriptSteps() {
  using Role = ScriptStepExtension::Role;
  registerScriptStep({"cell-set", 0, Role::Input, typeInto});
  registerScriptStep({"cell-click", 0, Role::Input, [](HWND c, const ScriptStep& s) { return cellInput(c, s, &Model::click); }});
  registerScriptStep({"cell-double-click", 0, Role::Input,
                      [](HWND c, const ScriptStep& s) { return cellInput(c, s, &Model::doubleClick); }});
  registerScriptStep({"cell-right-click", 0, Role::Input,
                      [](HWND c, const ScriptStep& s) { return cellInput(c, s, &Model::rightClick); }});
  registerScriptStep({"cell-select", 0, Role::Input, selectBlock});
  registerScriptStep({"grid-key", 1, Role::Input, pressKey});
  registerScriptStep({"expect-cell", 0, Role::Check, expectCell});
  registerScriptStep({"grid-show", 0, Role::Show, show});
}

}  // namespace kiv::spread
