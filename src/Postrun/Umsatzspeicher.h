#pragma once
// The period totals a run writes, held per account until the run's end: an
// account's row is read when the account first appears and written once, and
// every amount is added in the order of the rows, so that each total is the
// very double that writing the row after every booking gave.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class RecSetStammumsatz;

class Umsatzspeicher {
 public:
  // The five amounts in the order of the run's columns: carried forward,
  // the period's debit and credit, the debit and credit sums of its half.
  using Betraege = double[5];

  explicit Umsatzspeicher(RecSetStammumsatz& umsatz) : m_Umsatz(umsatz) {}

  // Adds the amounts to the account's totals; false when its row cannot be read.
  bool Buche(int32_t konto, const Betraege& dazu);
  // Writes every account touched, in the order of first appearance; false
  // when a write fails.
  bool Schreiben();

 private:
  struct Eintrag {
    int32_t Konto;
    bool Neu;           // no row yet: the first amounts are the row's values
    bool Belegt;        // amounts were set
    double Betrag[5];
  };

  RecSetStammumsatz& m_Umsatz;
  std::vector<Eintrag> m_Eintraege;
  std::unordered_map<int32_t, size_t> m_Index;
};
