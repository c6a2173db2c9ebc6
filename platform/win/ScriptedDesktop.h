#pragma once
// The headless desktop: follows a script, step by step, as the program asks
// for input, and answers its message boxes. Steps are taken as early as the
// program takes input: while it works (a delay, a progress update) a step
// waits until it can be done; when it waits for input with nothing else to
// do, a step that cannot be done, a missing step or a box without an answer
// stops the run with a ScriptError. After an error every further request
// fails the same way, so nothing goes on as if the user had answered.
#include <optional>
#include <string>

#include "Desktop.h"
#include "Script.h"

namespace kiv {

class ScriptedDesktop : public Desktop {
 public:
  // A scripted run keeps virtual time from here until the desktop goes: only
  // `advance` and the program's own delays move the clock. A desktop that
  // takes its steps from a person as they come keeps real time.
  enum class Time { Virtual, Real };
  explicit ScriptedDesktop(Script script, Time time = Time::Virtual);
  ~ScriptedDesktop() override;

  int messageBox(const MessageBoxRequest& request) override;
  // A `printer` step chooses; without one the default printer is taken.
  int choosePrinter(const PrinterRequest& request) override;
  // A `file` step answers: its path (relative to the dialog's folder), the
  // proposal without one, or cancel. Without a step only `defaults on` takes
  // the proposal.
  std::string chooseFile(const FileRequest& request) override;
  // An `edit-file` step answers: with from=FILE (relative to the script's
  // folder) the file gets FILE's text, without it the file stays as it is.
  // Without a step only `defaults on` leaves it unchanged.
  bool editFile(const std::string& path) override;
  int modifierKeys() override;
  void waitForInput(HWND active) override;
  void poll(HWND active) override;

  // The run is over: throws the error that stopped it, or a ScriptError for
  // the first step that was never reached.
  void finish();

  bool defaultAnswers() const { return defaults_; }

 protected:
  // The script has no further step while `active` waits for input. A script
  // read from a file has ended; a desktop whose steps come as a person takes
  // them adds what came (appendSteps, perhaps nothing before a timer is due)
  // and returns true.
  virtual bool waitForSteps(HWND active) { return false; }
  // Step `step` cannot be done while the window waits for input. A script
  // that does not match what happened stops the run; a person's step is
  // passed over and the person told why.
  virtual void refuseStep(const ScriptStep& step, HWND active, const std::string& why) { fail(&step, active, why); }
  void appendSteps(const Script& more) { script_.append(more); }
  // Passes over the step that refuseStep was called for.
  void skipStep() { ++next_; }
  bool stepsLeft() const { return next_ < script_.steps().size(); }

 private:
  enum class Outcome { Done, Input, Waits };  // a check passed, input given, not possible now
  Outcome perform(const ScriptStep& step, HWND active, bool mustSucceed);
  // The steps that set a state (defaults, modifiers) right before a request belong to it.
  void takeStateSteps();
  [[noreturn]] void fail(const ScriptStep* step, HWND active, const std::string& why);
  [[noreturn]] void failAgain();

  Script script_;
  size_t next_ = 0;
  bool defaults_ = false;
  int modifiers_ = 0;
  std::optional<ScriptError> error_;
  bool clockWasVirtual_;
};

}  // namespace kiv
