#include "AppSettings.h"

#include "HostError.h"
#include "IniFile.h"
#include "Integer.h"

namespace kivhost {

namespace {

const char databaseSection[] = "Datenbank";
const char productSection[] = "Produkt";
const char systemSection[] = "System";

void readInteger(const IniFile& ini, const char* section, const char* key, int64_t min, int64_t max, int& out) {
  std::optional<std::string> text = ini.value(section, key);
  if (!text) return;
  std::optional<int64_t> number = parseInteger(*text, min, max);
  if (!number)
    throw HostError(exitFailed, ini.path() + ": [" + section + "] " + key + "=" + *text + " ist keine Zahl von " +
                                    std::to_string(min) + " bis " + std::to_string(max) + ".");
  out = static_cast<int>(*number);
}

}  // namespace

AppSettings AppSettings::read(const std::string& appIniPath) {
  IniFile ini = IniFile::read(appIniPath);
  AppSettings settings;
  if (auto connect = ini.value(databaseSection, "Connect")) settings.connectTemplate = *connect;
  if (auto name = ini.value(productSection, "Name")) settings.productName = *name;
  readInteger(ini, productSection, "Code", 0, 0x7fffffff, settings.productCode);
  readInteger(ini, productSection, "Variante", 0, 1, settings.variant);
  readInteger(ini, systemSection, "Nachkommastellen", 0, 6, settings.moneyDecimals);
  if (auto separator = ini.value(systemSection, "Dezimaltrenner")) {
    if (*separator != "," && *separator != ".")
      throw HostError(exitFailed, appIniPath + ": [System] Dezimaltrenner=" + *separator +
                                      " ist weder \",\" noch \".\".");
    settings.decimalSeparator = (*separator)[0];
  }
  return settings;
}

std::string AppSettings::newFileText() {
  AppSettings d;
  return "; Einstellungen der Anwendung für diesen Firmenordner\n"
         "\n"
         "[Datenbank]\n"
         "; {Mandant} steht für den Firmenordner. Kennwörter gehören nicht hierher,\n"
         "; sondern in die Datenquelle oder die Kennwortdatei des ODBC-Treibers.\n"
         "Connect=" + d.connectTemplate + "\n"
         "\n"
         "[Produkt]\n"
         "Name=" + d.productName + "\n"
         "Code=" + std::to_string(d.productCode) + "\n"
         "Variante=" + std::to_string(d.variant) + "\n"
         "\n"
         "[System]\n"
         "Nachkommastellen=" + std::to_string(d.moneyDecimals) + "\n"
         "Dezimaltrenner=" + std::string(1, d.decimalSeparator) + "\n";
}

std::string AppSettings::connectString(const std::string& companyFolder) const {
  std::string text = connectTemplate;
  const std::string mark = "{Mandant}";
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + companyFolder.size()))
    text.replace(at, mark.size(), companyFolder);
  return text;
}

}  // namespace kivhost
