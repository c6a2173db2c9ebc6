/*
 * Reads the account numbers of the three master tables into hash maps and answers from them
 * whether an account exists. One recordset class serves all three tables, told by its constructor
 * which table to open and whether to fetch a country. Laden has to succeed before the answers of
 * Vorhanden mean anything.
 */
#include "Kontenbestand.h"

#include <cstdio>

#include "QlbDBRecSet.h"

namespace {

// The numbers of one master table, and the countries where it has them.
class RecSetKonten : public QlbDBRecSet {
 public:
  RecSetKonten(CDatabase* db, const char* tabelle, bool mitLand)
      : QlbDBRecSet(db), m_pszTabelle(tabelle), m_bMitLand(mitLand) {
    // MFC needs this to equal the number of RFX calls in DoFieldExchange, so both depend on
    // mitLand.
    m_nFields = mitLand ? 2 : 1;
  }
  CString GetDefaultSQL() override { return m_pszTabelle; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[Nr]", m_Nr);
    if (m_bMitLand) RFX_Long(pFX, "[LandNr]", m_LandNr);
  }

  // Rows without a number are skipped, a missing country becomes 0, and emplace keeps the first
  // entry if a number repeats.
  bool Lesen(std::unordered_map<int32_t, int32_t>& konten) {
    if (!Open(CRecordset::snapshot, nullptr, CRecordset::readOnly)) return false;
    for (; !IsEOF(); MoveNext()) {
      if (IsFieldNull(&m_Nr)) continue;
      konten.emplace(m_Nr, m_bMitLand && !IsFieldNull(&m_LandNr) ? m_LandNr : 0);
    }
    Close();
    return Succeeded();
  }

 private:
  LONG m_Nr = 0;
  LONG m_LandNr = 0;
  const char* m_pszTabelle;
  bool m_bMitLand;
};

}  // namespace

bool Kontenbestand::Laden(CDatabase* db) {
  return RecSetKonten(db, "[Kunden]", true).Lesen(m_Kunden) &&
         RecSetKonten(db, "[Lieferanten]", true).Lesen(m_Lieferanten) &&
         RecSetKonten(db, "[Sachkonten]", false).Lesen(m_Sachkonten);
}

// 10500 is looked up among the customers, while 0 and -5 start with no known digit and give false.
// `land` is left untouched whenever the result is false.
bool Kontenbestand::Vorhanden(int32_t konto, int32_t* land) const {
  char text[16];
  std::snprintf(text, sizeof text, "%d", konto);
  const std::unordered_map<int32_t, int32_t>* tabelle = nullptr;
  switch (text[0]) {
    case '1': tabelle = &m_Kunden; break;
    case '2': tabelle = &m_Lieferanten; break;
    case '3': tabelle = &m_Sachkonten; break;
    default: return false;
  }
  auto gefunden = tabelle->find(konto);
  if (gefunden == tabelle->end()) return false;
  if (land) *land = gefunden->second;
  return true;
}
