/*
 * Keeps one growing block of entries and adds amounts to the entry of their account, found by a
 * linear search. A reference from operator[] holds only until the next Sammle, which may move the
 * block.
 */
#include "Sammeltabelle.h"

#include <cstring>

#include "StaticHiLo.h"

Sammeltabelle::~Sammeltabelle() { Freigeben(); }

void Sammeltabelle::Freigeben() {
  Qlb_Free(m_pEintraege);
  m_pEintraege = nullptr;
  m_nAnzahl = 0;
  m_nPlatz = 0;
}

bool Sammeltabelle::Anlegen() {
  Freigeben();
  m_pEintraege = static_cast<SAMMELEINTRAG*>(Qlb_Calloc(ANFANG * sizeof(SAMMELEINTRAG)));
  if (!m_pEintraege) return false;
  m_nPlatz = ANFANG;
  return true;
}

bool Sammeltabelle::Sammle(int32_t konto, uint8_t art, double eb, double soll, double haben) {
  for (int i = 0; i < m_nAnzahl; ++i) {
    SAMMELEINTRAG& e = m_pEintraege[i];
    // The account alone is the key: the kind given at its first appearance stays.
    if (e.Konto == konto) {
      e.EB += eb;
      e.Soll += soll;
      e.Haben += haben;
      return true;
    }
  }
  if (m_nAnzahl == m_nPlatz) {
    // Room grows from 44 to 88 to 176. The old block is freed only after the copy, so a failed
    // allocation leaves the sums intact.
    const int platz = m_nPlatz ? 2 * m_nPlatz : ANFANG;
    auto* neu = static_cast<SAMMELEINTRAG*>(Qlb_Calloc(static_cast<unsigned>(platz * sizeof(SAMMELEINTRAG))));
    if (!neu) return false;
    if (m_nAnzahl) std::memcpy(neu, m_pEintraege, m_nAnzahl * sizeof(SAMMELEINTRAG));
    Qlb_Free(m_pEintraege);
    m_pEintraege = neu;
    m_nPlatz = platz;
  }
  m_pEintraege[m_nAnzahl++] = {konto, art, eb, soll, haben};
  return true;
}
