#include "Session.h"

#include "HostError.h"
#include "Today.h"
#include "Transcript.h"

namespace kivhost {

Session::Session(Host& host, const AppSettings& settings, const SessionOptions& options) {
  if (!options.scriptPath.empty())
    throw HostError(exitUsage, "Skripte kann diese Fassung von kivhost noch nicht abspielen.");
  if (!options.transcriptPath.empty() && !kiv::Transcript::instance().openFile(options.transcriptPath))
    throw HostError(exitFailed, "Das Protokoll " + options.transcriptPath + " kann nicht geschrieben werden.");
  if (options.today) kiv::setToday(*options.today);
  kiv::setHostServices(&host);
}

Session::~Session() {
  kiv::setHostServices(nullptr);
  kiv::Transcript::instance().closeFile();
}

}  // namespace kivhost
