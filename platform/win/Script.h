#pragma once
// A desktop script: the steps a person would take, one per line, in the
// versioned text format of docs/scripting.md.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Desktop.h"

namespace kiv {

// A step that did not match what happened, or a script that cannot be read.
// The text names the script line and step, and the window that was active.
class ScriptError : public DesktopError {
 public:
  ScriptError(int line, const std::string& text) : DesktopError(text), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct ScriptStepExtension;

struct ScriptStep {
  enum class Kind { ExpectWindow, ExpectText, ExpectState, Set, Click, DoubleClick, Select, Check, Uncheck, Key, Close,
                    Answer, Advance, Show, ShowPlace, Defaults, Printer, File, Modifiers, Activate, EditFile,
                    Extension };
  Kind kind = Kind::Click;
  int line = 0;
  std::string source;            // the line as written, for error texts
  int control = 0;               // the control id of steps that name one
  std::string value;             // text of set/expect-text, key name, answer, on/off
  long long amount = 0;          // advance: milliseconds; expect-window: the window id; modifiers: the keys
  std::map<std::string, std::string> options;  // key=value words (caption, text, index, set, number)
  const ScriptStepExtension* extension = nullptr;  // what carries out a step of Kind::Extension

  bool has(const std::string& key) const { return options.count(key) != 0; }
  const std::string& option(const std::string& key) const { return options.at(key); }
};

// A step that a control library adds (the grid's cell steps): its word, the
// bare values after the control id (0 or 1), whether it gives input, checks
// or shows, and what carries it out on the control of the active window:
// an empty text when done, else why it cannot be done now.
struct ScriptStepExtension {
  enum class Role { Input, Check, Show };
  std::string word;
  int values = 0;
  Role role = Role::Input;
  std::string (*perform)(HWND control, const ScriptStep& step) = nullptr;
};

// Registered while the library is attached, before any script is read.
void registerScriptStep(ScriptStepExtension extension);

class Script {
 public:
  static constexpr int kVersion = 1;

  // Throws ScriptError for a file that cannot be read or a line that is not a step.
  static Script load(const std::string& path);
  static Script parse(const std::string& text, const std::string& name = "script");

  const std::vector<ScriptStep>& steps() const { return steps_; }
  const std::string& name() const { return name_; }
  // The folder of the file the script was loaded from ("" for a text), which
  // a step's relative file names start from.
  const std::string& folder() const { return folder_; }
  // The screen the script fixes (its `screen` line), if it fixes one.
  const std::optional<ScreenMetrics>& screen() const { return screen_; }

  // Adds the steps of another script after these, as a person gives them.
  void append(const Script& more);

 private:
  std::string name_;
  std::string folder_;
  std::vector<ScriptStep> steps_;
  std::optional<ScreenMetrics> screen_;
};

}  // namespace kiv
