/*
 * Posts one period with module 10058: the script enters the period in window 10601, accepts the
 * defaults in 10602 and closes 10601 again.
 */
#include "kivtest/PostingRun.h"

namespace kivtest {

Fragment postPeriodWithDefaults(int periode) {
  return {"post period " + std::to_string(periode),
          {"expect-window 10601", "set 1001 " + std::to_string(periode), "click 14", "expect-window 10602",
           "defaults on", "click 1", "expect-window 10601", "click 2"}};
}

RunResult postPeriod(Company& company, int periode, const std::string& today) {
  return ModuleRun(company, 10058).today(today).script({postPeriodWithDefaults(periode)}).run();
}

}  // namespace kivtest
