#pragma once
// What the host takes from a company's app.ini: how to reach the database,
// the version record and the system information it hands to the runtime.
#include <string>

namespace kivhost {

struct AppSettings {
  // "{Mandant}" stands for the company folder. Passwords do not belong here:
  // a server database takes them from its ODBC data source or the driver's
  // own password file.
  std::string connectTemplate;
  std::string productName = "Kiv Buchhaltung";
  int productCode = 1;
  int variant = 1;
  int moneyDecimals = 2;
  char decimalSeparator = ',';
  // How long a run waits for another user who is writing to the company's
  // database ([Datenbank] Wartezeit, seconds) before it gives up; long enough
  // for a large posting run of the other user. A Timeout in the connect
  // string takes precedence.
  int lockWaitSeconds = 60;

  // Values missing from the file keep their defaults; a malformed value is a HostError.
  AppSettings();
  static AppSettings read(const std::string& appIniPath);
  // The text of a new company's app.ini, holding the defaults.
  // The name is the company's as the evaluations print it ([Datenbank] Name).
  static std::string newFileText(const std::string& name);
  // The demo company's settings: every data/demo/*.ini of the program folder,
  // in name order, added to the end of a new app.ini, and every *.user file
  // to the end of its user.ini (they continue its section "[Programm]").
  static void appendDemoSettings(const std::string& iniPath, const std::string& demoFolder,
                                 const std::string& extension = ".ini");

  std::string connectString(const std::string& companyFolder) const;
};

// A settings file (app.ini, user.ini) is UTF-8 text; one that holds NUL
// bytes (a binary file, or one saved as UTF-16) would read as all defaults,
// so it is refused with a HostError that says what it is.
void requireTextSettings(const std::string& path);

}  // namespace kivhost
