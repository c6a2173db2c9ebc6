#pragma once
// The desktop of a person at a browser page. The page shows the window
// model (WindowSnapshot) and sends what the person does as steps in the
// words of a script; they are carried out exactly as a scripted run carries
// out its steps, so a module cannot tell the two apart and both write the
// same transcript. A step that cannot be done is not an error here: it is
// passed over and the person is told why. Every step taken can be written
// to a script file, which replays the session.
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "PageInput.h"
#include "ScriptedDesktop.h"

namespace kiv::browser {

class BrowserDesktop : public ScriptedDesktop {
 public:
  struct Setup {
    std::function<void(const std::string& state)> publish;  // to every page that is open
    nlohmann::json menu = nlohmann::json::array();         // [{id, name}] modules, [{entry, name}] host entries
    std::string company;                                    // shown in the title
    std::string outputFolder;                               // whose PDFs the page offers
    std::string recordPath;                                 // empty: the steps are not written
  };

  BrowserDesktop(PageInputQueue& input, Setup setup);

  int messageBox(const MessageBoxRequest& request) override;
  int choosePrinter(const PrinterRequest& request) override;
  // The file's text in an editor on the page until the person saves or
  // cancels it. A recorded session keeps the saved text in a file beside the
  // script and records `edit-file from=` that file.
  bool editFile(const std::string& path) override;
  void poll(HWND active) override;

  // Between runs: what the person starts from the menu (a module by its
  // number, or a host entry by its key), none when the server stops.
  std::optional<PageInput> waitForStart();
  // A run is over: the page learns how it ended.
  void runEnded(const std::string& outcome);

 protected:
  bool waitForSteps(HWND active) override;
  void refuseStep(const ScriptStep& step, HWND active, const std::string& why) override;

 private:
  // Takes one input; false when none came within `wait`.
  bool takeInput(HWND active, std::chrono::milliseconds wait);
  void acceptStep(const PageInput& input, HWND active);
  static bool typesPassword(const Script& step, HWND active);
  void stopRun(HWND active);
  void record(const std::string& line);
  void publish();
  nlohmann::json outputs() const;

  PageInputQueue& input_;
  Setup setup_;
  std::ofstream recording_;
  bool running_ = false;
  nlohmann::json box_;       // the message box or printer selection shown, null when none
  std::string notice_;       // why the person's last step was not taken
  std::string lastRun_;      // how the last run ended
  int cancelsTried_ = 0;     // escape keys given to end a run when the server stops
  int editsRecorded_ = 0;
  std::chrono::steady_clock::time_point lastPublished_{};
};

}  // namespace kiv::browser
