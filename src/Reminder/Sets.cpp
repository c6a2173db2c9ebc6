/*
 * Ties each recordset to its table and columns: the constructor sets the column count,
 * GetDefaultSQL names the source and DoFieldExchange pairs column names with members. As usual in
 * MFC record field exchange, the framework calls DoFieldExchange itself, both to build the query
 * and to fetch rows. m_nFields therefore has to equal the number of RFX calls. A new column takes
 * a member, an RFX line and a count raised by one.
 */
#include "Sets.h"

#include <string>

#include "RFX_Date.h"

// 18 is the number of RFX calls below, the one for sreserved included; dropping any of them means
// lowering it too.
StapelSet::StapelSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 18; }
CString StapelSet::GetDefaultSQL() { return "[Buchungsstapel]"; }
void StapelSet::DoFieldExchange(CFieldExchange* pFX) {
  // Has to precede the first RFX call: it marks the fields that follow as result columns rather
  // than query parameters.
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Buchungsnr]", m_Buchungsnr);
  RFX_Int(pFX, "[Position]", m_Position);
  RFX_Int(pFX, "[Buchungsperiode]", m_Buchungsperiode);
  RFX_Text(pFX, "[BK]", m_BK, 255);
  RFX_Text(pFX, "[Buchungstext]", m_Buchungstext, 255);
  // The bracketed name goes to the database as written and must match the table's column; renaming
  // the member does not change the query.
  RFX_Long(pFX, "[Uebergeabemodus]", m_Uebergeabemodus);
  RFX_Date(pFX, "[UebergabeBis]", m_UebergabeBis);
  RFX_Text(pFX, "[sreserved]", m_sreserved, 255);
  RFX_Byte(pFX, "[Monat]", m_Monat);
  RFX_Int(pFX, "[Jahr]", m_Jahr);
  RFX_Long(pFX, "[Sollkonto]", m_Sollkonto);
  RFX_Double(pFX, "[Sollbetrag]", m_Sollbetrag);
  RFX_Long(pFX, "[Habenkonto]", m_Habenkonto);
  RFX_Double(pFX, "[Habenbetrag]", m_Habenbetrag);
  RFX_Text(pFX, "[UStArt]", m_UStArt, 255);
  RFX_Int(pFX, "[UStSchl]", m_UStSchl);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
}

// Seven columns: two numbers, one amount, three dates and one text.
RESet::RESet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 7; }
CString RESet::GetDefaultSQL() { return "[BeRechnung1]"; }
void RESet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Double(pFX, "[OPBetrag]", m_OPBetrag);
  RFX_Date(pFX, "[SkontoFaellig]", m_SkontoFaellig);
  RFX_Date(pFX, "[RechnungFaellig]", m_RechnungFaellig);
  RFX_Long(pFX, "[LieferantNr]", m_LieferantNr);
  RFX_Text(pFX, "[LieferantName1]", m_LieferantName1, 255);
  RFX_Date(pFX, "[Datum]", m_Datum);
}

// Eight columns: two numbers, two texts and the four stock quantities.
LagerSet::LagerSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 8; }
CString LagerSet::GetDefaultSQL() { return "[Lager]"; }
void LagerSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Artikelnr]", m_Artikelnr);
  RFX_Long(pFX, "[Lagernr]", m_Lagernr);
  RFX_Text(pFX, "[Lagername]", m_Lagername, 255);
  RFX_Text(pFX, "[ArtikelnrZusatz]", m_ArtikelnrZusatz, 255);
  RFX_Double(pFX, "[Istbestand]", m_Istbestand);
  RFX_Double(pFX, "[Sollbestand]", m_Sollbestand);
  RFX_Double(pFX, "[Mindestbestand]", m_Mindestbestand);
  RFX_Double(pFX, "[Maximalbestand]", m_Maximalbestand);
}

