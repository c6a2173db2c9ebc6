/*
 * Gathers the amounts of a run in memory and brings them to the database in one pass. Buche reads
 * an account's row at its first amount, and Schreiben looks each row up again to edit or add it.
 * Both requery the one recordset of the caller.
 */
#include "Umsatzspeicher.h"

#include "RecSetStammumsatz.h"

bool Umsatzspeicher::Buche(int32_t konto, const Betraege& dazu) {
  auto gefunden = m_Index.find(konto);
  if (gefunden == m_Index.end()) {
    RecSetStammumsatz& u = m_Umsatz;
    u.m_paramKto = konto;
    if (!u.Requery()) return false;
    Eintrag e{konto, u.IsEOF() != FALSE, false, {}};
    if (!e.Neu) {
      e.Belegt = true;
      for (int i = 0; i < 5; ++i) e.Betrag[i] = u.IsFieldNull(&u.m_Betrag[i]) ? 0.0 : u.m_Betrag[i];
    }
    // The index holds a position, since push_back may move the entries. It is taken before the
    // push_back, when size() is still the new entry's position.
    gefunden = m_Index.emplace(konto, m_Eintraege.size()).first;
    m_Eintraege.push_back(e);
  }
  Eintrag& e = m_Eintraege[gefunden->second];
  // A new row takes the first amounts as they are (a -0.0 stays one), as
  // adding it with them did.
  for (int i = 0; i < 5; ++i) e.Betrag[i] = e.Belegt ? e.Betrag[i] + dazu[i] : dazu[i];
  e.Belegt = true;
  return true;
}

bool Umsatzspeicher::Schreiben() {
  RecSetStammumsatz& u = m_Umsatz;
  for (const Eintrag& e : m_Eintraege) {
    u.m_paramKto = e.Konto;
    if (!u.Requery()) return false;
    if (u.IsEOF()) {
      u.AddNew();
      if (!u.Succeeded()) return false;
      u.m_Kto = e.Konto;
    } else {
      u.Edit();
      if (!u.Succeeded()) return false;
    }
    for (int i = 0; i < 5; ++i) {
      // A column read as NULL may still carry its null mark, so the mark is removed along with
      // setting the amount.
      u.SetFieldNull(&u.m_Betrag[i], FALSE);
      u.m_Betrag[i] = e.Betrag[i];
    }
    if (!u.Update()) return false;
  }
  return true;
}
