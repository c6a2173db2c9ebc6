#include "kivtest/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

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

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& words,
                         const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    size_t equals = entry.find('=');
    if (equals != std::string::npos) env.try_emplace(entry.substr(0, equals), entry.substr(equals + 1));
  }
  for (const auto& [key, value] : environment) env[key] = value;

  std::vector<std::string> envText;
  for (const auto& [key, value] : env)
    if (!value.empty()) envText.push_back(key + "=" + value);
  std::vector<std::string> argText{program};
  argText.insert(argText.end(), words.begin(), words.end());
  std::vector<char*> argv, envp;
  for (std::string& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  TempDir capture;
  std::string outPath = capture / "out", errPath = capture / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error(program + " cannot be started: " + std::strerror(spawned));
  int wait = 0;
  while (waitpid(pid, &wait, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waiting for " + program + " failed");
  ProcessResult result;
  result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

ProcessResult runKivhost(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> env{{"KIV_EXTRA_MODULES", KIV_TEST_MODULES_DIR}};
  for (const auto& [key, value] : environment) env[key] = value;
  return runProgram(programFolder() + "kivhost", words, env);
}

std::string programFolder() { return std::string(KIV_PROGRAM_DIR) + "/"; }

}  // namespace kivtest
