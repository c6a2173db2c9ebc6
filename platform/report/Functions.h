#pragma once
// The functions of the report engine's expressions.
#include <string>
#include <string_view>
#include <vector>

#include "Job.h"
#include "Value.h"

namespace kiv::report {

struct Function {
  const char* name;
  int minArgs;
  int maxArgs;
  bool lazy;  // evaluates its own arguments (Cond)
  bool (*call)(const Job& job, const std::vector<Value>& args, Value& out, std::string& error);
};

// Names compare without regard to case; null for an unknown function.
const Function* findFunction(std::string_view name);

}  // namespace kiv::report
