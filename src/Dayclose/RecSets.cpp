/*
 * Binds the tables of the daily closing to class members through record field exchange. Heads and
 * positions exist once per side with different table and column names; a Seite holds these names,
 * and SetModulId chooses which one GetDefaultSQL and DoFieldExchange use. It therefore has to be
 * called before the set is opened. Each constructor announces the number of columns its
 * DoFieldExchange binds, and the two must be changed together.
 */
#include "RecSets.h"

#include "RFX_Date.h"
#include "resource.h"

namespace {

// The values are matched to the members of Seite by position alone, so a member moved or inserted
// there must be moved in both tables. Most are plain strings, and the compiler would not notice a
// swap.
const Seite kVerkauf = {
    "[Rechnung1]", "[Rechnung2]", "(Relation = 'RA' OR Relation = 'GU' OR Relation = 'ST')",
    "[MwStJN]", "[KundeNr]", "[RechnungName1]", "[RechnungLandKurz]", "[Kundenrabatt]", "[GesamtMwStBetrag]",
    {"[MwStBetrag0]", "[MwStBetrag1]", "[MwStBetrag2]", "[MwStBetrag3]", "[MwStBetrag4]", "[MwStBetrag5]",
     "[MwStBetrag6]", "[MwStBetrag7]", "[MwStBetrag8]", "[MwStBetrag9]"},
    "[MwStSchl]", "[MwStProzent]", false};

// Same order as the sales table, with the purchase names; the last value is the flag that tells
// the two sides apart.
const Seite kEinkauf = {
    "[BeRechnung1]", "[BeRechnung2]", "(Relation = 'RE' OR Relation = 'GE' OR Relation = 'SE')",
    "[VStJN]", "[LieferantNr]", "[LieferantName1]", "[LieferantLandKurz]", "[Lieferantenrabatt]", "[GesamtVStBetrag]",
    {"[VStBetrag0]", "[VStBetrag1]", "[VStBetrag2]", "[VStBetrag3]", "[VStBetrag4]", "[VStBetrag5]", "[VStBetrag6]",
     "[VStBetrag7]", "[VStBetrag8]", "[VStBetrag9]"},
    "[VStSchl]", "[VStProzent]", true};

// The set recognises the column by the address of the member, so the argument must be a member
// bound in DoFieldExchange, never a local copy.
void NullWirdNull(CRecordset& set, double& feld) {
  if (set.IsFieldNull(&feld)) feld = 0;
}

}  // namespace

// Both tables live as long as the module, so the recordsets can keep a plain pointer to the
// result.
const Seite& SeiteVon(long modulId) { return modulId == KIV_MODUL_TAGESABSCHLUSS_BES ? kEinkauf : kVerkauf; }

// 28 single columns and the 10 VAT amounts make 38. The sales side is preset so that the pointer
// is valid even before SetModulId.
RecSetRA1::RecSetRA1() : m_pSeite(&kVerkauf) { m_nFields = 38; }

void RecSetRA1::SetModulId(long modulId) { m_pSeite = &SeiteVon(modulId); }

CString RecSetRA1::GetDefaultSQL() { return m_pSeite->kopf; }

// Works on the current row only, so it is needed again after each move to another head, before its
// amounts are used in a calculation.
void RecSetRA1::NullBetraegeAlsNull() {
  for (double* feld : {&m_GesamtBruttobetrag, &m_MwStGesamt, &m_OPBetrag, &m_Waehrungsparitaet, &m_SchonGebucht,
                       &m_Versicherung, &m_Versand, &m_Verpackung, &m_Rabatt})
    NullWirdNull(*this, *feld);
  for (double& betrag : m_MwSt) NullWirdNull(*this, betrag);
}

void RecSetRA1::DoFieldExchange(CFieldExchange* pFX) {
  const Seite& s = *m_pSeite;
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Int(pFX, "[Jahr]", m_Jahr);
  RFX_Date(pFX, "[Datum]", m_Datum);
  RFX_Double(pFX, "[GesamtBruttobetrag]", m_GesamtBruttobetrag);
  RFX_Double(pFX, "[OPBetrag]", m_OPBetrag);
  RFX_Date(pFX, "[Zahldatum]", m_Zahldatum);
  RFX_Bool(pFX, "[EULandJN]", m_EULandJN);
  RFX_Bool(pFX, "[EWULandJN]", m_EWULandJN);
  RFX_Bool(pFX, "[DrittlandJN]", m_DrittlandJN);
  RFX_Double(pFX, "[Waehrungsparitaet]", m_Waehrungsparitaet);
  RFX_Bool(pFX, "[Gebucht]", m_Gebucht);
  RFX_Int(pFX, "[Faktor]", m_Faktor);
  RFX_Bool(pFX, "[Gesperrt]", m_Gesperrt);
  RFX_Double(pFX, "[SchonGebucht]", m_SchonGebucht);
  RFX_Long(pFX, "[BezugNrRechnung]", m_BezugNrRechnung);
  RFX_Int(pFX, "[Mahnkennz]", m_Mahnkennz);
  RFX_Bool(pFX, "[ZollfreigebietJN]", m_ZollfreigebietJN);
  RFX_Text(pFX, "[Relation]", m_Relation);
  RFX_Text(pFX, "[Waehrung]", m_Waehrung);
  RFX_Double(pFX, "[Versicherung]", m_Versicherung);
  RFX_Double(pFX, "[Versand]", m_Versand);
  RFX_Double(pFX, "[Verpackung]", m_Verpackung);
  // From here on the column names come from the side, while the members stay the same, so code
  // using the set need not distinguish sales from purchase.
  RFX_Bool(pFX, s.mwstJN, m_MwStJN);
  RFX_Long(pFX, s.partner, m_Partner);
  RFX_Text(pFX, s.name, m_Name);
  RFX_Text(pFX, s.land, m_Land);
  RFX_Double(pFX, s.rabatt, m_Rabatt);
  RFX_Double(pFX, s.mwstGesamt, m_MwStGesamt);
  // The index is the VAT key: the amount of key 3 comes from the column ending in 3 and lands in
  // m_MwSt[3].
  for (int k = 0; k < Abschluss::SCHLUESSEL; ++k) RFX_Double(pFX, s.mwstBetrag[k], m_MwSt[k]);
}

