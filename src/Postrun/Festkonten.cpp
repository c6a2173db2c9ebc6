/*
 * Loads the fixed accounts from their table during construction and keeps the outcome in
 * m_bGeladen, which callers test before they use the values. Row 0 supplies the single accounts,
 * and the rows 0 to 9 each supply the four accounts of the VAT key with the same number.
 * IstSchluesselkonto then searches the array filled that way.
 */
#include "Festkonten.h"

#include "AfxMessageBox.h"
#include "Messages.h"
#include "quelbdb.h"
#include "StaticHiLo.h"

IMPLEMENT_DYNCREATE(Festkonten, CObject)

Festkonten::Festkonten() : m_RecSet(nullptr) { m_bGeladen = Get(); }

bool Festkonten::Get() {
  if (!Qlb_AppGetConnect(&m_RecSet)) {
    AfxMessageBox("Fehler: Qlb_AppGetConnect() in Festkonten::Get()!", MB_OK);
    return false;
  }
  m_RecSet.m_strSort = "Nr";
  m_RecSet.m_strFilter = "Nr >= 0";
  if (!m_RecSet.Open()) {
    AfxMessageBox("Fehler: m_RecSet.Open() in Festkonten::Get()!", MB_OK);
    return false;
  }
  int gelesen = 0;
  // Success depends on the count of rows read: with nine rows gelesen ends at 9 and Get returns
  // false, though the values already copied stay in the members.
  for (; gelesen < 10 && !m_RecSet.IsEOF(); ++gelesen, m_RecSet.MoveNext()) {
    const RecSetFestkonten& r = m_RecSet;
    if (r.m_Nr == 0) {
      SaldovortragKto = r.m_SaldovortragKto;
      ForderungInlandKto = r.m_ForderungInlandKto;
      ForderungAuslandKto = r.m_ForderungAuslandKto;
      VerbindlInlandKto = r.m_VerbindlInlandKto;
      VerbindlAuslandKto = r.m_VerbindlAuslandKto;
      FehlerKto = r.m_FehlerKto;
      KontenklasseRA = static_cast<int16_t>(r.m_KontenklasseRA);
      KontenklasseWE = static_cast<int16_t>(r.m_KontenklasseWE);
      SammelbuchungJN = r.m_SammelbuchungJN;
      BeginnPeriode = static_cast<int16_t>(r.m_BeginnPeriode);
      BeginnJahr = static_cast<int16_t>(r.m_BeginnJahr);
    }
    // Guards the array index, since a row numbered 12 would otherwise write past the ten entries.
    if (r.m_Nr >= 0 && r.m_Nr <= 9)
      Schluessel[r.m_Nr] = {r.m_MwStKto, r.m_SkontoaufwandKto, r.m_VStKto, r.m_SkontoertragKto};
  }
  const bool vollstaendig = gelesen == 10;
  if (!vollstaendig) Qlb_ModMsg(MSG_KONSTANTEN_FEHLEN);
  m_RecSet.Close();
  return vollstaendig;
}

bool Festkonten::IstSchluesselkonto(int32_t konto) const {
  for (const FESTKONTEN_SCHLUESSEL& s : Schluessel)
    if (konto == s.MwStKto || konto == s.SkontoaufwandKto || konto == s.VStKto || konto == s.SkontoertragKto)
      return true;
  return false;
}
