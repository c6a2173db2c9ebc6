/*
 * Turns the outcome of one exchange run into a German message for the user and into transcript
 * entries. Both functions take the same request and result and change neither. A failed run
 * shortens the message to its reason, while the transcript still gets an entry for each table in
 * the result. The closing data-exchange entry comes after the table entries and says how the run
 * ended.
 */
#include "RunReport.h"

#include "OdbcTable.h"
#include "Transcript.h"

namespace kiv::dbexchange {

namespace {

// The message names the first rejected rows; the transcript has them all.
constexpr size_t kRejectedShown = 20;

}  // namespace

std::string reportText(bool import, const ExchangeRequest& request, const ExchangeResult& result) {
  std::string text = (import ? "Der Import aus der Datei " : "Der Export in die Datei ") + shownSource(request.file);
  // A failed run returns here, so counts already in result.tables stay out of the message; listing
  // them would contradict the statement that no data was taken over.
  if (!result.done)
    return text + " ist fehlgeschlagen; " +
           (import ? "es wurden keine Daten übernommen." : "es wurde keine Datei geschrieben.") + "\n\n" +
           result.failure;
  text += " ist abgeschlossen.\n";
  for (const TableResult& table : result.tables) {
    text += "\n";
    if (import) {
      text += table.foreignTable + " nach " + table.companyTable + ": " + std::to_string(table.read) + " gelesen, " +
              std::to_string(table.added) + " hinzugefügt, " + std::to_string(table.replaced) + " ersetzt, " +
              std::to_string(table.rejected.size()) + " abgewiesen";
      // With 23 rejected rows this lists the first 20 and the line below adds "und 3 weitere";
      // with exactly 20 no such line follows.
      for (size_t i = 0; i < table.rejected.size() && i < kRejectedShown; ++i)
        text += "\n  Zeile " + std::to_string(table.rejected[i].row) + ": " + table.rejected[i].reason;
      if (table.rejected.size() > kRejectedShown)
        text += "\n  und " + std::to_string(table.rejected.size() - kRejectedShown) + " weitere";
    } else {
      text += table.companyTable + " nach " + table.foreignTable + ": " + std::to_string(table.written) +
              " Zeilen geschrieben";
    }
  }
  return text;
}

void recordRun(bool import, const ExchangeRequest& request, const ExchangeResult& result) {
  Transcript& transcript = Transcript::instance();
  for (const TableResult& table : result.tables) {
    if (import) {
      transcript.record("data-exchange-table", {{"table", table.foreignTable},
                                                {"company-table", table.companyTable},
                                                {"read", std::to_string(table.read)},
                                                {"added", std::to_string(table.added)},
                                                {"replaced", std::to_string(table.replaced)},
                                                {"rejected", std::to_string(table.rejected.size())}});
      // Rejected rows follow their table's entry, one entry each and without the limit of 20, so
      // the count recorded above matches the number of entries here.
      for (const RejectedRow& rejected : table.rejected)
        transcript.record("data-exchange-rejected", {{"table", table.foreignTable},
                                                     {"row", std::to_string(rejected.row)},
                                                     {"reason", rejected.reason}});
    } else {
      transcript.record("data-exchange-table", {{"table", table.foreignTable},
                                                {"company-table", table.companyTable},
                                                {"written", std::to_string(table.written)}});
    }
  }
  // A file counts as written only after a finished export; an import reads its file, and a failed
  // export reports that none was written.
  if (!import && result.done) transcript.record("file-written", {{"path", request.file}});
  std::string direction = import ? "import" : "export";
  std::string kind = std::to_string(request.kind);
  if (result.done)
    transcript.record("data-exchange", {{"direction", direction}, {"kind", kind}, {"file", shownSource(request.file)},
                                        {"definitions", request.definitions}, {"result", "done"}});
  else
    transcript.record("data-exchange", {{"direction", direction}, {"kind", kind}, {"file", shownSource(request.file)},
                                        {"definitions", request.definitions}, {"result", "failed"},
                                        {"reason", result.failure}});
}

}  // namespace kiv::dbexchange
