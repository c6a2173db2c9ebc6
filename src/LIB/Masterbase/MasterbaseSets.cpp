/*
 * Binds five database tables to typed recordsets for the cache loader. Each set is built without a
 * database, so a connection has to be assigned before Open. Open then takes the table from
 * GetDefaultSQL and the columns from DoFieldExchange, which runs again on each move and copies the
 * current row into the members. The number in m_nFields must equal the number of RFX calls, so
 * adding or removing a column means changing both.
 */
#include "MasterbaseSets.h"

BundeslaenderSet::BundeslaenderSet() : QlbDBRecSet(nullptr) {
  m_nFields = 2;
  // Decides the cursor type, because readTyped calls Open without one.
  m_nDefaultType = dynaset;
}

// InitBundesland writes this table name into its counting query itself, so a renamed table has to
// be changed there as well.
CString BundeslaenderSet::GetDefaultSQL() { return "[Bundeslaender]"; }

void BundeslaenderSet::DoFieldExchange(CFieldExchange* pFX) {
  // Must precede the RFX calls, which take the lines after it as result columns and not as
  // parameters.
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "[Name]", m_Name);
  RFX_Text(pFX, "[Ordnungsangaben]", m_Ordnungsangaben);
}

FirmendatenSet::FirmendatenSet() : QlbDBRecSet(nullptr) {
  m_nFields = 24;
  // InitFirma passes snapshot to Open itself, so this default matters only for an Open without a
  // type.
  m_nDefaultType = snapshot;
}

CString FirmendatenSet::GetDefaultSQL() { return "[Firmendaten]"; }

void FirmendatenSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  // The RFX function has to fit the member's type: the number is an int here, but a long in
  // VertreterSet.
  RFX_Int(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[UStId]", m_UStId);
  RFX_Text(pFX, "[Name1]", m_Name1);
  RFX_Text(pFX, "[Name2]", m_Name2);
  RFX_Text(pFX, "[Name3]", m_Name3);
  RFX_Text(pFX, "[Name4]", m_Name4);
  RFX_Text(pFX, "[HandelsregisterNr]", m_HandelsregisterNr);
  RFX_Text(pFX, "[Geschaeftsleitung]", m_Geschaeftsleitung);
  RFX_Text(pFX, "[Strasse]", m_Strasse);
  RFX_Long(pFX, "[LandNr]", m_LandNr);
  RFX_Text(pFX, "[Land]", m_Land);
  RFX_Text(pFX, "[LandKurz]", m_LandKurz);
  RFX_Text(pFX, "[Bundesland]", m_Bundesland);
  RFX_Text(pFX, "[Postfach]", m_Postfach);
  RFX_Text(pFX, "[PLZ]", m_PLZ);
  RFX_Text(pFX, "[Ort]", m_Ort);
  RFX_Text(pFX, "[Vorwahl]", m_Vorwahl);
  RFX_Text(pFX, "[Telefon1]", m_Telefon1);
  RFX_Text(pFX, "[Telefon2]", m_Telefon2);
  RFX_Text(pFX, "[Telefax]", m_Telefax);
  RFX_Text(pFX, "[EMail]", m_EMail);
  RFX_Text(pFX, "[Internet]", m_Internet);
  RFX_Long(pFX, "[LieferadresseNr]", m_LieferadresseNr);
  RFX_Long(pFX, "[BankNr]", m_BankNr);
}

KonstantenSet::KonstantenSet() : QlbDBRecSet(nullptr) {
  // All 37 columns are fetched although InitKonsSystem copies only 11 of them. A column missing
  // from the table therefore makes the whole load fail, even one the cache does not keep.
  m_nFields = 37;
  m_nDefaultType = snapshot;
}

// Also put into the counting query of InitKonsSystem, so it must remain a plain table name and not
// become a SELECT.
CString KonstantenSet::GetDefaultSQL() { return "[Konstanten]"; }

void KonstantenSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Versandart]", m_Versandart);
  RFX_Text(pFX, "[Lieferbedingung]", m_Lieferbedingung);
  RFX_Double(pFX, "[Preiseinheit]", m_Preiseinheit);
  RFX_Double(pFX, "[Nummernkreis]", m_Nummernkreis);
  RFX_Text(pFX, "[Erloesgruppe]", m_Erloesgruppe);
  RFX_Text(pFX, "[Kostenstelle]", m_Kostenstelle);
  RFX_Text(pFX, "[ZahlungsbedText]", m_ZahlungsbedText);
  RFX_Text(pFX, "[ZahlungsbedKennz]", m_ZahlungsbedKennz);
  RFX_Int(pFX, "[Skontotage]", m_Skontotage);
  RFX_Double(pFX, "[Skontoprozent]", m_Skontoprozent);
  RFX_Int(pFX, "[Nettotage]", m_Nettotage);
  RFX_Long(pFX, "[MwStKto]", m_MwStKto);
  RFX_Long(pFX, "[SkontoaufwandKto]", m_SkontoaufwandKto);
  RFX_Double(pFX, "[Steuersatz]", m_Steuersatz);
  RFX_Long(pFX, "[VStKto]", m_VStKto);
  RFX_Long(pFX, "[SkontoertragKto]", m_SkontoertragKto);
  RFX_Bool(pFX, "[SammelbuchungJN]", m_SammelbuchungJN);
  // Read for each row, but the cache keeps only the first row's value.
  RFX_Bool(pFX, "[Bruttofakturierung]", m_Bruttofakturierung);
  RFX_Bool(pFX, "[Istversteuerung]", m_Istversteuerung);
  RFX_Int(pFX, "[KontenklasseRA]", m_KontenklasseRA);
  RFX_Int(pFX, "[KontenklasseWE]", m_KontenklasseWE);
  RFX_Int(pFX, "[BeginnPeriode]", m_BeginnPeriode);
  RFX_Int(pFX, "[BeginnJahr]", m_BeginnJahr);
  RFX_Long(pFX, "[ForderungInlandKto]", m_ForderungInlandKto);
  RFX_Long(pFX, "[ForderungAuslandKto]", m_ForderungAuslandKto);
  RFX_Long(pFX, "[VerbindlInlandKto]", m_VerbindlInlandKto);
  RFX_Long(pFX, "[VerbindlAuslandKto]", m_VerbindlAuslandKto);
  RFX_Long(pFX, "[SaldovortragKto]", m_SaldovortragKto);
  RFX_Long(pFX, "[FehlerKto]", m_FehlerKto);
  RFX_Long(pFX, "[VersandkostenKto]", m_VersandkostenKto);
  RFX_Long(pFX, "[VerpackungKto]", m_VerpackungKto);
  RFX_Long(pFX, "[VersicherungKto]", m_VersicherungKto);
  RFX_Int(pFX, "[VersandUStSchl]", m_VersandUStSchl);
  RFX_Int(pFX, "[VerpackungUStSchl]", m_VerpackungUStSchl);
  RFX_Int(pFX, "[VersicherungUStSchl]", m_VersicherungUStSchl);
  // Columns are matched by the names given here, so their order in the table does not matter.
  RFX_Text(pFX, "[Mahntext]", m_Mahntext);
}

VertreterSet::VertreterSet() : QlbDBRecSet(nullptr) {
  m_nFields = 6;
  m_nDefaultType = snapshot;
}

// InitVertreter counts with this name too, which keeps the count and the read on one table.
CString VertreterSet::GetDefaultSQL() { return "[Vertreter]"; }

void VertreterSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Name]", m_Name);
  RFX_Double(pFX, "[Provision]", m_Provision);
  RFX_Text(pFX, "[Selektion]", m_Selektion);
  RFX_Bool(pFX, "[KundenProvisionJN]", m_KundenProvisionJN);
  RFX_Text(pFX, "[Reserved]", m_Reserved);
}

WarenuntergruppenSet::WarenuntergruppenSet() : QlbDBRecSet(nullptr) {
  // Covers the group number, the sub-group number and the text.
  m_nFields = 3;
  m_nDefaultType = dynaset;
}

CString WarenuntergruppenSet::GetDefaultSQL() { return "[Warenuntergruppen]"; }

void WarenuntergruppenSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  // Together with Nr this identifies a sub-group in the lookups, so a row needs both numbers to be
  // found.
  RFX_Long(pFX, "[WarengruppeNr]", m_WarengruppeNr);
  RFX_Long(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Bezeichnung]", m_Bezeichnung);
}
