/*
 * Holds what a dialog sets by dispatch id and, on the run id, hands it to an import or an export.
 * Both controls share this code; they differ in the direction and in the ids given to the
 * constructor.
 */
#include "ExchangeControls.h"

#include "AfxMessageBox.h"
#include "AppServices.h"
#include "ExchangeRun.h"
#include "RunReport.h"

namespace kiv {

// An id counts only together with its type: a known id with a value of another type changes
// nothing and gives false.
bool ExchangeControl::PutProperty(uint32_t dispid, const DispatchValue& value) {
  if (dispid == kDispKind && std::holds_alternative<int32_t>(value)) {
    kind_ = std::get<int32_t>(value);
  } else if (dispid == fileId_ && std::holds_alternative<std::string>(value)) {
    file_ = std::get<std::string>(value);
  } else if (dispid == kDispDefinitions && std::holds_alternative<std::string>(value)) {
    definitions_ = std::get<std::string>(value);
  } else if (dispid == flagId_ && std::holds_alternative<bool>(value)) {
    flag_ = std::get<bool>(value);
  } else {
    return false;
  }
  return true;
}

bool ExchangeControl::Invoke(uint32_t dispid) {
  if (dispid != runId_) return false;
  run();
  return true;
}

// The flag asks for the report in a message; the transcript has it always.
void ExchangeControl::run() {
  dbexchange::ExchangeRequest request{kind_, file_, definitions_, closedConnectString()};
  dbexchange::ExchangeResult result = import_ ? dbexchange::runImport(request) : dbexchange::runExport(request);
  // Recorded before the message, which waits for the user to close it.
  dbexchange::recordRun(import_, request, result);
  if (flag_)
    AfxMessageBox(dbexchange::reportText(import_, request, result).c_str(),
                  result.done ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
}

}  // namespace kiv
