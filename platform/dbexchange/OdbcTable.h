#pragma once
// The tables of an ODBC data source, for the import. The source is named as
// the user gave it: a data source name unixODBC knows, or a whole connect
// string ("DRIVER=...;Database=...;"). Neither is ever spliced into a text
// of ours: a name goes to the driver manager as the data source argument of
// its connect call, a connect string as it stands.
#include "ForeignTable.h"

namespace kiv::dbexchange {

std::unique_ptr<TableReader> readOdbc(const ForeignRequest& request);

// A source as messages and the transcript may show it: the values of the
// password keys of a connect string are blanked out.
std::string shownSource(const std::string& source);

}  // namespace kiv::dbexchange
