#pragma once
// The posting run of one period with the dialog's defaults, as the tests of
// the evaluations bring the demo company's bookings into the totals first.
#include <string>

#include "kivtest/ModuleRun.h"

namespace kivtest {

// Starts the period, takes the defaults and closes the dialog.
Fragment postPeriodWithDefaults(int periode);

// Module 10058 run on the company with that script, dated `today`.
RunResult postPeriod(Company& company, int periode, const std::string& today);

}  // namespace kivtest
