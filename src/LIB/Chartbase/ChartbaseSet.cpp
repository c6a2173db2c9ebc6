/*
 * Connects the members of the constants recordset with the columns of its table. The framework
 * calls DoFieldExchange when it binds, fetches and writes rows, so one list of RFX calls serves
 * reading in GetZKDs as well as the Edit and Update of writeMahntexte. A new column needs a
 * member, an RFX call before the switch to param, and a higher m_nFields.
 */
#include "ChartbaseSet.h"

ChartbaseSet::ChartbaseSet(CDatabase* db) : CRecordset(db) {
  // Counts the RFX calls under outputColumn; the framework relies on the two agreeing.
  m_nFields = 40;
  m_nParams = 1;
}

// Never used: every open binds the set to the host's connection first.
CString ChartbaseSet::GetDefaultConnect() { return "ODBC;"; }

// The name also heads the error texts of WriteNkr, GetZKDs, GetMahntexte and writeMahntexte, so
// users see it.
CString ChartbaseSet::GetDefaultSQL() { return "[Konstanten]"; }

void ChartbaseSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Int(pFX, "[Nr]", m_Nr);
  RFX_Text(pFX, "[Versandart]", m_Versandart);
  RFX_Text(pFX, "[Lieferbedingung]", m_Lieferbedingung);
  RFX_Double(pFX, "[Preiseinheit]", m_Preiseinheit);
  RFX_Double(pFX, "[Nummernkreis]", m_Nummernkreis);
  RFX_Text(pFX, "[Erloesgruppe]", m_Erloesgruppe);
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
  RFX_Text(pFX, "[Mahntext]", m_Mahntext);
  RFX_Text(pFX, "[Kostenstelle]", m_Kostenstelle);
  RFX_Bool(pFX, "[StandardUStSchl]", m_StandardUStSchl);
  RFX_Text(pFX, "[Kontenrahmen]", m_Kontenrahmen);
  RFX_Bool(pFX, "[EinnahmeUeberschuss]", m_EinnahmeUeberschuss);
  // From here on the calls bind values for "?" in the filter and no longer columns; this one is
  // not counted in m_nFields.
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Int(pFX, "[Nr]", m_iFilterParamNr);
}