SachkSet::SachkSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 6; }
// Two tables are named and nothing here links them, so the link has to come from a filter. Without
// one, SQL pairs every row with every other: 10 rows in one table and 20 in the other would give
// 200.
CString SachkSet::GetDefaultSQL() { return "[Umsatz],[Sachkonten]"; }
void SachkSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Double(pFX, "[Budget]", m_Budget);
  RFX_Text(pFX, "[Bezeichnung]", m_Bezeichnung, 255);
  // The names carry no table prefix, which works only as long as each of them occurs in just one
  // of the two tables.
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Long(pFX, "[Kto]", m_Kto);
  // The two sums are the columns whose member names differ from the column names; a filter or sort
  // order needs the long form.
  RFX_Double(pFX, "[P1_P13_SollSumme]", m_SollSumme);
  RFX_Double(pFX, "[P1_P13_HabenSumme]", m_HabenSumme);
}

KontaktSet::KontaktSet(CDatabase* db, const char* tabelle, const char* spalte)
    : QlbDBRecSet(db), tabelle_(tabelle), spalte_(spalte) {
  // One owner column plus the sixteen shared ones. The count holds for all three derived classes
  // because none of them adds a column.
  m_nFields = 17;
}
// Returned as it is, so the table name has to arrive with its brackets already on.
CString KontaktSet::GetDefaultSQL() { return tabelle_; }
void KontaktSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  // The owner column arrives without brackets and gets them here: "Kundennr" becomes "[Kundennr]".
  const std::string inhaber = std::string("[") + spalte_ + "]";
  RFX_Long(pFX, inhaber.c_str(), m_Inhaber);
  // From here on the names are fixed, so each contact table must have these sixteen columns under
  // the same names.
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Anrede]", m_Anrede, 255);
  RFX_Text(pFX, "[Position]", m_Position, 255);
  RFX_Text(pFX, "[Name1]", m_Name1, 255);
  RFX_Text(pFX, "[Name2]", m_Name2, 255);
  RFX_Text(pFX, "[Abteilung]", m_Abteilung, 255);
  RFX_Text(pFX, "[Vorwahl]", m_Vorwahl, 255);
  RFX_Text(pFX, "[Telefon1]", m_Telefon1, 255);
  RFX_Text(pFX, "[Telefon2]", m_Telefon2, 255);
  RFX_Text(pFX, "[Telefax]", m_Telefax, 255);
  RFX_Text(pFX, "[EMail]", m_EMail, 255);
  RFX_Date(pFX, "[LetzterKontakt]", m_LetzterKontakt);
  RFX_Date(pFX, "[NaechsterKontakt]", m_NaechsterKontakt);
  RFX_Date(pFX, "[Wiedervorlage]", m_Wiedervorlage);
  RFX_Date(pFX, "[Geburtstag]", m_Geburtstag);
  RFX_Text(pFX, "[Notiz]", m_Notiz, 255);
}

// 21 columns, listed separately from KontaktSet because this table has no owner column and brings
// address fields of its own.
StKonSet::StKonSet(CDatabase* db) : QlbDBRecSet(db) { m_nFields = 21; }
CString StKonSet::GetDefaultSQL() { return "[Steuerberater]"; }
void StKonSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Nachname]", m_Nachname, 255);
  RFX_Text(pFX, "[Vorname]", m_Vorname, 255);
  RFX_Text(pFX, "[Firma1]", m_Firma1, 255);
  RFX_Text(pFX, "[Firma2]", m_Firma2, 255);
  RFX_Text(pFX, "[Anrede]", m_Anrede, 255);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
  RFX_Text(pFX, "[LandKurz]", m_LandKurz, 255);
  RFX_Text(pFX, "[Land]", m_Land, 255);
  RFX_Text(pFX, "[Postfach]", m_Postfach, 255);
  RFX_Text(pFX, "[Strasse]", m_Strasse, 255);
  RFX_Text(pFX, "[PLZ]", m_PLZ, 255);
  RFX_Text(pFX, "[Ort]", m_Ort, 255);
  RFX_Text(pFX, "[Vorwahl]", m_Vorwahl, 255);
  RFX_Text(pFX, "[Telefon1]", m_Telefon1, 255);
  RFX_Text(pFX, "[Telefon2]", m_Telefon2, 255);
  RFX_Text(pFX, "[Telefax]", m_Telefax, 255);
  RFX_Text(pFX, "[EMail]", m_EMail, 255);
  RFX_Text(pFX, "[Kundennr]", m_Kundennr, 255);
  RFX_Date(pFX, "[LetzterKontakt]", m_LetzterKontakt);
  RFX_Date(pFX, "[NaechsterKontakt]", m_NaechsterKontakt);
}
