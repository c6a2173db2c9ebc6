/*
 * Stores users with their password hashes and rights in the company database, and keeps one
 * process-wide record of who is logged on. Row lookups by name go through openUser, and password
 * hashing and checking through libsodium. After a successful check, logOn has makeCurrent copy the
 * stored flags into the shared record, which mayStart reads without touching the database. Changed
 * rights therefore reach the logged-on user only through Qlb_UsrSetCurrent or another log-on.
 */
#include <sodium.h>

#include <cstring>
#include <map>
#include <vector>

#include "AppGetConnect.h"
#include "HostServices.h"
#include "QuelbUsr.h"
#include "SqlText.h"
#include "UserStore.h"
#include "Utf8.h"

namespace {

struct Angemeldet {
  std::string name;
  // With this default mayStart returns true until makeCurrent replaces the record, so in a company
  // with users the log-on has to come before the first mayStart.
  bool admin = true;  // a company without users: its single administrator
  std::map<long, bool> rechte;
};

Angemeldet& angemeldet() {
  static Angemeldet user;
  return user;
}

// sodium_init returns 0 the first time, 1 when the library is already set up and -1 on failure.
// The static keeps the first result for the whole run, so a failure is not retried.
bool sodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// Each call draws a new salt, so the same password gives a different string every time and hashes
// must be compared through matches, never with ==. An empty result means failure, such as too
// little memory, and callers must not store it.
std::string hashOf(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (!sodiumReady() || crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {};
  return hash;
}

// The salt and cost settings are read from the hash string itself. An empty hash matches no
// password, so a row without one cannot be used to log on.
bool matches(const std::string& hash, const std::string& password) {
  return sodiumReady() && !hash.empty() &&
         crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// The user's row in the set; false when there is none.
bool openUser(QlbUserRecSet& set, const std::string& name) {
  set.m_strFilter = CString("Name = ") + SqlQuote(name.c_str());
  // A new filter takes effect only with a new query, hence the Requery on an open set. False
  // stands for a failed query as well as for no row; createUser separates the two with IsOpen.
  bool ok = set.IsOpen() ? set.Requery() : set.Open();
  return ok && !set.IsEOF();
}

CDatabase* host() { return Qlb_AppGetConnect(); }

bool isAdmin(CDatabase* db, const std::string& name) {
  if (!db) return false;
  QlbUserRecSet set(db);
  if (!openUser(set, name)) return false;
  QLB_USR_DB_STRUCT data;
  set.DeCryptData(&data);
  return data.nAdmin != 0;
}

void makeCurrent(CDatabase& db, const std::string& name) {
  Angemeldet user;
  user.name = name;
  // Switches off the permissive default first: if the row is not found, the user ends up with
  // neither administrator status nor rights. The shared record is replaced only at the end, when
  // the new one is complete.
  user.admin = false;
  QlbUserRecSet set(&db);
  if (openUser(set, name)) {
    QLB_USR_DB_STRUCT data;
    set.DeCryptData(&data);
    user.admin = data.nAdmin != 0;
    for (int i = 0; i < data.nAnzahl; ++i) user.rechte[data.Apps[i].lAppId] = data.Apps[i].bErlaubt != 0;
  }
  angemeldet() = std::move(user);
}

}  // namespace

bool Qlb_UsrHasAdminStatus(const char* name) {
  if (!name) return angemeldet().admin;
  return isAdmin(host(), name);
}

bool Qlb_UsrIsAdmin(const char* name) { return name && isAdmin(host(), name); }

void Qlb_UsrGetCurrent(char* name, char*) {
  if (name) kiv::copyBounded(name, QLB_USR_NAME_LEN + 1, angemeldet().name);
}

void Qlb_UsrSetCurrent(const char* name, const char*) {
  if (name && host()) makeCurrent(*host(), name);
}

bool Qlb_UsrDelete(const char* name) {
  if (!name || !host()) return false;
  QlbUserRecSet set(host());
  if (!openUser(set, name)) return false;
  set.Delete();
  return set.Succeeded();
}

bool Qlb_UsrPwdGet(char* token, const char* name) {
  if (!token || !name || !host()) return false;
  QlbUserRecSet set(host());
  if (!openUser(set, name)) return false;
  // The buffer size of 128 equals crypto_pwhash_STRBYTES, which includes the terminating zero, so
  // a whole hash fits.
  kiv::copyBounded(token, QLB_USR_TOKEN_SIZE, static_cast<const char*>(set.m_Kennwort));
  return true;
}

namespace kiv::usr {

std::string nameRefusal(const std::string& name) {
  if (name.empty()) return "Der Name des Benutzers fehlt.";
  if (kiv::utf8Count(name) > QLB_USR_NAME_LEN)
    return "Der Name des Benutzers darf höchstens " + std::to_string(QLB_USR_NAME_LEN) + " Zeichen lang sein.";
  if (name == "." || name == ".." || name.find("..") != std::string::npos)
    return "Der Name des Benutzers darf nicht \"..\" enthalten.";
  // The unsigned type matters: as signed char, the bytes of an umlaut in UTF-8 would be negative
  // and be refused as control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
        c == '>' || c == '|')
      return "Der Name des Benutzers darf keine Steuerzeichen und keines der Zeichen / \\ : * ? \" < > | enthalten.";
  // front and back need a non-empty name, which the first check ensures.
  if (name.front() == ' ' || name.back() == ' ' || name.back() == '.')
    return "Der Name des Benutzers darf nicht mit einem Leerzeichen beginnen oder enden und nicht mit einem Punkt enden.";
  return {};
}

bool createUser(CDatabase& db, const std::string& name, const std::string& password, bool admin, std::string& why) {
  why = nameRefusal(name);
  if (!why.empty()) return false;
  QlbUserRecSet set(&db);
  if (openUser(set, name)) {
    why = "Den Benutzer " + name + " gibt es schon.";
    return false;
  }
  if (!set.IsOpen()) {
    why = static_cast<const char*>(set.LastError());
    return false;
  }
  // Hashing comes before AddNew, so a failure here leaves no row begun.
  std::string hash = hashOf(password);
  if (hash.empty()) {
    why = "Das Kennwort kann nicht verschlüsselt werden.";
    return false;
  }
  set.AddNew();
  set.m_Name = name.c_str();
  set.m_Daten = admin ? "admin=1;" : "admin=0;";
  set.m_Kennwort = hash.c_str();
  if (set.Succeeded() && set.Update()) return true;
  why = static_cast<const char*>(set.LastError());
  return false;
}

bool setPassword(CDatabase& db, const std::string& name, const std::string& password) {
  QlbUserRecSet set(&db);
  std::string hash = hashOf(password);
  if (hash.empty() || !openUser(set, name)) return false;
  set.Edit();
  set.m_Kennwort = hash.c_str();
  return set.Succeeded() && set.Update();
}

bool passwordMatches(const std::string& token, const std::string& password) { return matches(token, password); }

bool hasUsers(CDatabase& db) {
  QlbUserRecSet set(&db);
  return set.Open() && !set.IsEOF();
}

// An unknown name and a wrong password give the same false, and whoever was current before stays
// so.
bool logOn(CDatabase& db, const std::string& name, const std::string& password) {
  QlbUserRecSet set(&db);
  if (!openUser(set, name) || !matches(static_cast<const char*>(set.m_Kennwort), password)) return false;
  makeCurrent(db, name);
  return true;
}

bool mayStart(long moduleId) {
  const Angemeldet& user = angemeldet();
  if (user.admin) return true;
  // A module without an entry counts as not allowed.
  auto found = user.rechte.find(moduleId);
  return found != user.rechte.end() && found->second;
}

// Goes back to the default record, whose admin flag is true, as a company without users needs it.
void logOff() { angemeldet() = Angemeldet{}; }

}  // namespace kiv::usr
