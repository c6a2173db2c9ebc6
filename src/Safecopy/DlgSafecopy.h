#pragma once
// The backup launcher: starts the backup program of the user settings on the
// company's data folder with the database connection closed, and opens the
// connection again when the dialog closes, once the program has ended.
#include <string>

#include "QlbDlg.h"

class DlgSafecopy : public QlbAppDlg {
 public:
  DlgSafecopy();

  // Runs the launcher: the dialog when a program is set (its result), else
  // the offer of the user settings (7 when declined, else 2).
  int Run();

  // "{Mandant}" (in any case of letters) in the arguments, the first one
  // only, becomes the data folder. The text is split into words first, so the
  // folder stays one word whatever it holds.
  static std::string Argumente(const std::string& text, const std::string& datenordner);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  std::string m_strProgramm;
  std::string m_strArgumente;
  bool m_bVerbindungGeschlossen = false;
  bool m_bEinstellungen = false;  // the user settings are started once the dialog has closed
};
