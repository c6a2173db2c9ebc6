/*
 * Maps a kind index to its reader and writer functions and builds the error text the kinds share.
 * The versions of one format repeat the same functions, as the index itself travels on in
 * ForeignRequest::kind.
 */
#include "AccessTable.h"
#include "DbfTable.h"
#include "ForeignTable.h"
#include "OdbcTable.h"
#include "ParadoxTable.h"

namespace kiv::dbexchange {

namespace {

// By the index of the kind list: Access, Paradox 3.x to 5.x, dBase III to V,
// FoxPro 2.0 to 3.0, ODBC.
const ForeignKind kKinds[] = {
    {"Access", false, readAccess, nullptr, "keine Bibliothek auf diesem System schreibt Access-Dateien"},
    {"Paradox", true, readParadox, writeParadox, nullptr},
    {"Paradox", true, readParadox, writeParadox, nullptr},
    {"Paradox", true, readParadox, writeParadox, nullptr},
    {"dBase", true, readDbf, writeDbf, nullptr},
    {"dBase", true, readDbf, writeDbf, nullptr},
    {"dBase", true, readDbf, writeDbf, nullptr},
    {"FoxPro", true, readDbf, writeDbf, nullptr},
    {"FoxPro", true, readDbf, writeDbf, nullptr},
    {"FoxPro", true, readDbf, writeDbf, nullptr},
    {"FoxPro", true, readDbf, writeDbf, nullptr},
    {"ODBC", false, readOdbc, nullptr, "eine ODBC-Datenquelle wird nur gelesen"},
};

}  // namespace

// The list has 12 entries: 0 to 11 give a pointer into the static table, which stays valid, while
// -1 or 12 give null.
const ForeignKind* foreignKind(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kKinds)) ? &kKinds[index] : nullptr;
}

ForeignError foreignError(const ForeignRequest& request, const std::string& what, long row) {
  // Row 0 leaves out the row part. The closing point is added here, so `what` comes without one.
  return ForeignError("Datei " + shownSource(request.file) + ", Tabelle " + request.table +
                      (row ? ", Zeile " + std::to_string(row) : "") + ": " + what + ".");
}

}  // namespace kiv::dbexchange
