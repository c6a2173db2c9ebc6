/*
 * Runs modules for a person at a browser page by feeding page inputs into the scripted desktop as
 * script steps. A waiting module publishes the state, takes an input from the queue and appends it
 * as a step for the base class to carry out. Message boxes, printer selection and the file editor
 * have wait loops of their own and accept only their own kind of input. When the queue closes,
 * each wait ends by its cancelling path. After a run, waitForStart takes the next choice from the
 * menu.
 */
#include "BrowserDesktop.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "MessageQueue.h"
#include "WindowSnapshot.h"
#include "WinApi.h"
#include "Window.h"

namespace kiv::browser {

namespace {

using nlohmann::json;
using std::chrono::milliseconds;

// A run asked to end by the server gets this many escape keys, each the
// cancel of whatever window waits; one that still waits after them is ended
// through the desktop error, as a script that ran out ends it.
constexpr int kCancelsBeforeGivingUp = 20;

// While a module works, the page is brought up to date this often.
constexpr milliseconds kProgressInterval{100};

}  // namespace

// The base starts with a script that holds only its header line, since all steps are appended
// later. Real time is used because a person, not a script, sets the pace.
BrowserDesktop::BrowserDesktop(PageInputQueue& input, Setup setup)
    : ScriptedDesktop(Script::parse("kiv-script 1\n", "Browser"), Time::Real), input_(input), setup_(std::move(setup)) {
  if (!setup_.recordPath.empty()) {
    recording_.open(setup_.recordPath, std::ios::trunc);
    recording_ << "kiv-script 1\n";
    recording_.flush();
  }
}

void BrowserDesktop::record(const std::string& line) {
  if (!recording_.is_open()) return;
  recording_ << line << '\n';
  // Flushed line by line, so the steps so far are in the file even if the process ends abruptly.
  recording_.flush();
}

// Newest first and at most 30 names. A folder that cannot be opened gives an empty list, because
// the error goes into `error` instead of being thrown.
json BrowserDesktop::outputs() const {
  namespace fs = std::filesystem;
  std::vector<std::pair<fs::file_time_type, std::string>> files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(setup_.outputFolder, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".pdf")
      files.emplace_back(entry.last_write_time(error), entry.path().filename().string());
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  json names = json::array();
  for (size_t i = 0; i < files.size() && i < 30; ++i) names.push_back(files[i].second);
  return names;
}

void BrowserDesktop::publish() {
  json state{{"type", "state"},
             {"company", setup_.company},
             {"menu", setup_.menu},
             {"running", running_},
             {"windows", snapshotWindows()},
             {"box", box_},
             {"notice", notice_},
             {"lastRun", lastRun_},
             {"outputs", outputs()}};
  // Text that is not valid UTF-8 gets replacement characters; the default handler would throw and
  // end the run over one bad byte.
  setup_.publish(state.dump(-1, ' ', false, json::error_handler_t::replace));
  lastPublished_ = std::chrono::steady_clock::now();
}

// Turns one input into script steps, or into a notice saying why not. Inputs other than steps are
// not carried out here: a start gets a notice, the rest are dropped.
void BrowserDesktop::acceptStep(const PageInput& input, HWND active) {
  if (input.kind != PageInput::Kind::Step) {
    notice_ = input.kind == PageInput::Kind::Start ? "Es läuft bereits ein Modul." : "";
    return;
  }
  // The page may have sent the step before another window came to the front. A step without a
  // window name goes to whichever window is active.
  if (!input.window.empty() && windowNamed(input.window) != active) {
    notice_ = "Dieses Fenster ist gerade nicht aktiv.";
    return;
  }
  try {
    // The parser expects a whole script, so the header line is put before the single step.
    Script step = Script::parse("kiv-script 1\n" + input.text, "Eingabe");
    appendSteps(step);
    notice_.clear();
    // Recorded only after parsing and appending succeeded, so a line that cannot be parsed stays
    // out of the script file.
    record(typesPassword(step, active) ? "# Kennwort eingegeben (nicht aufgezeichnet)" : input.text);
  } catch (const ScriptError& error) {
    notice_ = error.what();
  }
}

// A password typed is never written to the script file.
bool BrowserDesktop::typesPassword(const Script& step, HWND active) {
  for (const ScriptStep& s : step.steps()) {
    // Only steps that set a control can type a password; the control's own style decides, whatever
    // its name.
    WindowObject* field = s.kind == ScriptStep::Kind::Set ? window(findControl(active, s.control)) : nullptr;
    if (field && (field->style & ES_PASSWORD)) return true;
  }
  return false;
}

// Nothing taken can mean that the time ran out or that the queue was closed; only the latter
// starts the cancelling.
bool BrowserDesktop::takeInput(HWND active, milliseconds wait) {
  std::optional<PageInput> input = input_.take(wait);
  if (!input) {
    if (input_.closed()) stopRun(active);
    return false;
  }
  acceptStep(*input, active);
  return true;
}

// The server stops while a run waits: the run ends the way the person would
// end it, through each window's cancel, so its transaction is committed
// whole or rolled back by the module's own path.
void BrowserDesktop::stopRun(HWND active) {
  // Calls 1 to 20 each append an escape key and call 21 throws. Without an active window there is
  // nothing to cancel, so the first call throws at once.
  if (++cancelsTried_ > kCancelsBeforeGivingUp || !active)
    throw DesktopError("Der Desktop im Browser wurde beendet, während das Modul auf eine Eingabe wartete.");
  appendSteps(Script::parse("kiv-script 1\nkey escape\n", "Beenden"));
}

bool BrowserDesktop::waitForSteps(HWND active) {
  publish();
  // The wait ends when the next timer is due, so timers keep running while the person does
  // nothing. A negative value is passed on as -1.
  int64_t timer = untilNextTimer();
  takeInput(active, timer < 0 ? milliseconds(-1) : milliseconds(timer));
  return true;
}

void BrowserDesktop::refuseStep(const ScriptStep& step, HWND active, const std::string& why) {
  // The step is dropped from the script first, so the run goes on with the next input.
  skipStep();
  notice_ = why;
  publish();
}

void BrowserDesktop::poll(HWND active) {
  // Takes everything already queued without waiting. A closed queue is left to waitForSteps, so a
  // working module is not sent cancel keys from here.
  while (!input_.closed() && takeInput(active, milliseconds(0))) {
  }
  ScriptedDesktop::poll(active);
  // Limits the page updates of a busy module to about ten a second, as each one takes a snapshot
  // of the windows and reads the output folder.
  if (std::chrono::steady_clock::now() - lastPublished_ >= kProgressInterval) publish();
}

// Shows the box and waits until one of its own buttons is chosen. An answer the box does not offer
// is ignored and the box is shown again.
int BrowserDesktop::messageBox(const MessageBoxRequest& request) {
  box_ = {{"kind", "message"},       {"set", request.set},     {"number", request.number},
          {"text", request.text},    {"title", request.title}, {"style", std::string(1, request.style ? request.style : ' ')},
          {"buttons", std::string(messageBoxButtons(request.kind))}};
  int answer = 0;
  while (!answer) {
    publish();
    std::optional<PageInput> input = input_.take(milliseconds(-1));
    if (!input) {
      // The server stops: the box gets the answer that goes back.
      for (int safe : {IDCANCEL, IDNO, IDOK, IDABORT})
        if (kindHasButton(request.kind, safe)) {
          answer = safe;
          break;
        }
      break;
    }
    if (input->kind != PageInput::Kind::Answer) {
      notice_ = "Zuerst die Meldung beantworten.";
      continue;
    }
    int chosen = answerFromName(input->text);
    if (kindHasButton(request.kind, chosen)) answer = chosen;
  }
  box_ = nullptr;
  notice_.clear();
  // The number is written only when the message has one, for example as " number=12" at the end of
  // the line.
  record("answer " + std::string(answerName(answer)) + (request.number ? " number=" + std::to_string(request.number) : ""));
  recordMessageBox(request, answer);
  publish();
  return answer;
}

int BrowserDesktop::choosePrinter(const PrinterRequest& request) {
  box_ = {{"kind", "printer"}, {"printers", request.printers}, {"current", request.current}};
  // -2 means still undecided, because -1 already stands for cancel and 0 is the first printer.
  int chosen = -2;
  while (chosen == -2) {
    publish();
    std::optional<PageInput> input = input_.take(milliseconds(-1));
    if (!input) {
      chosen = -1;
      break;
    }
    if (input->kind == PageInput::Kind::Printer && input->number >= -1 &&
        input->number < static_cast<long>(request.printers.size()))
      chosen = static_cast<int>(input->number);
  }
  box_ = nullptr;
  record(chosen < 0 ? "printer cancel=yes" : "printer index=" + std::to_string(chosen));
  publish();
  return chosen;
}

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return static_cast<bool>(out);
}

