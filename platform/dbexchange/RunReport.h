#pragma once
// What a run did, for the user (the text of the message the control shows)
// and for the transcript (docs/scripting.md).
#include <string>

#include "ExchangeRun.h"

namespace kiv::dbexchange {

std::string reportText(bool import, const ExchangeRequest& request, const ExchangeResult& result);
void recordRun(bool import, const ExchangeRequest& request, const ExchangeResult& result);

}  // namespace kiv::dbexchange
