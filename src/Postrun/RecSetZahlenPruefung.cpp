/*
 * Searches the unposted rows of one period for the first account or amount that is not a number.
 * All four values are exchanged as text only, so that a faulty value can be reported as it is
 * stored.
 */
#include "RecSetZahlenPruefung.h"

#include <cmath>
#include <cstdlib>

namespace {

const char* const kSpalten[4] = {"[Sollkonto]", "[Sollbetrag]", "[Habenkonto]", "[Habenbetrag]"};
const char* const kNamen[4] = {"Sollkonto", "Sollbetrag", "Habenkonto", "Habenbetrag"};

// A NULL reads as 0 and is no fault; an account must be a whole number.
bool IstZahl(const CString& text, bool konto, bool istNull) {
  if (istNull) return true;
  const char* begin = text.c_str();
  char* end = nullptr;
  const double wert = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  // Text left over after the number, such as the "x" of "12x", makes the value unreadable, and so
  // does a text without any number. An infinite or NaN result is refused too.
  if (end == begin || *end != '\0' || !std::isfinite(wert)) return false;
  return !konto || (wert == std::floor(wert) && std::fabs(wert) <= 2147483647.0);
}

}  // namespace

RecSetZahlenPruefung::RecSetZahlenPruefung(CDatabase* db) : QlbDBRecSet(db) {
  m_nFields = 6;
  m_nParams = 1;
  m_strFilter = "Buchungsperiode = ?";
  m_strSort = "Buchungsnr,Position";
}

CString RecSetZahlenPruefung::GetDefaultSQL() { return "[Primanota]"; }

void RecSetZahlenPruefung::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, "[Position]", m_Position);
  for (int i = 0; i < 4; ++i) RFX_Text(pFX, kSpalten[i], m_Werte[i]);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Int(pFX, "[Buchungsperiode]", m_paramPeriode);
}

// Apart from `ok`, the outputs are set only when the result is true. On false the caller must look
// at `ok` before it takes the period as readable.
bool RecSetZahlenPruefung::ErsteUnlesbare(int periode, LONG& buchungsnr, int& position, CString& spalte,
                                          CString& wert, bool& ok) {
  m_paramPeriode = periode;
  // The period has to be in the parameter before this line, as both the first opening and a later
  // requery use it.
  ok = IsOpen() ? Requery() : Open();
  while (ok && !IsEOF()) {
    for (int i = 0; i < 4; ++i) {
      if (IstZahl(m_Werte[i], i % 2 == 0, IsFieldNull(&m_Werte[i]))) continue;
      buchungsnr = m_Buchungsnr;
      position = m_Position;
      spalte = kNamen[i];
      wert = m_Werte[i];
      return true;
    }
    MoveNext();
    // A failed move ends the loop with `ok` false, so that a half-read period does not pass for a
    // readable one.
    ok = Succeeded();
  }
  return false;
}
