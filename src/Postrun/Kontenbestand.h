#pragma once
// Which customers, suppliers and general-ledger accounts exist, and the
// customers' and suppliers' countries, read once when a run starts: the run
// looks both sides of every row up, and a lookup in memory costs nothing
// beside a query per side. It grows by the accounts the run creates.
#include <cstdint>
#include <unordered_map>

class CDatabase;

class Kontenbestand {
 public:
  // False when one of the three tables cannot be read.
  bool Laden(CDatabase* db);

  // Whether the account exists in its master table, chosen by the first
  // character of its decimal text: "1" customers, "2" suppliers, "3"
  // general-ledger accounts; any other counts as missing. `land` receives
  // the country of a customer or supplier (0 when not set).
  bool Vorhanden(int32_t konto, int32_t* land = nullptr) const;
  bool IstSachkonto(int32_t konto) const { return m_Sachkonten.count(konto) != 0; }
  // A general-ledger account the run has created.
  void Angelegt(int32_t sachkonto) { m_Sachkonten.emplace(sachkonto, 0); }

 private:
  std::unordered_map<int32_t, int32_t> m_Kunden, m_Lieferanten, m_Sachkonten;  // number -> country
};
