#pragma once
// What one run sets up around the modules it starts: the host services, the
// version record and system information, today's date, the desktop that
// follows the script, and the transcript file. Undone when the run ends, so
// libraries detaching at exit find no host behind them.
#include <optional>
#include <string>

#include "AppSettings.h"
#include "Host.h"
#include "MainWindow.h"
#include "QlbDate.h"
#include "ScriptedDesktop.h"

namespace kivhost {

struct SessionOptions {
  std::optional<QlbDate> today;
  std::string scriptPath;      // empty: no script, every message box is unanswered
  std::string transcriptPath;  // empty: the transcript goes to standard output only
  kiv::Desktop* desktop = nullptr;  // a person's desktop in place of the script's
};

class Session {
 public:
  Session(Host& host, const AppSettings& settings, const SessionOptions& options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The modules have returned: throws the desktop's error when the script
  // did not match, also one a module caught, or when steps were left over,
  // and a HostError when the transcript file could not take every line.
  void finish();

 private:
  std::optional<kiv::ScriptedDesktop> desktop_;  // none when a person's desktop runs
  std::string transcriptPath_;
  std::optional<MainWindow> mainWindow_;
};

}  // namespace kivhost
