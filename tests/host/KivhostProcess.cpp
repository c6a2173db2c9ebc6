/*
 * Runs kivhost as a separate process and collects what it leaves behind. runKivhost builds the
 * environment and the words, sends both outputs into files of a TempFolder, waits for the end and
 * reads the files back into a KivhostResult. snapshot turns a folder into text, so a test can
 * compare the state before and after a run.
 */
#include "KivhostProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace kivtest {

namespace fs = std::filesystem;

// A line end at the close of the output adds no empty line: "a\nb\n" gives two lines. Empty lines
// in between are kept.
std::vector<std::string> KivhostResult::lines() const {
  std::vector<std::string> result;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

KivhostResult runKivhost(const std::vector<std::string>& words, const std::map<std::string, std::string>& environment) {
  // A map holds each name once, so later sources replace earlier ones: the inherited environment,
  // then the test modules, then the caller's values.
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    size_t equals = entry.find('=');
    // Splits at the first equals sign, so "A=b=c" gives the value "b=c". If a name occurs twice,
    // try_emplace keeps the first.
    if (equals != std::string::npos) env.try_emplace(entry.substr(0, equals), entry.substr(equals + 1));
  }
  env["KIV_EXTRA_MODULES"] = KIV_TEST_MODULES_DIR;
  for (const auto& [key, value] : environment) env[key] = value;

  std::vector<std::string> envText;
  // An empty value removes the variable. This also drops variables that were inherited empty.
  for (const auto& [key, value] : env)
    if (!value.empty()) envText.push_back(key + "=" + value);
  std::string program = std::string(KIV_PROGRAM_DIR) + "/kivhost";
  std::vector<std::string> argText{program};
  argText.insert(argText.end(), words.begin(), words.end());
  // Holds pointers into argText and envText. Both must be complete before this point, as a later
  // push_back could move the strings.
  std::vector<char*> argv, envp;
  for (std::string& a : argText) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  // Files take any amount of output, where a pipe that nobody empties would block kivhost. They
  // vanish with capture, so they are read before the return.
  TempFolder capture;
  std::string outPath = capture / "out", errPath = capture / "err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself and does not report it through errno.
  if (spawned != 0) throw std::runtime_error("kivhost cannot be started: " + std::string(std::strerror(spawned)));
  int wait = 0;
  // A signal can interrupt the wait while kivhost still runs; EINTR therefore means waiting again.
  while (waitpid(pid, &wait, 0) < 0)
    if (errno != EINTR) throw std::runtime_error("waiting for kivhost failed");
  KivhostResult result;
  // The shell's way of counting: an end by signal 11 gives 139, which keeps a crash apart from the
  // small exit statuses of kivhost.
  result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : 128 + WTERMSIG(wait);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

// mkdtemp replaces the six X in the string itself, so it needs a writable buffer, and creates the
// folder for its owner alone.
TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "kivtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error_code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code error;
  fs::remove_all(path_, error);
}

// A file that cannot be opened gives an empty text, not an exception.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the whole content of an existing file, and throws if the file cannot be opened.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string snapshot(const std::string& folder) {
  std::vector<std::string> lines;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::ostringstream listing;
    struct stat info {};
    // lstat describes a link itself, not its target.
    lstat(entry.path().c_str(), &info);
    // The time of the last change is listed to the nanosecond, so a file rewritten with the same
    // content still counts as changed. The access time is left out, as reading is no change.
    listing << fs::relative(entry.path(), folder).string() << ' ' << std::oct << info.st_mode << std::dec << ' '
            << info.st_size << ' ' << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec;
    if (entry.is_regular_file()) listing << ' ' << std::hash<std::string>{}(readFile(entry.path().string()));
    lines.push_back(listing.str());
  }
  // The folder is walked in no fixed order; sorting makes two snapshots of the same state equal.
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace kivtest
