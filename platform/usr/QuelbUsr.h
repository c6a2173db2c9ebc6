#pragma once
// The user library: the users of the company with their administrator flag,
// their rights to the application modules and their passwords, the user
// logged on, and the dialogs that create a user and change a password.
//
// Users are rows of the table Benutzer of the company database. A password
// is kept only as an Argon2id hash with its own salt (libsodium); what the
// library hands out for a user's password is that hash, a token the change
// dialog checks the old password against, never the password. A company
// without users has no log-on: the run is its single administrator.
#include <cstdint>
#include <string>

#include "QlbDBRecSet.h"

enum : int {
  QLB_USR_NAME_LEN = 30,    // characters of a user name
  QLB_USR_PWD_LEN = 30,     // characters of a password
  QLB_USR_APP_MAX = 80,     // application entries of a record
  QLB_USR_TOKEN_SIZE = 128, // bytes of the buffer Qlb_UsrPwdGet fills
};

#pragma pack(push, 1)
struct QLB_USR_APP_ENTRY {
  int32_t lAppId;
  uint8_t bErlaubt;  // 1 allowed, 0 not
};

// The stored part of a user: what Permset reads and writes.
struct QLB_USR_DB_STRUCT {
  int32_t nAdmin;
  int32_t nAnzahl;  // application entries in use
  QLB_USR_APP_ENTRY Apps[QLB_USR_APP_MAX];
  uint8_t reserviert[333];
};
#pragma pack(pop)
static_assert(sizeof(QLB_USR_DB_STRUCT) == 741);

struct QLB_USR_APP_MODINFO {
  long lAppId;
  const char* pszName;
};

// The table's recordset; the modules read its column Name.
class QlbUserRecSet : public QlbDBRecSet {
  DECLARE_DYNAMIC(QlbUserRecSet)

 public:
  explicit QlbUserRecSet(CDatabase* pDatabase = nullptr);

  CString m_Name;
  CString m_Daten;
  CString m_Kennwort;

  CString GetDefaultSQL() override { return "Benutzer"; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  // The current row's record into the zeroed buffer.
  void DeCryptData(QLB_USR_DB_STRUCT* data);
  // Writes the record into the current row; false when the database refuses.
  bool UpdateUser(const QLB_USR_DB_STRUCT* data);
};

// Null for the logged-on user.
bool Qlb_UsrHasAdminStatus(const char* name);
bool Qlb_UsrIsAdmin(const char* name);
// The logged-on user's name into a buffer of QLB_USR_NAME_LEN + 1 bytes.
void Qlb_UsrGetCurrent(char* name, char* second);
// Makes the user current again, so that the stored rights apply at once.
void Qlb_UsrSetCurrent(const char* name, const char* second);

// The application modules of the host's module table, by index 0 to 79;
// null past the last.
const QLB_USR_APP_MODINFO* Qlb_UsrAppModInfoFromIndex(int index);
long Qlb_UsrAppIdGetAt(int index);
// An entry for every application module (new ones not allowed), none for a
// module the table no longer has.
void Qlb_UsrFixAppIds(QLB_USR_DB_STRUCT* data);

bool Qlb_UsrDelete(const char* name);
// The new-user dialog (name, password twice); the new name comes back in
// name (QLB_USR_NAME_LEN + 1 bytes). False when cancelled.
bool Qlb_UsrPwdDlgNew(char* name, char* second);
// The user's password token into a buffer of QLB_USR_TOKEN_SIZE bytes.
bool Qlb_UsrPwdGet(char* token, const char* name);
// The change dialog: the old password, checked against the token, and the
// new one twice. The new password is stored as its hash and not handed back:
// the buffer is left empty. False when cancelled.
bool Qlb_UsrPwdDlgChange(const char* name, const char* token, char* newPassword);

namespace kiv::usr {

// Why a name cannot be a user's (it names a folder too); empty when it can.
std::string nameRefusal(const std::string& name);
// A new user with the password, not an administrator unless asked, with no
// rights; false (and why) when the name is refused or taken.
bool createUser(CDatabase& db, const std::string& name, const std::string& password, bool admin, std::string& why);
bool hasUsers(CDatabase& db);
// True when the name and password are a user's; that user is then logged on.
bool logOn(CDatabase& db, const std::string& name, const std::string& password);
// Whether the logged-on user may start the module: an administrator, or a
// user with the right to it; always in a company without users.
bool mayStart(long moduleId);
// Forgets the logged-on user (the next company starts without one).
void logOff();

}  // namespace kiv::usr
