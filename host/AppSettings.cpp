/*
 * Loads a company's app.ini into an AppSettings value, produces the text of a new one and expands
 * the connect template. Reading first turns away files that are not text, then goes through
 * AppIni, which overwrites a field only when the file has something for it. The defaults therefore
 * live in one place, the struct's initialisers and its constructor, and newFileText writes those
 * same values out. Problems with the content surface as a HostError carrying the file's path, and
 * for a bad value also the section and key.
 */
#include "AppSettings.h"

#include <fstream>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "CompanyDatabase.h"
#include "HostError.h"
#include "Integer.h"
#include "QlbIni.h"

namespace kivhost {

namespace {

const char databaseSection[] = "Datenbank";
const char productSection[] = "Produkt";
const char systemSection[] = "System";

class AppIni {
 public:
  explicit AppIni(const std::string& path) : path_(path), ini_(path.c_str(), nullptr, QlbIni::kProgramSettings) {}

  // Leaves `out` alone when the key is missing, so the caller must put the default there first.
  // The section is state inside ini_ and has to be set before each lookup, since "Name" exists
  // under both [Datenbank] and [Produkt].
  void readText(const char* section, const char* key, std::string& out) {
    ini_.SetSection(section);
    if (ini_.HasKey(key)) out = ini_.ReadStr(key, "");
  }

  // An absent key and an empty value both end as empty text and keep the default. Anything else
  // must parse within min and max, both inclusive: Wartezeit=0 is refused for the range 1 to 3600.
  void readInteger(const char* section, const char* key, int64_t min, int64_t max, int& out) {
    std::string text;
    readText(section, key, text);
    if (text.empty()) return;
    std::optional<int64_t> number = parseInteger(text, min, max);
    if (!number)
      throw HostError(exitFailed, path_ + ": [" + section + "] " + key + "=" + text + " ist keine Zahl von " +
                                      std::to_string(min) + " bis " + std::to_string(max) + ".");
    // The cast loses nothing as long as the caller's limits fit an int, as they do for the calls
    // in read.
    out = static_cast<int>(*number);
  }

 private:
  std::string path_;
  QlbIni ini_;
};

}  // namespace

// No slash stands between the mark and kiv.db because the folder put in its place already ends in
// one: "/srv/a/" gives Database=/srv/a/kiv.db.
AppSettings::AppSettings() : connectTemplate("DRIVER=SQLite3;Database={Mandant}kiv.db;") {}

void requireTextSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Without cutting the buffer to the bytes actually read, the zero padding after a short file
  // would count as NUL bytes below. A file that cannot be opened yields an empty head and passes.
  head.resize(static_cast<size_t>(in.gcount()));
  const bool utf16 = head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF");
  // Tested before the NUL search, because UTF-16 text usually contains NUL bytes too and would get
  // the less helpful message.
  if (utf16)
    throw HostError(exitFailed, path + " ist als UTF-16 gespeichert; bitte speichern Sie die Datei als UTF-8.");
  if (head.find('\0') != std::string::npos)
    throw HostError(exitFailed, path + " ist keine Textdatei; die Einstellungen können nicht gelesen werden.");
}

AppSettings AppSettings::read(const std::string& appIniPath) {
  requireTextSettings(appIniPath);
  AppIni ini(appIniPath);
  AppSettings settings;
  ini.readText(databaseSection, "Connect", settings.connectTemplate);
  ini.readInteger(databaseSection, "Wartezeit", 1, 3600, settings.lockWaitSeconds);
  ini.readText(productSection, "Name", settings.productName);
  ini.readInteger(productSection, "Code", 0, 0x7fffffff, settings.productCode);
  ini.readInteger(productSection, "Variante", 0, 1, settings.variant);
  ini.readInteger(systemSection, "Nachkommastellen", 0, 6, settings.moneyDecimals);
  // Starts as the default so that a file without the key passes the check below, which in turn
  // guarantees exactly one character for separator[0].
  std::string separator(1, settings.decimalSeparator);
  ini.readText(systemSection, "Dezimaltrenner", separator);
  if (separator != "," && separator != ".")
    throw HostError(exitFailed, appIniPath + ": [System] Dezimaltrenner=" + separator + " ist weder \",\" noch \".\".");
  settings.decimalSeparator = separator[0];
  return settings;
}

std::string AppSettings::newFileText(const std::string& name) {
  AppSettings d;
  return "; Einstellungen der Anwendung für diesen Firmenordner\n"
         "\n"
         "[Datenbank]\n"
         "; Name der Firma in den Kopfzeilen der Auswertungen\n"
         "Name=" + name + "\n"
         "; {Mandant} steht für den Firmenordner. Kennwörter gehören nicht hierher,\n"
         "; sondern in die Datenquelle oder die Kennwortdatei des ODBC-Treibers.\n"
         "Connect=" + d.connectTemplate + "\n"
         "; Sekunden, die ein Lauf wartet, während ein anderer Benutzer in die\n"
         "; Datenbank schreibt, bevor er aufgibt\n"
         "Wartezeit=" + std::to_string(d.lockWaitSeconds) + "\n"
         "\n"
         "[Produkt]\n"
         "Name=" + d.productName + "\n"
         "Code=" + std::to_string(d.productCode) + "\n"
         "Variante=" + std::to_string(d.variant) + "\n"
         "\n"
         "[System]\n"
         "Nachkommastellen=" + std::to_string(d.moneyDecimals) + "\n"
         "Dezimaltrenner=" + std::string(1, d.decimalSeparator) + "\n"
         "\n"
         "[Programm]\n"
         "; Ordner der Druckausgaben und Listendateien, im Firmenordner\n"
         "OutputDir=output\n"
         "; Name der Datenbankdatei in den Archivordnern FIBU* des Firmenordners\n"
         "DsnDBFileName=kiv.db\n";
}

void AppSettings::appendDemoSettings(const std::string& iniPath, const std::string& demoFolder,
                                     const std::string& extension) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> files;
  // With the error code, a demo folder that cannot be opened gives no entries instead of an
  // exception, and the ini file is then not touched.
  for (const fs::directory_entry& entry : fs::directory_iterator(demoFolder, error))
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the appended text the same on every machine.
  std::sort(files.begin(), files.end());
  if (files.empty()) return;
  std::ofstream out(iniPath, std::ios::app | std::ios::binary);
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof()) throw HostError(exitFailed, "Die Datei " + file.string() + " kann nicht gelesen werden.");
    // The leading newline keeps the first line of the added text from joining an unfinished last
    // line of the file.
    out << "\n" << text.str();
  }
  // Flushing first lets a failed write show up in the stream state tested next.
  out.flush();
  if (!out) throw HostError(exitFailed, "Die Datei " + iniPath + " kann nicht geschrieben werden.");
}

std::string AppSettings::connectString(const std::string& companyFolder) const {
  std::string text = connectTemplate;
  const std::string mark = "{Mandant}";
  // The search resumes behind the inserted folder, so a folder name containing the mark is not
  // expanded again without end. In the default template the mark is at 24; with "/srv/a/" the next
  // search starts at 31.
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + companyFolder.size()))
    text.replace(at, mark.size(), companyFolder);
  return text;
}

}  // namespace kivhost
