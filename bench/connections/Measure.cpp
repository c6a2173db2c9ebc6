/*
 * Forks and executes a program, waits for it and turns the resource usage of that one child into
 * wall time, processor time and peak memory. A second function folds repeated runs into one
 * result.
 */
#include "Measure.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

Measured runProcess(const std::vector<std::string>& words, bool quiet) {
  // Output still buffered here would be copied into the child by fork and could come out twice.
  std::fflush(stdout);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (quiet) {
      std::freopen("/dev/null", "w", stdout);
    }
    std::vector<char*> argv;
    for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // _exit skips the exit handlers and stdio buffers inherited from the parent; the non-zero code
    // makes the parent report the failed start.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this child alone, so the peak of an earlier run can't leak into it.
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench: %s failed (status %d)\n", words[0].c_str(), status);
    std::exit(1);
  }
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  return {std::chrono::duration<double>(end - start).count(), cpu, usage.ru_maxrss};
}

Measured best(const Measured& a, const Measured& b) {
  // Each field is chosen on its own, so the result may mix figures of both runs.
  return {std::min(a.seconds, b.seconds), std::min(a.cpu, b.cpu), std::max(a.peakKb, b.peakKb)};
}

std::string selfPath() { return std::filesystem::read_symlink("/proc/self/exe").string(); }
