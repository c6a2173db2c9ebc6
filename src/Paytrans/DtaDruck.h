#pragma once
// Prints a control file: one printed line per line of the file in a
// fixed-pitch font, a new page at each form feed line.
#include <optional>
#include <string>

#include "QlbPrint.h"

// The printer the control lists of a run go to: the default printer until
// the user chooses another one, which then serves the rest of the run.
struct DtaDrucker {
  std::optional<QLB_PRINT_INFO> gewaehlt;
};

bool Dta_PrintControlFile(const std::string& path, DtaDrucker& drucker);
