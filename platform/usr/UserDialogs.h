#pragma once
// The user library's dialogs, through the desktop so that a script answers
// them: a new user, a changed password and the log-on. Password fields are
// read only to be hashed or checked and are cleared right after.
#include <string>

class CDatabase;

enum : int {
  IDD_USR_NEU = 64120,
  IDD_USR_KENNWORT = 64121,
  IDD_USR_ANMELDUNG = 64122,
  IDC_USR_NAME = 100,      // the new user's name; the log-on's name; the old password
  IDC_USR_KENNWORT = 101,  // the password; the new password
  IDC_USR_WIEDERHOLT = 102,
};

namespace kiv::usr {

// The log-on dialog: the name and password typed, false when cancelled.
bool logOnDialog(std::string& name, std::string& password);

}  // namespace kiv::usr
