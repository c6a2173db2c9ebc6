#pragma once
// The sums a run collects per collective account and per tax or discount
// account, so that the journal receives one generated row per account and
// side instead of one per booking line. Entries keep the order in which
// their accounts first appeared.
//
// The block starts with room for the four collective accounts and the 40
// accounts of the VAT keys, and grows when a run needs more (the bucket of
// accounts outside every range is one more): an amount is never dropped.
#include <cstdint>

struct SAMMELEINTRAG {
  int32_t Konto;
  uint8_t Art;  // 1 collective account, 2 account of a VAT key
  double EB;
  double Soll;
  double Haben;
};

class Sammeltabelle {
 public:
  enum : int { ANFANG = 44 };

  Sammeltabelle() = default;
  Sammeltabelle(const Sammeltabelle&) = delete;
  Sammeltabelle& operator=(const Sammeltabelle&) = delete;
  ~Sammeltabelle();

  // An empty table; false when the heap has no room (already reported).
  bool Anlegen();
  void Freigeben();
  // Adds the amounts to the account's entry, appending one for a new account;
  // false when the table could not grow (already reported).
  bool Sammle(int32_t konto, uint8_t art, double eb, double soll, double haben);

  int Anzahl() const { return m_nAnzahl; }
  const SAMMELEINTRAG& operator[](int i) const { return m_pEintraege[i]; }

 private:
  SAMMELEINTRAG* m_pEintraege = nullptr;
  int m_nAnzahl = 0;
  int m_nPlatz = 0;
};
