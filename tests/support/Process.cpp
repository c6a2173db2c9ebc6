/*
 * Starts programs with their output captured in files of a temporary folder, either to the end
 * with runProgram() or alongside the test as a Background. Both go through spawn() and waitFor(),
 * and the kivhost variants add the program path and the test modules' folder. Output goes to files
 * and not pipes, so a program that writes a lot cannot block while the test waits for it.
 */
#include "kivtest/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "kivtest/TempDir.h"

extern char** environ;

namespace kivtest {

std::vector<std::string> ProcessResult::lines() const {
  std::vector<std::string> result;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::ostream& operator<<(std::ostream& out, const ProcessResult& result) {
  return out << "exit status " << result.status << "\n--- standard error:\n"
             << result.err << "--- standard output:\n"
             << result.out;
}

namespace {

std::map<std::string, std::string> kivhostEnvironment(const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> env{{"KIV_EXTRA_MODULES", KIV_TEST_MODULES_DIR}};
  // The caller's entries come last and can replace the modules folder.
  for (const auto& [key, value] : environment) env[key] = value;
  return env;
}

// Starts the program with standard output and error going to out and err of the folder.
int spawn(const std::string& program, const std::vector<std::string>& words,
          const std::map<std::string, std::string>& environment, const TempDir& capture) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    // The inherited environment is the base; for a name that occurs twice the first entry counts.
    std::string entry = *e;
    size_t equals = entry.find('=');
    if (equals != std::string::npos) env.try_emplace(entry.substr(0, equals), entry.substr(equals + 1));
  }
  for (const auto& [key, value] : environment) env[key] = value;

  std::vector<std::string> envText;
  // An empty value removes the variable, so a test can hide an inherited one by passing "".
  for (const auto& [key, value] : env)
    if (!value.empty()) envText.push_back(key + "=" + value);
  std::vector<std::string> argText{program};
  argText.insert(argText.end(), words.begin(), words.end());
  // These arrays point into argText and envText, which must not change or go away before the
  // spawn. Both end with a null pointer, as exec requires.
  std::vector<char*> argv, envp;
  for (std::string& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  std::string outPath = capture / "out", errPath = capture / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 1 is standard output and 2 is standard error; both files are made new and readable
  // by the owner alone.
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // posix_spawnp returns the error number itself and does not report through errno.
  int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error(program + " cannot be started: " + std::strerror(spawned));
  return pid;
}

int waitFor(int pid) {
  int wait = 0;
  // A signal can interrupt the wait; it is then simply repeated.
  while (waitpid(pid, &wait, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waiting for a program failed");
  // An exit gives its own code, a death by signal 128 plus the number, as in a shell: SIGKILL, 9,
  // becomes 137.
  return WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
}

}  // namespace

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& words,
                         const std::map<std::string, std::string>& environment) {
  // The folder lasts until both outputs have been read into the result.
  TempDir capture;
  int pid = spawn(program, words, environment, capture);
  ProcessResult result;
  result.status = waitFor(pid);
  result.out = capture.read("out");
  result.err = capture.read("err");
  return result;
}

Background::Background(int pid, std::unique_ptr<TempDir> capture) : pid_(pid), capture_(std::move(capture)) {}

Background::Background(Background&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      ended_(other.ended_),
      status_(other.status_),
      capture_(std::move(other.capture_)) {}

Background::~Background() {
  // A program still running is killed and then collected, so that no process or zombie outlives
  // the test.
  if (pid_ < 0 || ended_) return;
  ::kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int Background::wait() {
  // The process can be collected once; later calls return the stored status.
  if (!ended_) {
    status_ = waitFor(pid_);
    ended_ = true;
  }
  return status_;
}

void Background::kill(int signal) {
  // After wait() the system may have given the process id to another program, so no signal is sent
  // then.
  if (!ended_) ::kill(pid_, signal);
}

std::vector<std::string> Background::lines() const {
  ProcessResult output;
  // Can be called while the program runs and gives what it has written so far; the last line may
  // be incomplete.
  output.out = capture_->read("out");
  return output.lines();
}

Background startProgram(const std::string& program, const std::vector<std::string>& words,
                        const std::map<std::string, std::string>& environment) {
  // On the heap, because the folder passes to the Background and must stay as long as the program
  // writes into it.
  auto capture = std::make_unique<TempDir>();
  int pid = spawn(program, words, environment, *capture);
  return Background(pid, std::move(capture));
}

Background startKivhost(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment) {
  return startProgram(programFolder() + "kivhost", words, kivhostEnvironment(environment));
}

ProcessResult runKivhost(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment) {
  return runProgram(programFolder() + "kivhost", words, kivhostEnvironment(environment));
}

std::string programFolder() { return std::string(KIV_PROGRAM_DIR) + "/"; }

}  // namespace kivtest
