/*
 * Creates a missing general-ledger account during posting. One parameterised recordset first looks
 * the number up and, if nothing is found, adds the row.
 */
#include "KivBuch.h"

#include "QlbListPop.h"
#include "quelbdb.h"

namespace {

// The new account's number and name; everything else keeps the table's defaults.
class NeuesSachkontoSet : public QlbDBRecSet {
 public:
  explicit NeuesSachkontoSet(CDatabase* db) : QlbDBRecSet(db) {
    m_nFields = 2;
    m_nParams = 1;
    m_strFilter = "Nr = ?";
  }

  // The row's number and the searched number are separate members, so setting the search value
  // leaves the row's field alone.
  LONG m_Nr = 0;
  CString m_Bezeichnung;
  LONG m_paramNr = 0;

  CString GetDefaultSQL() override { return "[Sachkonten]"; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[Nr]", m_Nr);
    RFX_Text(pFX, "[Bezeichnung]", m_Bezeichnung, 60);
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Long(pFX, "[Nr]", m_paramNr);
  }
};

}  // namespace

BOOL Kiv_BPNewSachkonto(LONG nr, const char* text, QlbListPop* list) {
  // Both bounds are inclusive: 300001 and 399999 pass, 300000 and 400000 are refused before the
  // database is touched.
  if (nr < 300001 || nr > 399999) return FALSE;
  CDatabase* db = Qlb_AppGetConnect();
  if (!db || !db->IsOpen()) return FALSE;
  NeuesSachkontoSet set(db);
  set.m_paramNr = nr;
  if (!set.Open()) return FALSE;
  if (!set.IsEOF()) return TRUE;
  const CString name = text ? CString(text) : CString("Automatisch angelegt");
  set.AddNew();
  if (!set.Succeeded()) return FALSE;
  set.m_Nr = nr;
  set.m_Bezeichnung = name;
  if (!set.Update()) return FALSE;
  set.Close();
  // Reached only after a successful Update, so the list gets no line for an account that was not
  // written.
  if (list) {
    CString zeile;
    zeile.Format("%d %s", nr, name.c_str());
    list->AddElement(zeile);
  }
  return TRUE;
}
