/*
 * Asks the settings for the name first and otherwise cuts the last folder name out of the data
 * path; either way the result lies in one static buffer.
 */
#include "AppDSN.h"

#include <algorithm>
#include <string>

#include "AppServices.h"
#include "QlbIni.h"

const char* Qlb_AppDSN() {
  static char name[256];
  const char* value = Qlb_IniAppValue("Name", "", name, sizeof name, "Datenbank");
  if (value && *value) return name;
  std::string folder = Qlb_AppDataPath();
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  // Without a slash, npos + 1 wraps to 0 and the whole text is kept.
  folder = folder.substr(folder.rfind('/') + 1);
  folder.copy(name, sizeof name - 1);
  name[std::min(folder.size(), sizeof name - 1)] = 0;
  return name;
}
