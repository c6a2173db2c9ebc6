#include "Session.h"

#include "AppServices.h"
#include "HostError.h"
#include "Lfn.h"
#include "ResourceChain.h"
#include "Today.h"
#include "Transcript.h"

namespace kivhost {

namespace {

// Without a script nobody answers: the first message box or input the module
// waits for ends the run.
kiv::Script scriptOf(const std::string& path) {
  try {
    return path.empty() ? kiv::Script::parse("kiv-script 1\n", "no script") : kiv::Script::load(path);
  } catch (const kiv::ScriptError& error) {
    throw HostError(exitUsage, std::string("Das Skript taugt nicht: ") + error.what());
  }
}

}  // namespace

Session::Session(Host& host, const AppSettings& settings, const SessionOptions& options) {
  if (!options.desktop) desktop_.emplace(scriptOf(options.scriptPath));
  if (!options.transcriptPath.empty() && !kiv::Transcript::instance().openFile(options.transcriptPath))
    throw HostError(exitFailed, "Das Protokoll " + options.transcriptPath + " kann nicht geschrieben werden.");
  transcriptPath_ = options.transcriptPath;
  if (options.today) kiv::setToday(*options.today);
  kiv::setAppVersion(settings.productName.c_str(), settings.productCode, settings.variant);
  // Amounts group their thousands with the other of the two marks.
  kiv::setSystemInfo(settings.moneyDecimals, settings.decimalSeparator, settings.decimalSeparator == ',' ? '.' : ',');
  kiv::setDesktop(options.desktop ? options.desktop : &*desktop_);
  kiv::desktop().setDocumentFolder(host.dataPath() + "output/");
  kiv::setHostServices(&host);
  mainWindow_.emplace(host);
  kiv::setPictureFolder(host.programDir() + "data/bitmaps/");
  // Bare names a module opens are found in the company folder, until a file
  // dialog moves the current folder.
  Qlb_LfnDirSet(host.dataPath().c_str());
}

void Session::finish() {
  if (desktop_) desktop_->finish();
  if (!transcriptPath_.empty() && !kiv::Transcript::instance().closeFile())
    throw HostError(exitFailed, "Das Protokoll " + transcriptPath_ +
                                    " konnte nicht vollständig geschrieben werden (ist der Datenträger voll?).");
}

Session::~Session() {
  mainWindow_.reset();
  kiv::setHostServices(nullptr);
  kiv::setDesktop(nullptr);
  kiv::Transcript::instance().closeFile();
}

}  // namespace kivhost
