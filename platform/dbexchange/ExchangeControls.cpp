#include "ExchangeControls.h"

#include "AfxMessageBox.h"
#include "Transcript.h"

namespace kiv {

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

// No kind of foreign database can be moved yet: the run says so and changes
// nothing, rather than reporting a transfer that did not happen.
void ExchangeControl::run() {
  const char* direction = import_ ? "import" : "export";
  Transcript::instance().record("data-exchange", {{"direction", direction},
                                                  {"kind", std::to_string(kind_)},
                                                  {"file", file_},
                                                  {"definitions", definitions_},
                                                  {"result", "refused"}});
  std::string text = std::string(import_ ? "Der Import" : "Der Export") +
                     " dieser Datenbankart ist in dieser Version nicht verfügbar.\nDatei: " + file_ +
                     "\nEs wurden keine Daten übertragen.";
  AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION);
}

}  // namespace kiv
