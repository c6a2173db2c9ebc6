/*
 * Deletes one booking's rows and gives the invoices behind them their open amount back, in a
 * single transaction. The rows are read first: each adds its amount to a map for sales or for
 * purchases and is then deleted. Only when the last row is gone do the maps drive the updates of
 * the invoice heads, so an invoice named by several rows is changed once. A failing step ends in a
 * message and FALSE before TransEnd is reached.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "AfxMessageBox.h"
#include "KivBuch.h"

namespace {

// The rows of one booking.
class RowsOfBooking : public KivBPPrimRecSet {
 public:
  // The number is bound to the filter's placeholder, so it must be set before Open.
  explicit RowsOfBooking(LONG nr) : m_paramNr(nr) {
    m_nParams = 1;
    m_strFilter = "Buchungsnr = ?";
  }
  LONG m_paramNr;
  void DoFieldExchange(CFieldExchange* pFX) override {
    KivBPPrimRecSet::DoFieldExchange(pFX);
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Long(pFX, "[Buchungsnr]", m_paramNr);
  }
};

// The invoice head of one number, year and kind.
template <class Heads>
class InvoiceHead : public Heads {
 public:
  // The three placeholders are filled in the order of the parameter calls in DoFieldExchange:
  // number, year, kind. Changing one order means changing the other.
  InvoiceHead() {
    this->m_nParams = 3;
    this->m_strFilter = "Nr = ? AND Jahr = ? AND Relation = ?";
  }
  LONG m_paramNr = 0;
  int m_paramJahr = 0;
  CString m_paramRelation;
  void DoFieldExchange(CFieldExchange* pFX) override {
    Heads::DoFieldExchange(pFX);
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Long(pFX, "[Nr]", m_paramNr);
    RFX_Int(pFX, "[Jahr]", m_paramJahr);
    RFX_Text(pFX, "[Relation]", m_paramRelation, 2);
  }
};

// A row whose BK is in neither list is deleted without touching an invoice.
bool isSalesKind(const CString& bk) { return bk == "RA" || bk == "GU" || bk == "ST"; }
bool isPurchaseKind(const CString& bk) { return bk == "RE" || bk == "GE" || bk == "SE"; }

// An invoice a booking of the daily closing came from, and the partner's
// amount that booking carried (what it added to the invoice's booked share).
using InvoiceKey = std::tuple<LONG, int, std::string>;
using Carried = std::map<InvoiceKey, double>;

// Takes each invoice's carried amount off its booked share. An invoice that is no longer there is
// skipped and does not stop the deletion; false means a database step failed, and the caller then
// reads LastError from `head`.
template <class Heads>
bool reopenInvoices(InvoiceHead<Heads>& head, const Carried& carried) {
  for (const auto& [key, amount] : carried) {
    head.m_paramNr = std::get<0>(key);
    head.m_paramJahr = std::get<1>(key);
    head.m_paramRelation = std::get<2>(key).c_str();
    // The first invoice opens the recordset; later ones run the same query again with the new
    // parameters.
    if (!(head.IsOpen() ? head.Requery() : head.Open())) return false;
    if (head.IsEOF()) continue;
    head.Edit();
    if (!head.Succeeded()) return false;
    head.m_Gebucht = FALSE;
    // With 200.00 booked and 119.00 carried, 81.00 stays. A null share counts as 0, and a result
    // below 0 is stored as 0.
    head.m_SchonGebucht = std::max(0.0, (head.IsFieldNull(&head.m_SchonGebucht) ? 0.0 : head.m_SchonGebucht) - amount);
    if (!head.Update()) return false;
  }
  return true;
}

BOOL refuse(LONG nr, const CString& why) {
  CString text;
  text.Format("Die Buchung Nr %d kann nicht gelöscht werden: %s", static_cast<int>(nr), why.c_str());
  AfxMessageBox(text.c_str(), MB_OK | MB_ICONSTOP);
  return FALSE;
}

}  // namespace

BOOL Kiv_BPDelPrimanota(LONG nr, CSpreadSheet*, KivBPPrimRecSet* prim, CRecordset*, KivBPKundenSet*,
                        KivBPLieferantenSet*, KivBPSachkontSet*, KivBPRechnun1Set* sales, KivBPBeRech1Set* purchases,
                        Chartbase*, long, void*, void*, long) {
  // These three are only tested for being open; the work below runs on recordsets of its own.
  if (!prim || !prim->IsOpen() || !sales || !sales->IsOpen() || !purchases || !purchases->IsOpen())
    return refuse(nr, "die Tabellen der Buchung sind nicht geöffnet.");
  RowsOfBooking rows(nr);
  InvoiceHead<KivBPRechnun1Set> salesHead;
  InvoiceHead<KivBPBeRech1Set> purchaseHead;
  // Declared after the three recordsets it is given, so it is destroyed before them on every
  // return.
  QlbDBTrans trans;
  if (!trans.TransAdd(&rows) || !trans.TransAdd(&salesHead) || !trans.TransAdd(&purchaseHead) || !trans.TransBegin())
    return refuse(nr, "die Datenbank nimmt keine Änderung an.");
  if (!rows.Open()) return refuse(nr, rows.LastError());
  if (rows.IsEOF()) return refuse(nr, "es gibt sie nicht (mehr).");
  Carried salesCarried, purchaseCarried;
  while (!rows.IsEOF()) {
    // The partner's amount stands on the first row of a closing's booking, debit for sales, credit for purchases.
    InvoiceKey key{rows.m_Belegnr, rows.m_Belegdatum.year, rows.m_BK.c_str()};
    // Amounts are added up without their sign, and before Delete, while the row's fields still
    // hold them.
    if (isSalesKind(rows.m_BK)) salesCarried[key] += std::fabs(rows.m_Sollbetrag);
    if (isPurchaseKind(rows.m_BK)) purchaseCarried[key] += std::fabs(rows.m_Habenbetrag);
    rows.Delete();
    if (!rows.Succeeded()) return refuse(nr, rows.LastError());
    rows.MoveNext();
    if (!rows.Succeeded()) return refuse(nr, rows.LastError());
  }
  if (!reopenInvoices(salesHead, salesCarried)) return refuse(nr, salesHead.LastError());
  if (!reopenInvoices(purchaseHead, purchaseCarried)) return refuse(nr, purchaseHead.LastError());
  if (!trans.TransEnd()) return refuse(nr, "die Änderung konnte nicht gespeichert werden.");
  return TRUE;
}
