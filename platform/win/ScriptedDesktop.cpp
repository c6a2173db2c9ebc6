/*
 * Plays a script in place of the person at the desktop. One cursor, next_, is shared by all ways
 * in: waitForInput is for a window that needs input, poll lets steps through while the program is
 * at work, and the request methods for message boxes, files and printers take the step that
 * answers them. perform carries out a single step and tells whether it was done, gave input or has
 * to wait. The first failure is stored and thrown again on later calls, and finish makes sure that
 * no step is left over.
 */
#include "ScriptedDesktop.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Clock.h"
#include "MessageQueue.h"
#include "Transcript.h"
#include "UserInput.h"
#include "Window.h"

namespace kiv {

namespace {

using Kind = ScriptStep::Kind;

// The parser has already limited the names, so what remains here is "space"; a key name added
// there needs its own line here, or it would press the space bar.
input::Key keyOf(const std::string& name) {
  if (name == "enter") return input::Key::Enter;
  if (name == "escape") return input::Key::Escape;
  if (name == "tab") return input::Key::Tab;
  if (name == "shift-tab") return input::Key::ShiftTab;
  return input::Key::Space;
}

// Reads the selected line of a list box or, with the matching messages, of a combo box. A negative
// index means that nothing is selected and gives an empty text.
std::string listLineText(HWND control) {
  bool list = sameClass(control, "ListBox");
  int line = static_cast<int>(SendMessage(control, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
  if (line < 0) return {};
  // One character more than the reported length, since the control also writes a terminating null;
  // it is cut off again below.
  std::string text(static_cast<size_t>(SendMessage(control, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, line, 0)) + 1, '\0');
  SendMessage(control, list ? LB_GETTEXT : CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(text.data()));
  text.resize(text.size() - 1);
  return text;
}

// The text a person sees in a control: a list box shows its selected line.
std::string shownText(HWND control) {
  return sameClass(control, "ListBox") ? listLineText(control) : windowText(control);
}

}  // namespace

// The state of the clock is noted before it may be switched, so the destructor returns to real
// time only if real time was in use before.
ScriptedDesktop::ScriptedDesktop(Script script, Time time)
    : script_(std::move(script)), clockWasVirtual_(Clock::instance().isVirtual()) {
  if (time == Time::Virtual) Clock::instance().useVirtualTime();
  if (script_.screen()) screen_ = *script_.screen();
}

ScriptedDesktop::~ScriptedDesktop() {
  if (!clockWasVirtual_) Clock::instance().useRealTime();
}

void ScriptedDesktop::fail(const ScriptStep* step, HWND active, const std::string& why) {
  std::string where = step ? script_.name() + " line " + std::to_string(step->line) + " (" + step->source + ")"
                           : script_.name() + " ended";
  std::string text = where + ": " + why + "; active: " + describeWindow(active);
  error_.emplace(step ? step->line : 0, text);
  Transcript::instance().record("script-error", {{"line", std::to_string(step ? step->line : 0)}, {"text", text}});
  throw *error_;
}

// Throws the stored error once more: if code in between swallowed it, the run still cannot go on
// with later steps.
void ScriptedDesktop::failAgain() { throw *error_; }

// Tries one step against the active window. With mustSucceed a step that does not fit is refused;
// without it the same mismatch just returns Waits and leaves the cursor where it was, so the step
// can be tried again later.
ScriptedDesktop::Outcome ScriptedDesktop::perform(const ScriptStep& step, HWND active, bool mustSucceed) {
  // Not possible now: an error while the program waits for this input,
  // a step that waits while the program is still at work.
  auto notNow = [&](const std::string& why) {
    if (mustSucceed) refuseStep(step, active, why);
    return Outcome::Waits;
  };
  // The step counts as taken before its input is delivered: what the input
  // sets off (a message box) meets the steps after it.
  auto deliver = [&](auto&& action) {
    size_t at = next_++;
    std::string why = action();
    if (why.empty()) return Outcome::Input;
    // Puts the cursor back when the input was not possible. For a click at position 4 the cursor
    // is 5 during the click, so a message box it opens reads step 5; if the click is refused, it
    // is 4 again.
    next_ = at;
    return notNow(why);
  };
  auto checked = [&] {
    ++next_;
    return Outcome::Done;
  };

  // First the steps that need no control in the active window; the others leave this switch
  // through its default case.
  switch (step.kind) {
    case Kind::Defaults:
      defaults_ = step.value == "on";
      return checked();
    case Kind::Modifiers:
      modifiers_ = static_cast<int>(step.amount);
      return checked();
    case Kind::File:
      // Such a step is normally taken by chooseFile when the dialog appears. Arriving here means
      // there is no dialog yet, which is an error only if the window is waiting for input. Answer,
      // Printer and EditFile work the same way.
      return notNow("a file dialog was expected, but none is shown");
    case Kind::Advance:
      // Counts as input because timers fire and messages are handled on the way, and what they
      // open must meet the steps that follow.
      return deliver([&] {
        advanceTime(step.amount);
        return std::string();
      });
    case Kind::Answer:
      return notNow("a message box was expected, but none is shown");
    case Kind::Printer:
      return notNow("a printer selection was expected, but none is shown");
    case Kind::Key:
      if (!active) return notNow("no window is open");
      return deliver([&] { return input::pressKey(active, keyOf(step.value)); });
    case Kind::Close: {
      // A document window's close box stays in reach in the host's window
      // while another window is in front.
      HWND target = step.has("caption") ? documentWindowNamed(step.option("caption")) : active;
      if (!target)
        return notNow(step.has("caption") ? "no document window has the caption \"" + step.option("caption") + "\""
                                          : "no window is open");
      return deliver([&] { return input::closeWindow(target); });
    }
    case Kind::Activate: {
      HWND target = documentWindowNamed(step.option("caption"));
      if (!target) return notNow("no document window has the caption \"" + step.option("caption") + "\"");
      return deliver([&] {
        activateDocumentWindow(target);
        return std::string();
      });
    }
    case Kind::EditFile:
      return notNow("a file was expected to be edited, but none is");
    case Kind::ShowPlace: {
      // A place is recorded only while the window waits for input, when the program is not in the
      // middle of moving it.
      if (!mustSucceed) return Outcome::Waits;
      if (!active) return notNow("no window is open");
      // The size is the difference of the edges: left 100 and right 420 are recorded as x 100 and
      // width 320.
      const RECT& r = active->rect;
      Transcript::instance().record("place", {{"id", std::to_string(active->resourceId)},
                                              {"x", std::to_string(r.left)},
                                              {"y", std::to_string(r.top)},
                                              {"width", std::to_string(r.right - r.left)},
                                              {"height", std::to_string(r.bottom - r.top)},
                                              {"topmost", (active->exStyle & WS_EX_TOPMOST) ? "yes" : "no"}});
      return checked();
    }
    case Kind::ExpectWindow: {
      if (!active) return notNow("window " + std::to_string(step.amount) + " was expected, but no window is open");
      // While the program is at work a different window is no error yet: poll leaves the step in
      // place until the expected one is active.
      if (active->resourceId != step.amount)
        return notNow("window " + std::to_string(step.amount) + " was expected");
      if (step.has("caption") && active->text != step.option("caption"))
        return notNow("the caption was expected to be \"" + step.option("caption") + "\"");
      return checked();
    }
    default:
      break;
  }

  // The remaining steps name a control of the active window.
  if (!active) return notNow("no window is open");
  HWND control = findControl(active, step.control);
  if (!control) return notNow("the window has no control " + std::to_string(step.control));
  if (step.kind == Kind::Extension) {
    const ScriptStepExtension& extension = *step.extension;
    // Input goes through deliver like the built-in input steps. Check and Show advance the cursor
    // only after the extension has returned an empty text.
    if (extension.role == ScriptStepExtension::Role::Input)
      return deliver([&] { return extension.perform(control, step); });
    if (extension.role == ScriptStepExtension::Role::Show && !mustSucceed) return Outcome::Waits;
    std::string why = extension.perform(control, step);
    if (!why.empty()) return notNow(why);
    return checked();
  }
  // -1 means that the step names no line. If both index= and text= are given, the line found by
  // text replaces the index.
  int line = -1;
  if (step.has("index")) line = std::stoi(step.option("index"));
  if (step.has("text") && step.kind != Kind::Answer) {
    line = input::findLine(control, step.option("text"));
    if (line < 0) return notNow("control " + std::to_string(step.control) + " has no line \"" + step.option("text") + "\"");
  }
  switch (step.kind) {
    case Kind::ExpectText: {
      std::string shown = shownText(control);
      if (shown != step.value)
        return notNow("control " + std::to_string(step.control) + " shows \"" + shown + "\", not \"" + step.value + "\"");
      return checked();
    }
    case Kind::ExpectState: {
      const std::string& v = step.value;
      // Opposite words read the same property and differ only in what is wanted: for "hidden" on a
      // visible control, now is true and wanted is false, so the step does not hold.
      bool now = v == "shown" || v == "hidden"     ? IsWindowVisible(control) != FALSE
                 : v == "enabled" || v == "disabled" ? IsWindowEnabled(control) != FALSE
                                                     : SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
      bool wanted = v == "shown" || v == "enabled" || v == "checked";
      if (now != wanted) return notNow("control " + std::to_string(step.control) + " is not " + v);
      return checked();
    }
    case Kind::Show:
      if (!mustSucceed) return Outcome::Waits;  // shown as the window waits, not halfway through its work
      Transcript::instance().record("control", {{"id", std::to_string(step.control)}, {"text", shownText(control)}});
      return checked();
    case Kind::Set: return deliver([&] { return input::typeText(control, step.value); });
    case Kind::Click: return deliver([&] { return input::click(control); });
    case Kind::DoubleClick: return deliver([&] { return input::doubleClick(control, line); });
    case Kind::Select: return deliver([&] { return input::selectLine(control, line); });
    case Kind::Check: return deliver([&] { return input::setCheck(control, true, line); });
    case Kind::Uncheck: return deliver([&] { return input::setCheck(control, false, line); });
    default: return checked();
  }
}

// Takes steps until one gives input, so checks and shows in front of it are done on the way. The
// loop ends only with input, with an error, or when there are no steps left and more may still
// come.
void ScriptedDesktop::waitForInput(HWND active) {
  if (error_) failAgain();
  for (;;) {
    if (next_ >= script_.steps().size()) {
      // waitForSteps decides whether running out of steps is an error. The count is read again
      // afterwards because the call may have added some.
      if (!waitForSteps(active)) fail(nullptr, active, "the script ended while the window waits for input");
      // A person may give nothing before a timer is due: the loop fires it first.
      if (next_ >= script_.steps().size()) return;
    }
    if (perform(script_.steps()[next_], active, true) == Outcome::Input) return;
  }
}

// Takes steps that already fit while the program is busy. It stops after one input, so that the
// program can react before the next step is tried, and at the first step that has to wait.
void ScriptedDesktop::poll(HWND active) {
  if (error_) failAgain();
  while (next_ < script_.steps().size()) {
    if (perform(script_.steps()[next_], active, false) != Outcome::Done) return;
  }
}

// A "defaults" or "modifiers" step right before a request belongs to it,
// even when no input was asked for in between to take the step.
void ScriptedDesktop::takeStateSteps() {
  // Takes a whole run of such steps, so "modifiers shift" followed by "defaults on" both apply
  // before the request is answered. The settings last until another step changes them.
  while (next_ < script_.steps().size()) {
    const ScriptStep& step = script_.steps()[next_];
    if (step.kind == Kind::Defaults) defaults_ = step.value == "on";
    else if (step.kind == Kind::Modifiers) modifiers_ = static_cast<int>(step.amount);
    else break;
    ++next_;
  }
}

// The state steps are taken first, so a modifiers step that is next in line already counts for
// this query.
int ScriptedDesktop::modifierKeys() {
  if (error_) failAgain();
  takeStateSteps();
  return modifiers_;
}

// Answers a file dialog from the next step, or with the proposed name if defaults are on and the
// next step is not a file step. An empty result means cancel.
std::string ScriptedDesktop::chooseFile(const FileRequest& request) {
  if (error_) failAgain();
  takeStateSteps();
  HWND active = GetActiveWindow();
  // Folder and file are joined as they are, so the folder has to bring its trailing slash; the
  // same holds for a relative path= below, where "/data/" and "a.txt" give "/data/a.txt".
  std::string proposal = request.folder + request.file;
  const ScriptStep* step = next_ < script_.steps().size() ? &script_.steps()[next_] : nullptr;
  std::string answer;
  if (!step || step->kind != Kind::File) {
    if (!defaults_) {
      std::string dialog = "file dialog \"" + request.title + "\" (" + proposal + ")";
      if (!step) fail(nullptr, active, dialog + " has no answer in the script");
      fail(step, active, dialog + " appeared, but the script does not answer it here");
    }
    answer = proposal;
  } else if (!step->has("cancel")) {
    answer = step->has("path") ? step->option("path") : proposal;
    if (!answer.empty() && answer[0] != '/') answer = request.folder + answer;
    // A file to open must exist, while one to save may be new.
    if (!request.save && !std::filesystem::is_regular_file(answer))
      fail(step, active, "the file " + answer + " does not exist");
  }
  // A default answer uses up no step: the step that is next stays for whatever it was meant for.
  if (step && step->kind == Kind::File) ++next_;
  recordFileDialog(request, answer);
  return answer;
}

namespace {

// Returns the bytes unchanged; a file that cannot be opened gives an empty text.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Stands in for a person editing the file: the content of from= replaces it, and the result tells
// whether that made a difference. A step without from=, or defaults without a step, leaves the
// file as it is.
bool ScriptedDesktop::editFile(const std::string& path) {
  if (error_) failAgain();
  takeStateSteps();
  HWND active = GetActiveWindow();
  const ScriptStep* step = next_ < script_.steps().size() ? &script_.steps()[next_] : nullptr;
  bool changed = false;
  if (!step || step->kind != Kind::EditFile) {
    std::string what = "the file " + path + " is to be edited";
    if (!defaults_) {
      if (!step) fail(nullptr, active, what + ", but the script has no edit-file step for it");
      fail(step, active, what + ", but the script does not edit it here");
    }
  } else {
    if (step->has("from")) {
      std::filesystem::path from = step->option("from");
      // Relative names start at the script's own folder, so a script works from whatever directory
      // it is run. A script given as text has no folder, and its names stay relative to the
      // current directory.
      if (from.is_relative() && !script_.folder().empty()) from = std::filesystem::path(script_.folder()) / from;
      if (!std::filesystem::is_regular_file(from)) fail(step, active, "the file " + from.string() + " does not exist");
      std::string text = fileText(from);
      // Must come before the output stream is opened, since opening truncates the file and the old
      // content could no longer be compared.
      changed = !std::filesystem::exists(path) || fileText(path) != text;
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out << text;
      // Closing writes out what is still buffered, so a write that fails late shows in the
      // stream's state tested next.
      out.close();
      if (!out) fail(step, active, "the file " + path + " cannot be written");
    }
    ++next_;
  }
  recordFileEdited(path, changed);
  return changed;
}

// Answers a message box with the next step if that is an answer; its set, number and text are
// compared only when given. An answer step has priority even while defaults are on.
int ScriptedDesktop::messageBox(const MessageBoxRequest& request) {
  if (error_) failAgain();
  takeStateSteps();
  HWND active = GetActiveWindow();
  std::string box = "message box " + (request.number ? std::to_string(request.number) + " " : std::string()) + "\"" +
                    request.text + "\"";
  const ScriptStep* step = next_ < script_.steps().size() ? &script_.steps()[next_] : nullptr;
  if (!step || step->kind != Kind::Answer) {
    // The first button is pressed and the cursor stays put, because the step that is next is not
    // for this box.
    if (defaults_) {
      int answer = firstButton(request.kind);
      recordMessageBox(request, answer);
      return answer;
    }
    if (!step) fail(nullptr, active, box + " has no answer in the script");
    fail(step, active, box + " appeared, but the script does not answer it here");
  }
  if (step->has("set") && step->option("set") != request.set)
    fail(step, active, box + " is of set \"" + request.set + "\", not \"" + step->option("set") + "\"");
  if (step->has("number") && std::stol(step->option("number")) != request.number)
    fail(step, active, box + " was expected to be number " + step->option("number"));
  if (step->has("text") && step->option("text") != request.text)
    fail(step, active, box + " was expected to say \"" + step->option("text") + "\"");
  // The parser accepted the name as an answer, but whether this box offers that button can only be
  // told here.
  int answer = answerFromName(step->value);
  if (!kindHasButton(request.kind, answer))
    fail(step, active, box + " has no button \"" + step->value + "\" (buttons " +
                           std::string(messageBoxButtons(request.kind)) + ")");
  // Reached only when every comparison has held, so a step counts as used only for the box it
  // describes.
  ++next_;
  recordMessageBox(request, answer);
  return answer;
}

// Unlike the other requests, this one falls back to the default printer without needing "defaults
// on". -1 is the result for cancel=yes.
int ScriptedDesktop::choosePrinter(const PrinterRequest& request) {
  if (error_) failAgain();
  const ScriptStep* step = next_ < script_.steps().size() ? &script_.steps()[next_] : nullptr;
  if (!step || step->kind != Kind::Printer) return request.defaultPrinter;
  int chosen = -1;
  if (step->has("index")) {
    chosen = std::stoi(step->option("index"));
    // Indexes start at 0: with two printers, index=1 is the last one accepted and index=2 fails.
    if (chosen >= static_cast<int>(request.printers.size()))
      fail(step, GetActiveWindow(), "there are only " + std::to_string(request.printers.size()) + " printers");
  } else if (step->has("text")) {
    // The loop stops at the first match, so of two printers with the same name the earlier is
    // chosen.
    for (size_t i = 0; i < request.printers.size() && chosen < 0; ++i)
      if (request.printers[i] == step->option("text")) chosen = static_cast<int>(i);
    if (chosen < 0) fail(step, GetActiveWindow(), "there is no printer \"" + step->option("text") + "\"");
  }
  ++next_;
  return chosen;
}

// To be called when the program has ended. A step still in line, even a mere check, is an error,
// since otherwise an expectation would go untested without notice.
void ScriptedDesktop::finish() {
  if (error_) failAgain();
  if (next_ < script_.steps().size()) {
    const ScriptStep& step = script_.steps()[next_];
    fail(&step, GetActiveWindow(), "the run ended before this step");
  }
}

}  // namespace kiv
