#pragma once
// The forms of the VAT advance return that ust.ini offers, and the settings
// of the one chosen in the period dialog: its two form files, the three
// rates of its year, the year and its switches; and the print offset kept in
// its form files.
#include "CObject.h"
#include "CString.h"
#include "QlbIni.h"
#include "win_types.h"

class FORMULAR_INFO : public CObject {
  DECLARE_DYNCREATE(FORMULAR_INFO)
 public:
  FORMULAR_INFO();

  bool IniOeffnen(HWND fenster);
  // Fills the form choice of the period dialog and selects the default.
  bool FormulareLesen();
  bool DefaultSetzen();
  // The selected form's full settings.
  bool FormularLesen();
  // The selected form's Euro and alignment switches.
  bool FormularWechsel();
  bool OffsetLesen(int& x, int& y);
  bool OffsetSchreiben(int x, int y);

  QlbIni m_Ini;
  HWND m_hWnd = nullptr;
  int m_nFormularId = 1001;
  CString m_strFormular;
  char m_szIniFile1[260] = {};
  char m_szIniFile2[260] = {};
  double m_dSteuersatz1 = 0;
  double m_dSteuersatz2 = 0;
  double m_dSteuersatz3 = 0;
  int m_nYear = 0;
  bool m_bAusrichten = false;
  bool m_bEuro = false;
  bool m_bSeitenwechselMeldung = false;
  bool m_bAusgabeInVordruck = false;
  char m_szBuffer[257] = {};

 private:
  bool FensterDa(long code);
  // The form name the choice shows; message 26 when there is none.
  bool AusgewaehlterName();
};