// A word of a script line: quoted, with its quotes and backslashes escaped.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return out + "\"";
}

}  // namespace

bool BrowserDesktop::editFile(const std::string& path) {
  std::string before = fileText(path);
  box_ = {{"kind", "edit"}, {"path", path}, {"text", before}};
  std::optional<std::string> saved;
  for (;;) {
    publish();
    std::optional<PageInput> input = input_.take(milliseconds(-1));
    if (!input) break;  // the server stops: the file stays as it is
    if (input->kind != PageInput::Kind::Edit) {
      notice_ = "Zuerst die Datei fertig bearbeiten.";
      continue;
    }
    // A number other than 0 means save; 0 means cancel and leaves `saved` empty.
    if (input->number) saved = input->text;
    break;
  }
  box_ = nullptr;
  notice_.clear();
  // Saving the text unchanged counts as no edit, so the file is not written again.
  bool changed = saved && *saved != before;
  if (changed && !writeText(path, *saved)) {
    notice_ = "Die Datei " + path + " kann nicht geschrieben werden.";
    changed = false;
  }
  std::string step = "edit-file";
  if (changed && recording_.is_open()) {
    namespace fs = std::filesystem;
    // The first edit of a session recorded in "tour.txt" goes to "tour-1.txt" in the same folder.
    // The script names it without the folder, so the two files can be moved together.
    fs::path side = fs::path(setup_.recordPath).stem().string() + "-" + std::to_string(++editsRecorded_) + ".txt";
    if (writeText((fs::path(setup_.recordPath).parent_path() / side).string(), *saved))
      step += " from=" + quoted(side.string());
  }
  record(step);
  recordFileEdited(path, changed);
  publish();
  return changed;
}

std::optional<PageInput> BrowserDesktop::waitForStart() {
  running_ = false;
  // Each run gets its full number of cancel keys.
  cancelsTried_ = 0;
  for (;;) {
    publish();
    std::optional<PageInput> input = input_.take(milliseconds(-1));
    if (!input) return std::nullopt;
    // Other inputs are dropped here, such as a late click meant for the run that just ended.
    if (input->kind == PageInput::Kind::Start) {
      running_ = true;
      notice_.clear();
      lastRun_.clear();
      publish();
      return input;
    }
  }
}

void BrowserDesktop::runEnded(const std::string& outcome) {
  running_ = false;
  lastRun_ = outcome;
  publish();
}

}  // namespace kiv::browser