RecSetRA2::RecSetRA2() : m_pSeite(&kVerkauf) {
  m_nFields = 6;
  m_nParams = 2;
  // Selects the positions of one invoice. The number alone is not enough, since the key also
  // includes the year; both parameters must be set before the set is opened or requeried.
  m_strFilter = "Nr = ? AND Jahr = ?";
}

void RecSetRA2::SetModulId(long modulId) { m_pSeite = &SeiteVon(modulId); }

CString RecSetRA2::GetDefaultSQL() { return m_pSeite->positionen; }

void RecSetRA2::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Artikelnr]", m_Artikelnr);
  RFX_Double(pFX, "[Betrag]", m_Betrag);
  RFX_Int(pFX, "[ErloesgruppeNr]", m_ErloesgruppeNr);
  RFX_Int(pFX, "[Positionsart]", m_Positionsart);
  RFX_Int(pFX, m_pSeite->schluessel, m_Schluessel);
  RFX_Double(pFX, m_pSeite->prozent, m_Prozent);
  // Parameters are bound to the question marks by order, not by name: first the number, then the
  // year, as in the filter.
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Long(pFX, "[Nr]", m_ParamNr);
  RFX_Int(pFX, "[Jahr]", m_ParamJahr);
}

RecSetVVV::RecSetVVV() {
  m_nFields = 7;
  // Rows arrive by ascending Nr.
  m_strSort = "Nr";
}

CString RecSetVVV::GetDefaultSQL() { return "[Konstanten]"; }

void RecSetVVV::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[VersandkostenKto]", m_VersandkostenKto);
  RFX_Long(pFX, "[VerpackungKto]", m_VerpackungKto);
  RFX_Long(pFX, "[VersicherungKto]", m_VersicherungKto);
  RFX_Int(pFX, "[VersandUStSchl]", m_VersandUStSchl);
  RFX_Int(pFX, "[VerpackungUStSchl]", m_VerpackungUStSchl);
  RFX_Int(pFX, "[VersicherungUStSchl]", m_VersicherungUStSchl);
}

// Reads just the account number; with the sort, the first row of a selection is its lowest
// account.
RecSetSachkonten::RecSetSachkonten() {
  m_nFields = 1;
  m_strSort = "Nr";
}

CString RecSetSachkonten::GetDefaultSQL() { return "[Sachkonten]"; }

void RecSetSachkonten::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
}

RecSetPrimanota::RecSetPrimanota() {
  m_nFields = 16;
  m_strSort = "Buchungsnr";
  m_Belegdatum = QlbDate(true);
}

CString RecSetPrimanota::GetDefaultSQL() { return "[Primanota]"; }

void RecSetPrimanota::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, "[Position]", m_Position);
  RFX_Int(pFX, "[Buchungsperiode]", m_Buchungsperiode);
  RFX_Text(pFX, "[BK]", m_BK);
  RFX_Text(pFX, "[Buchungstext]", m_Buchungstext);
  RFX_Long(pFX, "[Belegnr]", m_Belegnr);
  RFX_Long(pFX, "[Bezugnr]", m_Bezugnr);
  RFX_Date(pFX, "[Belegdatum]", m_Belegdatum);
  RFX_Long(pFX, "[Sollkonto]", m_Sollkonto);
  RFX_Double(pFX, "[Sollbetrag]", m_Sollbetrag);
  RFX_Long(pFX, "[Habenkonto]", m_Habenkonto);
  RFX_Double(pFX, "[Habenbetrag]", m_Habenbetrag);
  RFX_Text(pFX, "[UStArt]", m_UStArt);
  RFX_Int(pFX, "[UStSchl]", m_UStSchl);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
}

// Assigns members only and writes nothing to the database. A column added to DoFieldExchange must
// be added here as well, or the copied row keeps whatever value this set held before.
void RecSetPrimanota::Uebernehmen(const RecSetPrimanota& von) {
  m_Buchungsnr = von.m_Buchungsnr;
  m_Position = von.m_Position;
  m_Buchungsperiode = von.m_Buchungsperiode;
  m_BK = von.m_BK;
  m_Buchungstext = von.m_Buchungstext;
  m_Belegnr = von.m_Belegnr;
  m_Bezugnr = von.m_Bezugnr;
  m_Belegdatum = von.m_Belegdatum;
  m_Sollkonto = von.m_Sollkonto;
  m_Sollbetrag = von.m_Sollbetrag;
  m_Habenkonto = von.m_Habenkonto;
  m_Habenbetrag = von.m_Habenbetrag;
  m_UStArt = von.m_UStArt;
  m_UStSchl = von.m_UStSchl;
  m_LandNr = von.m_LandNr;
}
