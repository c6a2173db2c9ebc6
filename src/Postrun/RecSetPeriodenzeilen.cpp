/*
 * Reads the unposted rows of one period and exchanges the two accounts and two amounts twice, as
 * numbers and as text. After each move to a row the caller asks Lesbar, which judges the texts,
 * before it relies on the number members.
 */
#include "RecSetPeriodenzeilen.h"

#include <cmath>
#include <cstdlib>

namespace {

const char* const kSpalten[4] = {"[Sollkonto]", "[Sollbetrag]", "[Habenkonto]", "[Habenbetrag]"};
const char* const kNamen[4] = {"Sollkonto", "Sollbetrag", "Habenkonto", "Habenbetrag"};

// The whole text must be a number, trailing spaces aside: "1200 " passes, "12abc" does not. "inf"
// and "nan", which strtod accepts, fail at isfinite. An account must also be whole and fit 32
// bits, so "1200.0" passes and "1200.5" fails.
bool IstZahl(const CString& text, bool konto) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double wert = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  if (end == begin || *end != '\0' || !std::isfinite(wert)) return false;
  return !konto || (wert == std::floor(wert) && std::fabs(wert) <= 2147483647.0);
}

}  // namespace

RecSetPeriodenzeilen::RecSetPeriodenzeilen(CDatabase* db) : QlbDBRecSet(db) {
  m_nFields = 14;
  m_nParams = 1;
  m_strFilter = "Buchungsperiode = ?";
  m_strSort = "Buchungsnr,Position,Nr";
}

CString RecSetPeriodenzeilen::GetDefaultSQL() { return "[Primanota]"; }

void RecSetPeriodenzeilen::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, "[Position]", m_Position);
  RFX_Text(pFX, "[BK]", m_BK);
  RFX_Text(pFX, "[UStArt]", m_UStArt);
  RFX_Int(pFX, "[UStSchl]", m_UStSchl);
  RFX_Long(pFX, kSpalten[0], m_Sollkonto);
  RFX_Double(pFX, kSpalten[1], m_Sollbetrag);
  RFX_Long(pFX, kSpalten[2], m_Habenkonto);
  RFX_Double(pFX, kSpalten[3], m_Habenbetrag);
  // The second exchange of the same four columns; with the ten above it makes up the field count
  // of 14.
  for (int i = 0; i < 4; ++i) RFX_Text(pFX, kSpalten[i], m_Werte[i]);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Int(pFX, "[Buchungsperiode]", m_paramPeriode);
}

bool RecSetPeriodenzeilen::Lesbar(CString& spalte, CString& wert) {
  for (int i = 0; i < 4; ++i) {
    if (IsFieldNull(&m_Werte[i]) || IstZahl(m_Werte[i], i % 2 == 0)) continue;
    spalte = kNamen[i];
    wert = m_Werte[i];
    return false;
  }
  return true;
}
