/*
 * Starts other programs through posix_spawnp behind the Windows ShellExecute interface and keeps
 * track of them until they end. ShellExecuteA returns at once, records the start in the transcript
 * and remembers the process id. The waiting functions collect ended children from that shared
 * list; the wait loop also keeps the windows alive.
 */
#include "ShellExecute.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "CommandWords.h"
#include "Lfn.h"
#include "QlbDelay.h"
#include "Transcript.h"

extern char** environ;

namespace {

// Callers of ShellExecute take a result above 32 as success, so the two failure codes lie below
// that.
constexpr intptr_t kStarted = 33;
constexpr intptr_t kNotFound = 2;
constexpr intptr_t kFailed = 31;

std::vector<pid_t>& started() {
  static std::vector<pid_t> pids;
  return pids;
}

// Children that have ended are collected, so that none is left a zombie.
void collect() {
  auto& pids = started();
  for (auto it = pids.begin(); it != pids.end();) {
    int status = 0;
    // WNOHANG returns 0 for a child still running, which stays listed. Asking for each id leaves
    // other children of the process alone; ECHILD means there is nothing left to collect.
    pid_t done = waitpid(*it, &status, WNOHANG);
    if (done == *it || (done < 0 && errno == ECHILD))
      it = pids.erase(it);
    else
      ++it;
  }
}

HINSTANCE result(intptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

}  // namespace

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char* parameters, const char* directory,
                        int) {
  if (!file || !*file || (operation && std::string(operation) != "open")) return result(kNotFound);
  std::string program = file;
  if (program.find('/') == std::string::npos) {
    std::string own = kiv::programFolder() + program;
    // A bare name is looked for in the program folder first; otherwise posix_spawnp searches PATH.
    if (access(own.c_str(), X_OK) == 0) program = own;
  }
  std::vector<std::string> words{program};
  for (std::string& word : kiv::splitWords(parameters ? parameters : "")) words.push_back(std::move(word));
  std::vector<char*> argv;
  // argv points into the strings of words, so words must not change from here until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (directory && *directory) posix_spawn_file_actions_addchdir_np(&actions, directory);
  // What the program says goes to the person, apart from the transcript on
  // standard output.
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  intptr_t code = rc == 0 ? kStarted : (rc == ENOENT || rc == EACCES || rc == ENOEXEC) ? kNotFound : kFailed;
  kiv::Transcript::instance().record("program-start", {{"program", program}, {"result", std::to_string(code)}});
  if (rc == 0) started().push_back(pid);
  return result(code);
}

namespace kiv {

bool startedProgramsRunning() {
  collect();
  return !started().empty();
}

void waitForStartedPrograms() {
  while (startedProgramsRunning()) {
    Qlb_Delay(0, nullptr);
    // The pause keeps the loop from using a full processor while it polls.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace kiv
