/*
 * Asks for a new user, a changed password or a log-on in modal dialogs whose templates are defined
 * here. The dialogs share a base that moves the text fields into members and, on OK, asks the
 * derived Judge for a reason to stay open. An empty reason closes the dialog, while any other is
 * shown and the input stays for correction. The new-user and change dialogs write to the database
 * inside Judge, so a refused write also keeps them open.
 */
#include "UserDialogs.h"

#include <sodium.h>

#include "AppGetConnect.h"
#include "CDialog.h"
#include "DataExchange.h"
#include "MessageStore.h"
#include "QuelbUsr.h"
#include "ResourceChain.h"
#include "UserStore.h"
#include "Utf8.h"
#include "WinMessages.h"

namespace {

using namespace kiv::dlg;

kiv::ResourceModule resources("QuelbUsr", [] {
  const DWORD password = ES_AUTOHSCROLL | ES_PASSWORD;
  return std::vector<kiv::DialogTemplate>{
      {IDD_USR_NEU, "Neuer Benutzer", {0, 0, 200, 90}, {
           text("&Name:", {8, 8, 70, 10}), edit(IDC_USR_NAME, {80, 6, 110, 12}),
           text("&Kennwort:", {8, 26, 70, 10}), edit(IDC_USR_KENNWORT, {80, 24, 110, 12}, password),
           text("&Wiederholung:", {8, 44, 70, 10}), edit(IDC_USR_WIEDERHOLT, {80, 42, 110, 12}, password),
           defPushButton(IDOK, "&OK", {40, 68, 50, 14}), pushButton(IDCANCEL, "&Abbrechen", {110, 68, 50, 14}),
       }},
      {IDD_USR_KENNWORT, "Kennwort ändern", {0, 0, 200, 90}, {
           text("&Altes Kennwort:", {8, 8, 70, 10}), edit(IDC_USR_NAME, {80, 6, 110, 12}, password),
           text("&Neues Kennwort:", {8, 26, 70, 10}), edit(IDC_USR_KENNWORT, {80, 24, 110, 12}, password),
           text("&Wiederholung:", {8, 44, 70, 10}), edit(IDC_USR_WIEDERHOLT, {80, 42, 110, 12}, password),
           defPushButton(IDOK, "&OK", {40, 68, 50, 14}), pushButton(IDCANCEL, "&Abbrechen", {110, 68, 50, 14}),
       }},
      {IDD_USR_ANMELDUNG, "Anmeldung", {0, 0, 200, 72}, {
           text("&Benutzer:", {8, 8, 70, 10}), edit(IDC_USR_NAME, {80, 6, 110, 12}),
           text("&Kennwort:", {8, 26, 70, 10}), edit(IDC_USR_KENNWORT, {80, 24, 110, 12}, password),
           defPushButton(IDOK, "&Anmelden", {40, 50, 50, 14}), pushButton(IDCANCEL, "&Abbrechen", {110, 50, 50, 14}),
       }},
  };
});

// The text is passed as an argument to the fixed pattern and not as the pattern itself, since it
// can contain a user name that was typed in.
void tell(const std::string& text) {
  Qlb__Msg(nullptr, reinterpret_cast<intptr_t>("#%s"), kiv::messageArgs(text), 0, QLB_MSG_OK);
}

// Wipes a text that held a password before its memory is given back.
void wipe(CString& text) {
  // A plain memset just before memory is freed may be dropped by the optimizer; sodium_memzero is
  // made not to be.
  if (text.GetLength() > 0) sodium_memzero(text.GetBuffer(text.GetLength()), static_cast<size_t>(text.GetLength()));
  text.Empty();
}

// Three text fields; the derived dialog judges them when OK is clicked and
// keeps the dialog open while they do not do.
class DlgDreiFelder : public CDialog {
 public:
  using CDialog::CDialog;
  // The fields are wiped only here because logOnDialog still reads them through Name and Kennwort
  // after DoModal has returned.
  ~DlgDreiFelder() override {
    wipe(m_Eins);
    wipe(m_Zwei);
    wipe(m_Drei);
  }

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, IDC_USR_NAME, m_Eins);
    DDX_Text(dx, IDC_USR_KENNWORT, m_Zwei);
    // The log-on template has no repetition field, so m_Drei stays empty there.
    if (GetDlgItem(IDC_USR_WIEDERHOLT)) DDX_Text(dx, IDC_USR_WIEDERHOLT, m_Drei);
  }
  void OnOK() override {
    // Judge looks at the members only, so the controls must be copied into them first.
    if (!UpdateData(TRUE)) return;
    std::string why = Judge();
    if (why.empty()) {
      EndDialog(IDOK);
      return;
    }
    tell(why);
  }
  // Returns why the dialog must stay open, or an empty text to close it. It runs again at each
  // click on OK, so an override should store something only after its other checks have passed.
  virtual std::string Judge() = 0;

  static std::string text(const CString& s) { return std::string(static_cast<const char*>(s)); }
  // The limit counts characters and not bytes: 30 umlauts pass although they take 60 bytes in
  // UTF-8.
  static std::string passwordRefusal(const CString& eins, const CString& zwei) {
    if (eins.GetLength() == 0) return "Das Kennwort darf nicht leer sein.";
    if (kiv::utf8Count(text(eins)) > QLB_USR_PWD_LEN)
      return "Das Kennwort darf höchstens " + std::to_string(QLB_USR_PWD_LEN) + " Zeichen lang sein.";
    if (eins != zwei) return "Die beiden Kennwörter sind nicht gleich.";
    return {};
  }

  CString m_Eins, m_Zwei, m_Drei;
};

