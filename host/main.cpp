// kivhost: creates company folders and runs the modules on them.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "AppSettings.h"
#include "CommandLine.h"
#include "CompanyDatabase.h"
#include "CompanyFolder.h"
#include "EntryCall.h"
#include "GridControl.h"
#include "Host.h"
#include "HostError.h"
#include "Integer.h"
#include "ModuleTable.h"
#include "QlbIni.h"
#include "Lfn.h"
#include "QuelbEd.h"
#include "ScriptedDesktop.h"
#include "Serve.h"
#include "Session.h"
#include "TabControl.h"
#include "Toolbar.h"
#include "Transcript.h"

using namespace kivhost;

namespace {

// Printed to standard output for help. Otherwise it is the text of an exitUsage error, which main
// writes to standard error behind "kivhost: ".
const char usage[] =
    "Aufruf:\n"
    "  kivhost init ORDNER [--demo]\n"
    "      legt einen neuen Firmenordner an (mit --demo die Beispielfirma)\n"
    "  kivhost run ORDNER MODUL [PARAMETER [ZWEITER_WERT]] [--script DATEI] [--today JJJJ-MM-TT] [--transcript DATEI]\n"
    "      startet das Modul mit der Anwendungsmodulnummer MODUL auf der Firma\n"
    "  kivhost call ORDNER BIBLIOTHEK EINSPRUNG [WERT...] [--script DATEI] [--today JJJJ-MM-TT] [--transcript DATEI]\n"
    "      ruft einen Einsprung einer Bibliothek auf, der kein Modul ist (Init, ...)\n"
    "  kivhost start ORDNER [--script DATEI] [--today JJJJ-MM-TT] [--transcript DATEI]\n"
    "      beginnt die Arbeit mit der Firma: fragt die Startabfragen und öffnet, was fällig ist\n"
    "  kivhost serve ORDNER [--port N] [--today JJJJ-MM-TT] [--transcript DATEI] [--record DATEI]\n"
    "      zeigt den Desktop der Firma im Browser auf diesem Rechner (nur 127.0.0.1)\n"
    "  kivhost modules\n"
    "      zeigt die Modultabelle\n";

// The options with a value that run, call and start hand to the parser. sessionOptionsOf reads the
// same names, so a new option has to be added in both places.
const std::set<std::string_view> sessionOptions{"script", "today", "transcript"};

// An option that is not given leaves its default: no date and empty paths. The desktop pointer
// stays null, so these commands run on the script's desktop.
SessionOptions sessionOptionsOf(const CommandLine& line) {
  SessionOptions options;
  if (const std::string* today = line.option("today")) options.today = parseDate(*today);
  if (const std::string* script = line.option("script")) options.scriptPath = *script;
  if (const std::string* transcript = line.option("transcript")) options.transcriptPath = *transcript;
  return options;
}

// Runs `work` on the company with everything a run installs, then prints the
// transcript (also when the run failed, so the person sees how far it came).
template <class Work>
int runOnCompany(const std::string& dir, const SessionOptions& options, Work work) {
  // Everything up to the try block stands outside it, so an error in the folder, the settings or
  // the module table goes straight to the caller and no transcript is printed.
  CompanyFolder company = CompanyFolder::open(dir);
  AppSettings settings = AppSettings::read(company.appIni());
  requireTextSettings(company.userIni());
  std::string program = kiv::programFolder();
  Host host(program, ModuleTable::read(ModuleTable::standardSources(program)), company, settings);
  // Outcome of the run, kept here so that the transcript can be printed before the error is thrown
  // on.
  int status = exitOk;
  std::string failure;
  try {
    // Lives inside the try block, so its destructor has run before a handler is entered and before
    // the transcript is printed. The host is declared outside and outlives it.
    Session session(host, settings, options);
    host.openCompanyDatabase();
    host.logOn();
    work(host);
    // Reached only when the work returned. After an exception the first error stands, and steps
    // left over in the script are not reported on top of it.
    session.finish();
    // A module can return normally although the connection was lost; the run still counts as
    // failed then. An error from finish comes first.
    if (!host.connectionLost().empty()) throw HostError(exitFailed, host.connectionLost());
  } catch (const HostError& error) {
    status = error.status();
    failure = error.what();
  } catch (const kiv::DesktopError& error) {
    // The handlers are tried in order, so those with a status of their own stand before the one
    // for std::exception.
    status = exitScript;
    failure = error.what();
  } catch (const std::exception& error) {
    status = exitFailed;
    failure = std::string("Der Lauf endete mit einem Fehler: ") + error.what();
  } catch (...) {
    // Whatever a module lets out ends the run like any other failure, with
    // the transcript so far, not by aborting the program.
    status = exitFailed;
    failure = "Der Lauf endete mit einem Fehler, den das Modul nicht benennt.";
  }
  for (const std::string& line : kiv::Transcript::instance().lines()) std::printf("%s\n", line.c_str());
  // Flushed before the throw, so the transcript is out before main writes the message to standard
  // error.
  std::fflush(stdout);
  if (status != exitOk) throw HostError(static_cast<ExitStatus>(status), failure);
  return exitOk;
}

int commandInit(const std::vector<std::string>& words) {
  CommandLine line = CommandLine::parse(words, {}, {"demo"});
  if (line.positional.size() != 1) throw HostError(exitUsage, usage);
  bool demo = line.flags.contains("demo");
  // Settings, demo files and databases are made inside the callback, so an error thrown here
  // passes through create before it reaches main.
  CompanyFolder company = CompanyFolder::create(line.positional[0], [&](const CompanyFolder& building) {
    std::string error;
    if (demo) {
      AppSettings::appendDemoSettings(building.appIni(), kiv::programFolder() + "data/demo");
      AppSettings::appendDemoSettings(building.userIni(), kiv::programFolder() + "data/demo", ".user");
      // The demo's evaluations carry the name of its company, not of its folder.
      QlbIni(building.appIni().c_str(), "Datenbank").WriteStr("Name", "Lindner Bürotechnik");
      building.provideDemoFiles(kiv::programFolder());
    }
    // Read only after the demo settings were appended, because the connect string comes from the
    // same file.
    std::string connect = AppSettings::read(building.appIni()).connectString(building.path());
    if (!kiv::db::createCompanyDatabase(connect, demo, error, kiv::programFolder() + "data"))
      throw HostError(exitFailed, "Die Datenbank der neuen Firma kann nicht angelegt werden: " + error);
    if (demo && !kiv::db::createDemoArchives(building.path(), error, kiv::programFolder() + "data"))
      throw HostError(exitFailed, "Die Archive der Demo-Firma können nicht angelegt werden: " + error);
  });
  std::printf("Firmenordner %s angelegt.\n", company.path().c_str());
  return exitOk;
}

int commandRun(const std::vector<std::string>& words) {
  CommandLine line = CommandLine::parse(words, sessionOptions, {});
  // Folder and module are required, up to two values may follow: "run F 12 A B" gives four words,
  // with A as value 0 and B as value 1.
  if (line.positional.size() < 2 || line.positional.size() > 4) throw HostError(exitUsage, usage);
  std::optional<int32_t> id = parseModuleId(line.positional[1]);
  if (!id) throw HostError(exitUsage, "\"" + line.positional[1] + "\" ist keine Anwendungsmodulnummer.");
  ArgumentList values;
  for (size_t i = 2; i < line.positional.size(); ++i) values.add(line.positional[i]);
  // A value that was not given becomes a default EntryValue, so start can be called with both in
  // every case.
  auto value = [&](size_t i) { return i < values.size() ? EntryValue{values.values()[i], values.shown(i)} : EntryValue{}; };
  // runOnCompany opens the folder again for itself; the forms have to be in place before the
  // module starts.
  CompanyFolder::open(line.positional[0]).provideForms(kiv::programFolder());
  return runOnCompany(line.positional[0], sessionOptionsOf(line),
                      [&](Host& host) {
                        // Messages the module left posted are run before the document windows get
                        // their turn. The lambda may capture by reference because runOnCompany has
                        // finished with it when it returns.
                        host.start(*id, value(0), value(1));
                        host.runPostedMessages();
                        host.runDocumentWindows();
                      });
}

int commandCall(const std::vector<std::string>& words) {
  CommandLine line = CommandLine::parse(words, sessionOptions, {});
  if (line.positional.size() < 3) throw HostError(exitUsage, usage);
  // Folder, library and entry take the first three places, so the values begin at index 3 and the
  // limit is counted from there.
  if (line.positional.size() > 3 + maxEntryArguments)
    throw HostError(exitUsage, "Ein Einsprung nimmt höchstens " + std::to_string(maxEntryArguments) + " Werte.");
  ArgumentList arguments;
  for (size_t i = 3; i < line.positional.size(); ++i) arguments.add(line.positional[i]);
  // Unlike run, this provides no forms first and runs neither posted messages nor document windows
  // after the call.
  return runOnCompany(line.positional[0], sessionOptionsOf(line),
                      [&](Host& host) { host.call(line.positional[1], line.positional[2], arguments); });
}

int commandStart(const std::vector<std::string>& words) {
  CommandLine line = CommandLine::parse(words, sessionOptions, {});
  if (line.positional.size() != 1) throw HostError(exitUsage, usage);
  // No module is named here: the host's startSession decides what opens, and the document windows
  // run afterwards.
  return runOnCompany(line.positional[0], sessionOptionsOf(line), [](Host& host) {
    host.startSession();
    host.runDocumentWindows();
  });
}

int commandModules(const std::vector<std::string>& words) {
  CommandLine line = CommandLine::parse(words, {}, {});
  if (!line.positional.empty()) throw HostError(exitUsage, usage);
  // Needs no company folder. These are the sources runOnCompany reads too, so the list shows the
  // modules that run knows.
  ModuleTable table = ModuleTable::read(ModuleTable::standardSources(kiv::programFolder()));
  // The fifth and sixth field only where a row sets them, so that each line reads back as the row it came from.
  for (const ModuleRecord& module : table.records()) {
    std::printf("%d\t%s\t%s\t%s", module.id, module.library.c_str(), module.entry.c_str(), module.name.c_str());
    // The fields are told apart by position, so a row with a start query prints its value count
    // even when that is the default. Without it, "start" would move from the sixth field to the
    // fifth.
    if (module.values != ModuleRecord::defaultValues || module.startQuery) std::printf("\t%d", module.values);
    if (module.startQuery) std::printf("\tstart");
    std::printf("\n");
  }
  return exitOk;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> words(argv + 1, argv + argc);
  try {
    // The platform's controls and their script steps, before a script is read or a library loaded.
    registerQuelbEd();
    kiv::spread::registerGridControl();
    kiv::toolbar::registerToolbarControl();
    kiv::tab::registerTabControl();
    if (words.empty()) throw HostError(exitUsage, usage);
    std::string command = words.front();
    // With the command word removed, positional[0] is the first argument after it in every
    // command.
    words.erase(words.begin());
    if (command == "init") return commandInit(words);
    if (command == "run") return commandRun(words);
    if (command == "call") return commandCall(words);
    if (command == "start") return commandStart(words);
    if (command == "modules") return commandModules(words);
    if (command == "serve") return commandServe(words);
    if (command == "help" || command == "--help") {
      std::fputs(usage, stdout);
      return exitOk;
    }
    // Reached only when no command above matched, since each of those branches returns.
    throw HostError(exitUsage, "Unbekannter Befehl \"" + command + "\".\n" + usage);
  } catch (const HostError& error) {
    // A HostError brings its own exit status; whatever else arrives here ends with exitFailed.
    std::fprintf(stderr, "kivhost: %s\n", error.what());
    return error.status();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kivhost: %s\n", error.what());
    return exitFailed;
  } catch (...) {
    std::fprintf(stderr, "kivhost: Der Befehl endete mit einem unbekannten Fehler.\n");
    return exitFailed;
  }
}
