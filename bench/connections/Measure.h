#pragma once
// A program run in a child process of its own, so that its peak memory is
// its own, with its wall time, processor time and peak memory.
#include <string>
#include <vector>

struct Measured {
  double seconds = 0;  // wall time
  double cpu = 0;      // user and system time
  long peakKb = 0;
};

// Runs words[0] with the words; quiet sends its standard output to
// /dev/null. A program that fails ends the benchmark.
Measured runProcess(const std::vector<std::string>& words, bool quiet);
// The better time and the higher peak of two runs of the same work.
Measured best(const Measured& a, const Measured& b);
// This program's own path, to run its baselines as children.
std::string selfPath();