class DlgNeu : public DlgDreiFelder {
 public:
  DlgNeu() : DlgDreiFelder(IDD_USR_NEU) {}
  std::string m_strName;

 private:
  std::string Judge() override {
    std::string name = text(m_Eins);
    std::string why = kiv::usr::nameRefusal(name);
    if (why.empty()) why = passwordRefusal(m_Zwei, m_Drei);
    CDatabase* db = Qlb_AppGetConnect();
    if (why.empty() && !db) why = "Die Firma hat keine Verbindung zur Datenbank.";
    // createUser puts its own reason into why, for instance that the name is taken. m_strName is
    // set only once the row is stored, so the caller never receives the name of a user who was not
    // created.
    if (why.empty() && !kiv::usr::createUser(*db, name, text(m_Zwei), false, why)) return why;
    if (why.empty()) m_strName = name;
    return why;
  }
};

class DlgKennwort : public DlgDreiFelder {
 public:
  DlgKennwort(std::string name, std::string token)
      : DlgDreiFelder(IDD_USR_KENNWORT), m_strName(std::move(name)), m_strToken(std::move(token)) {}

 private:
  std::string Judge() override {
    // The first field holds the old password here. It is checked against the token given to the
    // constructor; the row is not read again for this.
    if (!kiv::usr::passwordMatches(m_strToken, text(m_Eins))) return "Das alte Kennwort stimmt nicht.";
    std::string why = passwordRefusal(m_Zwei, m_Drei);
    CDatabase* db = Qlb_AppGetConnect();
    if (why.empty() && (!db || !kiv::usr::setPassword(*db, m_strName, text(m_Zwei))))
      why = "Das neue Kennwort kann nicht gespeichert werden.";
    return why;
  }
  std::string m_strName, m_strToken;
};

class DlgAnmeldung : public DlgDreiFelder {
 public:
  DlgAnmeldung() : DlgDreiFelder(IDD_USR_ANMELDUNG) {}
  std::string Name() const { return text(m_Eins); }
  std::string Kennwort() const { return text(m_Zwei); }

 private:
  // Accepts any input, even empty fields; checking the name and password is left to the caller of
  // logOnDialog.
  std::string Judge() override { return {}; }
};

}  // namespace

bool Qlb_UsrPwdDlgNew(char* name, char*) {
  DlgNeu dlg;
  if (dlg.DoModal() != IDOK) return false;
  if (name) kiv::copyBounded(name, QLB_USR_NAME_LEN + 1, dlg.m_strName);
  return true;
}

bool Qlb_UsrPwdDlgChange(const char* name, const char* token, char* newPassword) {
  // Cleared before the arguments are checked, so the buffer is empty on each way out, including
  // cancel.
  if (newPassword) newPassword[0] = '\0';
  if (!name || !token) return false;
  DlgKennwort dlg(name, token);
  return dlg.DoModal() == IDOK;
}

namespace kiv::usr {

bool logOnDialog(std::string& name, std::string& password) {
  DlgAnmeldung dlg;
  if (dlg.DoModal() != IDOK) return false;
  // Reached only after OK; on cancel the caller's two strings keep their former contents.
  name = dlg.Name();
  password = dlg.Kennwort();
  return true;
}

}  // namespace kiv::usr
