/*
 * Reads ust.ini in two layers: section Formular lists the forms by index, and a name found there
 * is itself a section with that form's settings. IniOeffnen has to run first, as the form choice
 * is found through the window it stores. AusgewaehlterName moves m_Ini to the selected form's
 * section, so the reads after it apply to that form. Print offsets lie in the form files, whose
 * names FormularLesen must have fetched. The reads share m_szBuffer, so a text is copied or used
 * before the next one.
 */
#include "FORMULAR_INFO.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "InternalError.h"
#include "Lfn.h"
#include "Messages.h"
#include "Money.h"
#include "PrivateProfile.h"
#include "StaticHiLo.h"
#include "Utf8.h"
#include "Waehrung.h"
#include "WinApi.h"

IMPLEMENT_DYNCREATE(FORMULAR_INFO, CObject)

namespace {

constexpr const char* kQuelle = "Vatpre\\FORMULAR_INFO";

// A form file of the chosen form, opened as program settings.
void FormulardateiOeffnen(QlbIni& datei, const char* name) {
  char pfad[260];
  datei.SetFile(Qlb_LfnNameMake(pfad, "", name, "ini"), QlbIni::kProgramSettings);
  datei.SetSection("[_FORM]");
}

}  // namespace

FORMULAR_INFO::FORMULAR_INFO() = default;

bool FORMULAR_INFO::FensterDa(long code) {
  if (m_hWnd) return true;
  Qlb__InternalError(true, code, kQuelle, __LINE__);
  return false;
}

bool FORMULAR_INFO::IniOeffnen(HWND fenster) {
  m_hWnd = fenster;
  return m_Ini.SetFile("ust.ini", QlbIni::kProgramSettings);
}

// Counts the entries from 1 and stops at the first empty one, so a gap in the numbering hides what
// follows. Forms without Euro are left out when the house currency is the base.
bool FORMULAR_INFO::FormulareLesen() {
  if (!FensterDa(2001)) return false;
  HWND auswahl = GetDlgItem(m_hWnd, m_nFormularId);
  bool nurEuro = HauswaehrungIstBasis();
  for (int i = 1;; ++i) {
    m_Ini.SetSection("Formular");
    m_Ini.ReadStr("Formular", "", m_szBuffer, sizeof m_szBuffer, i);
    if (!*m_szBuffer) break;
    if (nurEuro) {
      QlbIni kopie(m_Ini);
      kopie.SetSection(m_szBuffer);
      if (kopie.ReadInt("Euro", 0) == 0) continue;
    }
    LRESULT r = SendMessage(auswahl, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_szBuffer));
    if (r == CB_ERRSPACE) {
      Qlb_ModMsg(MSG_KEIN_PLATZ);
      return false;
    }
    if (r < 0) {
      Qlb__InternalError(true, 1001, kQuelle, __LINE__);
      return false;
    }
  }
  if (SendMessage(auswahl, CB_GETCOUNT, 0, 0) <= 0) {
    Qlb_ModMsg(MSG_KEIN_FORMULAR);
    return false;
  }
  return DefaultSetzen();
}

// Default counts from 1, the combo box from 0: 3 selects index 2. A missing or zero value gives -1
// and is raised to 0; an index past the end is refused with CB_ERR, and the first form is taken.
bool FORMULAR_INFO::DefaultSetzen() {
  if (!FensterDa(2001)) return false;
  m_Ini.SetSection("Formular");
  long position = m_Ini.ReadInt("Default", 0) - 1;
  if (position < 0) position = 0;
  HWND auswahl = GetDlgItem(m_hWnd, m_nFormularId);
  if (SendMessage(auswahl, CB_SETCURSEL, static_cast<WPARAM>(position), 0) == CB_ERR)
    SendMessage(auswahl, CB_SETCURSEL, 0, 0);
  return true;
}

