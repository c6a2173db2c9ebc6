/*
 * Turns the connect text of a module into one the driver manager accepts. The text is split once
 * into key and value pairs, the needed values are looked up in them, and a new string is built
 * from these alone, so unknown keys drop out by not being copied. The result is cleared first and
 * filled after the last check, so a refused text leaves it empty.
 */
#include "ModuleConnect.h"

#include <string_view>
#include <vector>

#include "TextCase.h"

namespace kiv::db {

namespace {

struct Pair {
  std::string key;
  std::string value;
};

// Splits at ';' and then at the first '=', so a value may itself hold '='. Keys lose their outer
// blanks, values keep theirs: "A=1;;B = 2" gives A with "1" and B with " 2".
std::vector<Pair> pairsOf(const std::string& text) {
  std::vector<Pair> pairs;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(';', at);
    if (end == std::string::npos) end = text.size();
    std::string element = text.substr(at, end - at);
    size_t equals = element.find('=');
    // A value without a key names nothing the driver could take.
    if (equals != std::string::npos) pairs.push_back({trimmed(element.substr(0, equals), " "), element.substr(equals + 1)});
    at = end + 1;
  }
  return pairs;
}

// The pointer leads into the given list and is good as long as that list is unchanged. Of a
// repeated key the first one counts.
const std::string* valueOf(const std::vector<Pair>& pairs, const char* key) {
  for (const Pair& pair : pairs)
    if (equalNoCase(pair.key, key)) return &pair.value;
  return nullptr;
}

// A path as the path of an SQLite URI: the characters that end or escape a
// part of it are written as %XX.
std::string uriPath(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#' || c == ' ') {
      out += '%';
      // High half of the byte, then the low half: a blank is 0x20 and becomes "%20".
      out += hex[static_cast<unsigned char>(c) >> 4];
      out += hex[static_cast<unsigned char>(c) & 15];
    } else {
      out += c;
    }
  }
  return out;
}

bool isSqliteDriver(const std::string& driver) {
  return driver.size() >= 6 && equalNoCase(std::string_view(driver).substr(0, 6), "SQLite");
}

}  // namespace

bool moduleConnectString(const std::string& moduleText, std::string& connect, std::string& error) {
  connect.clear();
  std::string text = moduleText;
  if (text.size() >= 5 && equalNoCase(std::string_view(text).substr(0, 5), "ODBC;")) text.erase(0, 5);
  if (text.find_first_of("{}") != std::string::npos) {
    error = "Der Verbindungstext enthält '{' oder '}'.";
    return false;
  }
  std::vector<Pair> pairs = pairsOf(text);
  const std::string* driver = valueOf(pairs, "Driver");
  if (!driver || trimmed(*driver, " ").empty()) {
    error = "Der Verbindungstext nennt keinen ODBC-Treiber.";
    return false;
  }
  const std::string* file = valueOf(pairs, "DBQ");
  // "Database" is asked for when the DBQ key is absent; a DBQ that is present but empty is refused
  // below.
  if (!file) file = valueOf(pairs, "Database");
  if (!file || file->empty()) {
    error = "Der Verbindungstext nennt keine Datenbankdatei.";
    return false;
  }
  connect = "DRIVER=" + trimmed(*driver, " ") + ";";
  if (isSqliteDriver(*driver)) {
    // The '?' begins the parameters of the URI, which is why one inside the file name has to be
    // escaped before.
    connect += "Database=file:" + uriPath(*file) + "?mode=ro;";
  } else {
    connect += "Database=" + *file + ";";
    if (const std::string* user = valueOf(pairs, "UID"); user && !user->empty()) connect += "UID=" + *user + ";";
  }
  if (const std::string* timeout = valueOf(pairs, "Timeout")) connect += "Timeout=" + trimmed(*timeout, " ") + ";";
  return true;
}

}  // namespace kiv::db
