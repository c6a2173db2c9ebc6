#pragma once
// The tables of an Access file (*.mdb, *.accdb), for the import, through
// mdbtools. Nothing here writes Access files: no library on this system can.
#include "ForeignTable.h"

namespace kiv::dbexchange {

std::unique_ptr<TableReader> readAccess(const ForeignRequest& request);

}  // namespace kiv::dbexchange
