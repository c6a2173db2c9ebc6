/*
 * Runs a company's desktop as a page in the browser until waitForStart yields no further choice.
 * The command checks its arguments and settings, builds host, server, desktop and session in that
 * order, then opens the database, prints the address and logs on. After that a menu choice from
 * the page goes through startChosen to a module or a library entry, and outcomeOf turns the result
 * or the exception into the text that runEnded receives. A failed run therefore does not end the
 * command.
 */
#include "Serve.h"

#include <cstdio>
#include <filesystem>

#include "AppSettings.h"
#include "BrowserDesktop.h"
#include "CommandLine.h"
#include "CompanyFolder.h"
#include "EntryCall.h"
#include "DesktopServer.h"
#include "Host.h"
#include "HostError.h"
#include "Integer.h"
#include "Lfn.h"
#include "ModuleTable.h"
#include "Session.h"

namespace kivhost {

namespace {

// The runs the host itself offers beside the modules: library entries that
// are no application module.
struct HostEntry {
  const char* key;
  const char* name;
  const char* library;
  const char* entry;
  std::vector<std::string> values;
};
// The key ties an entry to its menu item: menuOf sends it out and startChosen finds the entry by
// it again, so two entries must not share one.
const HostEntry hostEntries[] = {
    {"ueberweisungen", "Überweisungen (Datenträger)", "Paytrans", "Disclear", {"0", "1"}},
    {"lastschriften", "Lastschriften (Datenträger)", "Paytrans", "Disclear", {"0", "0"}},
};

nlohmann::json menuOf(const ModuleTable& table) {
  nlohmann::json menu = nlohmann::json::array();
  for (const ModuleRecord& module : table.records())
    if (module.id > 0) menu.push_back({{"id", module.id}, {"name", module.name}});
  for (const HostEntry& entry : hostEntries) menu.push_back({{"entry", entry.key}, {"name", entry.name}});
  return menu;
}

// An empty text means that the number is a module id; otherwise the text is the key of a host
// entry.
int startChosen(Host& host, const kiv::browser::PageInput& chosen) {
  if (chosen.text.empty()) {
    int result = host.start(static_cast<int32_t>(chosen.number), {}, {});
    // A designer selection posts its run, as in kivhost run.
    host.runPostedMessages();
    host.runDocumentWindows();
    return result;
  }
  for (const HostEntry& entry : hostEntries)
    if (chosen.text == entry.key) {
      ArgumentList values;
      for (const std::string& value : entry.values) values.add(value);
      return host.call(entry.library, entry.entry, values);
    }
  throw HostError(exitNotStarted, "Der Menüpunkt \"" + chosen.text + "\" ist nicht bekannt.");
}

// How a run ended, in the words the page shows.
template <class Work>
std::string outcomeOf(Work work) {
  // HostError derives from std::runtime_error, so it must be caught before std::exception, or its
  // message would get the general prefix.
  try {
    return "Das Modul endete mit dem Ergebnis " + std::to_string(work()) + ".";
  } catch (const HostError& error) {
    return error.what();
  } catch (const kiv::DesktopError& error) {
    return std::string("Der Lauf wurde abgebrochen: ") + error.what();
  } catch (const std::exception& error) {
    return std::string("Der Lauf endete mit einem Fehler: ") + error.what();
  } catch (...) {
    return "Der Lauf endete mit einem Fehler, den das Modul nicht benennt.";
  }
}

}  // namespace

int commandServe(const std::vector<std::string>& words) {
  CommandLine line = CommandLine::parse(words, {"port", "today", "transcript", "record"}, {});
  if (line.positional.size() != 1)
    throw HostError(exitUsage, "Aufruf: kivhost serve ORDNER [--port N] [--today JJJJ-MM-TT] [--transcript DATEI] "
                               "[--record DATEI]");
  unsigned short port = 0;
  if (const std::string* text = line.option("port")) {
    std::optional<int64_t> number = parseInteger(*text, 0, 65535);
    if (!number) throw HostError(exitUsage, "\"" + *text + "\" ist keine Portnummer (0 bis 65535).");
    port = static_cast<unsigned short>(*number);
  }
  CompanyFolder company = CompanyFolder::open(line.positional[0]);
  AppSettings settings = AppSettings::read(company.appIni());
  requireTextSettings(company.userIni());
  std::string program = kiv::programFolder();
  ModuleTable table = ModuleTable::read(ModuleTable::standardSources(program));
  // The menu is built first because the next line moves the table into the host.
  nlohmann::json menu = menuOf(table);
  Host host(program, std::move(table), company, settings);

  // Declared before the server and the desktop that are given it, so it is destroyed after both.
  kiv::browser::PageInputQueue input;
  std::unique_ptr<kiv::browser::DesktopServer> server;
  try {
    server = std::make_unique<kiv::browser::DesktopServer>(
        kiv::browser::DesktopServer::Options{program + "browser", company.output(), port}, input);
  } catch (const std::runtime_error& error) {
    throw HostError(exitFailed, error.what());
  }
  server->stopOnSignals();
  kiv::browser::BrowserDesktop::Setup setup;
  setup.publish = [&](const std::string& state) { server->publish(state); };
  setup.menu = std::move(menu);
  // The path ends in '/', so parent_path only drops that slash: "/daten/Muster/" gives "Muster".
  setup.company = std::filesystem::path(company.path()).parent_path().filename().string();
  setup.outputFolder = company.output();
  if (const std::string* record = line.option("record")) setup.recordPath = *record;
  kiv::browser::BrowserDesktop desktop(input, std::move(setup));

  SessionOptions options;
  if (const std::string* today = line.option("today")) options.today = parseDate(*today);
  if (const std::string* transcript = line.option("transcript")) options.transcriptPath = *transcript;
  // With a desktop given, the session makes no scripted one. The desktop must outlive the session,
  // whose destructor clears the global desktop pointer; declaring the session later ensures that.
  options.desktop = &desktop;
  Session session(host, settings, options);
  host.openCompanyDatabase();
  // Printed before the log-on, which waits for answers from the page at this address; the flush
  // brings the line out at once even when stdout is a fully buffered pipe.
  std::printf("Der Desktop der Firma steht bereit: %s\n", server->address().c_str());
  std::fflush(stdout);
  // A company with users is entered through the log-on, in the page, as any run is.
  host.logOn();
  // One run at a time: every page of the session shows the same desktop.
  while (std::optional<kiv::browser::PageInput> chosen = desktop.waitForStart())
    desktop.runEnded(outcomeOf([&] { return startChosen(host, *chosen); }));
  std::printf("Der Desktop wurde beendet.\n");
  return exitOk;
}

}  // namespace kivhost
