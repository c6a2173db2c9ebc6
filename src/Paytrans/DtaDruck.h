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
  // After a print that failed: whether the printer was not ready (the user
  // was told and chose one for the next try), else what failed and why.
  bool nichtBereit = false;
  std::string grund;
};

bool Dta_PrintControlFile(const std::string& path, DtaDrucker& drucker);
