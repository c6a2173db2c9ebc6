#pragma once
// Paradox tables, one table per file (*.DB), through pxlib. A file declares
// its code page in its header; files are written in the Paradox 5.x layout
// without a primary index, which Paradox 5 and later read.
#include "ForeignTable.h"

namespace kiv::dbexchange {

std::unique_ptr<TableReader> readParadox(const ForeignRequest& request);
std::unique_ptr<TableWriter> writeParadox(const ForeignRequest& request, const std::vector<ForeignColumn>& columns);

}  // namespace kiv::dbexchange
