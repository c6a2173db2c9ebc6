#pragma once
// dBase III, IV and V and FoxPro 2.x and 3.0 tables, one table per file,
// through the DBF interface of shapelib. A file declares its code page in the
// language driver byte of its header; files are written in the dBase III
// layout, which every one of these programs reads.
#include "ForeignTable.h"

namespace kiv::dbexchange {

std::unique_ptr<TableReader> readDbf(const ForeignRequest& request);
std::unique_ptr<TableWriter> writeDbf(const ForeignRequest& request, const std::vector<ForeignColumn>& columns);

}  // namespace kiv::dbexchange
