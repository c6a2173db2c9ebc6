#pragma once
// The user administration: an administrator picks a user, grants or
// withdraws the administrator status and the right to each application
// module, saves, creates and deletes users and changes a password.
#include <string>

#include "AppCheckListBox.h"
#include "CButton.h"
#include "QlbDlg.h"
#include "QuelbUsr.h"

class DlgPermsets : public QlbAppDlg {
 public:
  DlgPermsets();
  ~DlgPermsets() override;

  std::string m_strAngemeldet;  // the logged-on user, set before the dialog runs

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;      // "&Speichern"
  void OnCancel() override;  // "S&chließen"
  void OnSelchangeBenutzer();
  void OnNeu();
  void OnLoeschen();
  void OnKennwort();
  DECLARE_MESSAGE_MAP()

 private:
  bool BenutzerListe(const std::string& angemeldet);
  bool RechteListe();
  void Laden(const std::string& name);
  bool Speichern();
  void Merken(const QLB_USR_DB_STRUCT& daten);
  bool Geaendert();
  void Freigeben(const std::string& name);
  std::string Gewaehlt();
  std::string NameBei(int index);

  CComboBox m_Benutzer;
  CButton m_Admin;
  AppCheckListBox m_Rechte;
  QlbUserRecSet m_Set;
  std::string m_strGewaehlt;
  // as last loaded or saved
  std::string m_strGeladen;
  bool m_bAdmin = false;
  QLB_USR_DB_STRUCT m_Stand{};
};