bool FORMULAR_INFO::AusgewaehlterName() {
  char text[257] = {};
  GetDlgItemText(m_hWnd, m_nFormularId, text, sizeof text);
  m_strFormular = text;
  if (m_strFormular.IsEmpty()) {
    Qlb_ModMsg(MSG_KEINE_AUSWAHL);
    return false;
  }
  m_Ini.SetSection(m_strFormular);
  return true;
}

// A form with a Message entry cannot be used: its text is shown and the result is false. Missing
// rates are reported one by one before giving up, a missing file or year at once.
bool FORMULAR_INFO::FormularLesen() {
  if (!FensterDa(2001) || !AusgewaehlterName()) return false;
  m_Ini.ReadStr("Message", "", m_szBuffer, sizeof m_szBuffer);
  if (*m_szBuffer) {
    std::string text = m_szBuffer;
    for (size_t p; (p = text.find("\\n")) != std::string::npos;) text.replace(p, 2, "\n");
    // The text is the form's own, not a format.
    Qlb_ModMsg("%s", text.c_str());
    return false;
  }
  char* dateien[2] = {m_szIniFile1, m_szIniFile2};
  for (int i = 1; i <= 2; ++i) {
    m_Ini.ReadStr("IniFile", "", m_szBuffer, sizeof m_szBuffer, i);
    if (!*m_szBuffer) {
      Qlb_ModMsg(MSG_FORMULARDATEI_FEHLT, i);
      return false;
    }
    kiv::copyBounded(dateien[i - 1], 260, m_szBuffer);
  }
  double* saetze[3] = {&m_dSteuersatz1, &m_dSteuersatz2, &m_dSteuersatz3};
  bool alle = true;
  for (int i = 1; i <= 3; ++i) {
    m_Ini.ReadStr("Steuersatz", "", m_szBuffer, sizeof m_szBuffer, i);
    if (!*m_szBuffer) {
      Qlb_ModMsg(MSG_STEUERSATZ_FEHLT, i);
      alle = false;
      continue;
    }
    Qlb_FloatFromStr(saetze[i - 1], m_szBuffer, 2);
  }
  if (!alle) return false;
  m_nYear = static_cast<int>(m_Ini.ReadInt("Year", 0));
  if (m_nYear == 0) {
    Qlb_ModMsg(MSG_JAHR_FEHLT);
    return false;
  }
  m_bAusgabeInVordruck = m_Ini.ReadInt("AusgabeInVordruck", 0) != 0;
  m_bSeitenwechselMeldung = m_Ini.ReadInt("SeitenwechselMeldung", 0) != 0;
  return true;
}

bool FORMULAR_INFO::FormularWechsel() {
  if (!FensterDa(2002) || !AusgewaehlterName()) return false;
  m_bEuro = m_Ini.ReadInt("Euro", 0) != 0;
  m_bAusrichten = m_Ini.ReadInt("Ausrichten", 0) != 0;
  return true;
}

// Both offsets are zero unless the entry sets them: an entry of 150 alone gives x 150 and y 0.
bool FORMULAR_INFO::OffsetLesen(int& x, int& y) {
  x = y = 0;
  QlbIni datei;
  FormulardateiOeffnen(datei, m_szIniFile1);
  datei.ReadStr("Offset", "", m_szBuffer, sizeof m_szBuffer);
  if (!*m_szBuffer) return false;
  std::sscanf(m_szBuffer, "%d,%d", &x, &y);
  return true;
}

// Writes the same offset to both files, since each page prints from its own; OffsetLesen consults
// the first alone.
bool FORMULAR_INFO::OffsetSchreiben(int x, int y) {
  char wert[40];
  std::snprintf(wert, sizeof wert, "%d,%d", x, y);
  for (const char* name : {m_szIniFile1, m_szIniFile2}) {
    QlbIni datei;
    FormulardateiOeffnen(datei, name);
    if (!datei.WriteStr("Offset", wert)) return false;
    // Null for all three names makes Windows flush its cached copy of the file.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, datei.GetFile());
  }
  return true;
}
