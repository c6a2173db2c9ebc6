// One account statement: the account's journal rows of the period range as
// fixed-pitch lines, page by page, each page headed by the totals before its
// rows and closed by the totals after them.
#include "Kontoauszug.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "DateText.h"
#include "DlgLedgerlist.h"
#include "Messages.h"
#include "Money.h"
#include "RecSetJournal.h"
#include "RecSetKonten.h"
#include "SqlText.h"
#include "StaticHiLo.h"
#include "Utf8.h"

namespace {

constexpr double EPS = DBL_EPSILON;
constexpr int X = 180;
constexpr const char* SCHRIFT = "Courier New";
// Lies just below the first general-ledger account, 300001; Zeile prints a message text instead of
// this number.
constexpr LONG GEGENKONTO_AUTOMATIK = 300000;
constexpr int KOPFZEILEN_UND_FUSS = 12;  // header, footer and the margins the page keeps free
constexpr const char* AUTOMATIK_EB = "Automatik EB";

bool IstSachkonto(LONG konto) { return konto >= 300001 && konto <= 399999; }

// The first `breite` characters of the text, filled with blanks to `breite`.
std::string Links(std::string_view text, size_t breite) {
  // Cutting comes first, so the count cannot exceed `breite` and the unsigned subtraction cannot
  // wrap. "Miete" in width 7 gets two blanks.
  std::string s(kiv::utf8Head(text, breite));
  s.append(breite - kiv::utf8Count(s), ' ');
  return s;
}

// The text right-aligned in at least `breite` characters.
std::string Rechts(std::string_view text, size_t breite) {
  // Text longer than `breite` is not cut but pushes the following columns to the right; the
  // comparison keeps the unsigned difference from wrapping.
  const size_t n = kiv::utf8Count(text);
  return std::string(n < breite ? breite - n : 0, ' ') + std::string(text);
}

// Whether the texts agree in their first `n` characters.
bool GleicherAnfang(std::string_view a, std::string_view b, size_t n) {
  // A text shorter than `n` takes part whole, so "E" and "EB" differ for n = 2.
  return kiv::utf8Head(a, n) == kiv::utf8Head(b, n);
}

bool BeginntMit(std::string_view text, std::string_view anfang) { return text.substr(0, anfang.size()) == anfang; }

std::string Betrag(double wert, int breite) {
  char puffer[32];
  return Qlb_MoneyToStr(puffer, breite, wert, false);
}

std::string Datum(const QLB_DATE& datum) {
  // Room for ten characters and the terminating zero.
  char puffer[11];
  return Qlb_DateToStr(&datum, puffer, sizeof puffer);
}

// Serves one account and lives for one callback. Drucken fetches the texts, starts the journal
// cursor and prints pages until the cursor runs out. The running totals and the cursor state live
// in the dialog, so Umsatztest must have set the totals, and NameSuchen the name and master
// record, beforehand.
class Kontoauszug {
 public:
  explicit Kontoauszug(DlgLedgerlist& dlg) : d_(dlg) {}
  bool Drucken();

 private:
  void TexteHolen();
  bool CursorStarten();
  bool CursorWeiter();
  bool SchriftWaehlen();
  bool Seite(int seite);
  void Kopf(int seite);
  bool Rumpf();
  void Fuss();
  std::string Zeile();
  std::string Summen() const;
  void Ausgeben(int zeile, const std::string& text) const;

  DlgLedgerlist& d_;
  // Indexed directly by message number, so a text added to TexteHolen must not have a number above
  // MSG_BK_SCHLUESSELKONTO.
  CString t_[MSG_BK_SCHLUESSELKONTO + 1];  // the texts of the set by number
  QLB_DC dc_ = nullptr;
  HFONT vorher_ = nullptr;
  bool schriftGesetzt_ = false;
  // Subtracted from the y position of header, body and footer alike, so that their lines keep the
  // same spacing.
  int m2_ = 0;
};

void Kontoauszug::TexteHolen() {
  for (long n : {MSG_LABEL_DATUM, MSG_LABEL_KONTO, MSG_LABEL_NAME, MSG_LABEL_SEITE, MSG_LABEL_VORTRAG,
                 MSG_LABEL_SALDO, MSG_LABEL_SOLL, MSG_LABEL_HABEN, MSG_SPALTEN1, MSG_SPALTEN2, MSG_BK_EROEFFNUNG,
                 MSG_GEGENKONTO_AUTOMATIK, MSG_BK_SAMMELKONTO, MSG_TEXT_SAMMELKONTO_EB, MSG_BK_SCHLUESSELKONTO})
    t_[n] = Qlb_ModMsgGet(n);
}

bool Kontoauszug::CursorStarten() {
  RecSetJournal& j = *d_.m_rsJournal;
  const LONG a = d_.m_lKonto;
  j.m_strSort = "Nr";
  j.m_strFilter.Format("%s > 0 AND ( %s = %d OR %s = %d ) AND ( %s >= %d AND %s <= %d ) ", "Nr", "Sollkonto", a,
                       "Habenkonto", a, "Buchungsperiode", d_.m_nPeriodeVon, "Buchungsperiode", d_.m_nPeriodeBis);
  // The code goes in quoted, so that whatever the message holds stays a value.
  const CString sammel = SqlQuote(t_[MSG_BK_SCHLUESSELKONTO]);
  if (IstSachkonto(a)) {
    const RecSetSachkonto& s = *d_.m_rsSachkonto;
    // The recordset still stands on the row NameSuchen fetched; comparing the number makes sure
    // that it belongs to this account.
    const bool festkonto = !s.IsEOF() && s.m_Nr == a && s.m_Festkonto;
    if (festkonto && d_.m_bSammelbuchung)
      j.m_strFilter += " AND BK = " + sammel;
    else
      j.m_strFilter += " AND (BK <> " + sammel + " OR BK IS NULL)";
  } else {
    // For customers and suppliers a row counts only if both sides carry an amount.
    // JournalHatZeilen does not test this, so an account it lets through can still end up without
    // rows here.
    j.m_strFilter += " AND Sollbetrag <> 0 AND Habenbetrag <> 0";
  }
  if (!j.Requery()) return false;
  d_.m_bZeile = !j.IsEOF();
  return true;
}

bool Kontoauszug::CursorWeiter() {
  RecSetJournal& j = *d_.m_rsJournal;
  // The cursor is not moved past the end. On every path m_bZeile is brought up to date, and a
  // failed move clears it, which stops the row and page loops.
  if (j.IsEOF()) {
    d_.m_bZeile = false;
    return true;
  }
  j.MoveNext();
  if (!j.Succeeded()) {
    d_.m_bZeile = false;
    return false;
  }
  d_.m_bZeile = !j.IsEOF();
  return true;
}

bool Kontoauszug::SchriftWaehlen() {
  const HFONT schrift = Qlb_FontDCSet(dc_, SCHRIFT, d_.m_nSchriftgrad, d_.m_PrintInfo.metrics.nDeviceValue, FALSE,
                                      FALSE, FALSE, &vorher_);
  // Stays set once any selection has succeeded, so that Drucken restores the previous font even if
  // a later selection fails.
  schriftGesetzt_ = schriftGesetzt_ || schrift;
  return schrift != nullptr;
}

void Kontoauszug::Ausgeben(int y, const std::string& text) const {
  // The length passed is in bytes, not characters.
  Qlb_FontTextOut(dc_, X, y, text.c_str(), static_cast<int>(text.size()));
}

// Shows the totals as they stand at the moment of the call: Kopf calls it before the page's rows
// are added, Fuss afterwards.
std::string Kontoauszug::Summen() const {
  CString z;
  z.Format("%s: %s  %s: %s  %s: %s", static_cast<const char*>(t_[MSG_LABEL_VORTRAG]),
           Betrag(d_.m_dSaldovortrag, 15).c_str(), static_cast<const char*>(t_[MSG_LABEL_SOLL]),
           Betrag(d_.m_dSoll, 15).c_str(), static_cast<const char*>(t_[MSG_LABEL_HABEN]),
           Betrag(d_.m_dHaben, 15).c_str());
  return static_cast<const char*>(z);
}

void Kontoauszug::Kopf(int seite) {
  const int lh = d_.m_nZeilenhoehe;
  // Line i sits at (i + 1) line heights, so the seven header lines fill positions 1 to 7 and Rumpf
  // starts at 8.
  auto zeile = [&](int i, const std::string& text) { Ausgeben((i + 1) * lh - m2_, text); };
  CString z;
  z.Format("%s: %s  %s: %d  %s: %s %s: %4d", static_cast<const char*>(t_[MSG_LABEL_DATUM]), Datum(d_.m_Datum).c_str(),
           static_cast<const char*>(t_[MSG_LABEL_KONTO]), d_.m_lKonto, static_cast<const char*>(t_[MSG_LABEL_NAME]),
           Links(static_cast<const char*>(d_.m_strName), 22).c_str(), static_cast<const char*>(t_[MSG_LABEL_SEITE]),
           seite);
  zeile(0, static_cast<const char*>(z));
  zeile(1, Summen());
  // Debit 500, credit 200 and 100 brought forward give 400. Rounding removes the binary remainders
  // of the summed amounts.
  double saldo = d_.m_dSoll - d_.m_dHaben + d_.m_dSaldovortrag;
  Qlb_MoneyRound(&saldo);
  zeile(2, "   " + std::string(t_[MSG_LABEL_SALDO]) + ": " + Betrag(saldo, 15));
  zeile(3, std::string(85, '-'));
  zeile(4, static_cast<const char*>(t_[MSG_SPALTEN1]));
  zeile(5, static_cast<const char*>(t_[MSG_SPALTEN2]));
  zeile(6, std::string(85, '-'));
}

bool Kontoauszug::Rumpf() {
  const int lh = d_.m_nZeilenhoehe;
  int y = 8 * lh - m2_;
  for (int n = 0; n < d_.m_nZeilenProSeite && d_.m_bZeile; ++n, y += lh) {
    // Zeile reads the current row and adds it to the totals, so it must run exactly once per row
    // and before the cursor moves.
    Ausgeben(y, Zeile());
    if (!CursorWeiter()) return false;
  }
  return true;
}

void Kontoauszug::Fuss() {
  const int lh = d_.m_nZeilenhoehe;
  // Measured from the bottom edge, so the footer stays in place on a last page with few rows.
  const int y = d_.m_PrintInfo.metrics.nPageHeight - 4 * lh - m2_;
  Ausgeben(y, std::string(85, '-'));
  Ausgeben(y + lh, Summen());
  Ausgeben(y + 2 * lh,
           "   " + std::string(t_[MSG_LABEL_SALDO]) + ": " + Betrag(d_.m_dSoll - d_.m_dHaben + d_.m_dSaldovortrag, 15));
  Ausgeben(y + 3 * lh, "");
}

std::string Kontoauszug::Zeile() {
  const RecSetJournal& j = *d_.m_rsJournal;
  const LONG a = d_.m_lKonto;
  // A row naming the account on both sides is treated as a debit.
  const bool sollSeite = j.m_Sollkonto == a;
  double soll = 0, haben = 0;
  if (IstSachkonto(a)) {
    // A row of a general-ledger account carries the gross amount on one side
    // and the net amount on the other; the account moved by the smaller.
    const double s = j.m_Sollbetrag, h = j.m_Habenbetrag;
    // With 119 on one side and 100 on the other, the account moved by 100. If one side is zero,
    // the other holds the amount. Equal magnitudes may still differ in sign, so the account's own
    // side decides.
    double betrag;
    if (std::fabs(s) < EPS)
      betrag = h;
    else if (std::fabs(h) < EPS)
      betrag = s;
    else if (std::fabs(s) == std::fabs(h))
      betrag = sollSeite ? s : h;
    else
      betrag = std::fabs(s) < std::fabs(h) ? s : h;
    (sollSeite ? soll : haben) = betrag;
  } else if (sollSeite) {
    // Customers and suppliers take the amount of their own side unchanged, so 119 against 100
    // stays 119 for the account that carries the 119.
    soll = j.m_Sollbetrag;
  } else {
    haben = j.m_Habenbetrag;
  }
  const LONG gegenkonto = sollSeite ? j.m_Habenkonto : j.m_Sollkonto;

  // Opening balances are in the balance brought forward already, and so are
  // the collective accounts' carried balances the posting run writes.
  const std::string_view bk = static_cast<const char*>(j.m_BK);
  const std::string_view text = static_cast<const char*>(j.m_Buchungstext);
  // On the balance-forward account itself opening rows do count towards the totals.
  const bool eroeffnung = GleicherAnfang(bk, static_cast<const char*>(t_[MSG_BK_EROEFFNUNG]), 2) && a != d_.m_lSVKonto;
  const bool vortrag = GleicherAnfang(bk, static_cast<const char*>(t_[MSG_BK_SAMMELKONTO]), 2) &&
                       (BeginntMit(text, kiv::utf8Head(static_cast<const char*>(t_[MSG_TEXT_SAMMELKONTO_EB]), 12)) ||
                        BeginntMit(text, kiv::utf8Head(AUTOMATIK_EB, 12)));
  // Excluded rows are still printed with their amount; only the totals leave them out, as adding
  // them would count the balance twice.
  if (!eroeffnung && !vortrag) {
    d_.m_dSoll += soll;
    d_.m_dHaben += haben;
  }

  // A blank stands in for a missing code so that the columns after it keep their place.
  const std::string_view ustArt = j.m_UStArt.IsEmpty() ? " " : static_cast<const char*>(j.m_UStArt);
  const std::string gegen =
      gegenkonto == GEGENKONTO_AUTOMATIK ? std::string(t_[MSG_GEGENKONTO_AUTOMATIK]) : std::to_string(gegenkonto);
  CString z;
  // Nine blanks before a credit amount move it out of the debit column into the credit column.
  z.Format("%6d %2d %s %6d %s %s %s %s %d %s%s", j.m_Nr, j.m_Buchungsperiode, Rechts(bk, 2).c_str(), j.m_Belegnr,
           Datum(j.m_Belegdatum).c_str(), Links(text, 19).c_str(), gegen.c_str(),
           std::string(kiv::utf8Head(ustArt, 1)).c_str(), j.m_UStSchl, sollSeite ? "" : "         ",
           Betrag(sollSeite ? soll : haben, 13).c_str());
  return static_cast<const char*>(z);
}

bool Kontoauszug::Seite(int seite) {
  QLB_PRINT job = d_.m_pPrint;
  // The font is selected here and again before each band, so the output does not depend on the
  // device context keeping it.
  if (!SchriftWaehlen() || !Qlb_PrintPageBegin(job)) return false;
  bool ok = true;
  for (;;) {
    RECT band{};
    if (!SchriftWaehlen() || !Qlb_PrintPageNextBand(job, &band)) return false;
    // An empty band marks the end of the page.
    if (band.bottom == 0) break;
    Kopf(seite);
    // A failed move ends the body; the page still gets its footer.
    ok = Rumpf() && ok;
    Fuss();
    // The print run compares this count before and after a statement to tell whether anything was
    // printed.
    ++d_.m_nBaender;
  }
  return Qlb_PrintPageEnd(job) && ok;
}

bool Kontoauszug::Drucken() {
  TexteHolen();
  d_.m_nZeilenProSeite = 1;
  if (!CursorStarten()) {
    d_.m_bFehler = true;
    return false;
  }
  // No rows is a success: no document is opened and the band count stays as it was.
  if (!d_.m_bZeile) return true;

  QLB_PRINT job = d_.m_pPrint;
  const std::string name(kiv::utf8Head(Qlb_ModMsgSprintf(MSG_DOKUMENT, d_.m_lKonto), 31));
  bool ok = Qlb_PrintOpen(job, name.c_str());
  if (ok) {
    dc_ = Qlb_PrintDCGet(job);
    Qlb_PrintFontTextAlignDefault(dc_);
    int hoehe = 0;
    ok = SchriftWaehlen() && Qlb_FontGetPhysMetrics(dc_, SCHRIFT, d_.m_nSchriftgrad,
                                                     d_.m_PrintInfo.metrics.nDeviceValue, FALSE, FALSE, FALSE,
                                                     &hoehe, &m2_);
    if (ok && hoehe > 0) {
      d_.m_nZeilenhoehe = hoehe;
      // A page height of 3300 and a line height of 40 give 82 - 12 = 70 rows. They fill positions
      // 8 to 77 and end at 3120, above the footer, which starts at 3300 - 160 = 3140.
      d_.m_nZeilenProSeite = d_.m_PrintInfo.metrics.nPageHeight / hoehe - KOPFZEILEN_UND_FUSS;
    }
    // A page without room for a row would never end the statement.
    ok = ok && hoehe > 0 && d_.m_nZeilenProSeite > 0;
    for (int seite = 1; ok && d_.m_bZeile; ++seite) ok = Seite(seite);
    // The old font goes back before the document is closed, while the job's device context is
    // still in use.
    if (schriftGesetzt_) Qlb_FontDCReset(dc_, vorher_);
    // A statement that failed stays open: ending the job drops it, so that
    // no half-listed statement reaches the printer.
    ok = ok && Qlb_PrintClose(job);
  }
  if (!ok) d_.m_bFehler = true;
  return ok;
}

}  // namespace

// `data` must be the DlgLedgerlist pointer that Drucken passes, and the dialog has to outlive the
// call.
bool KontoauszugDrucken(intptr_t data) {
  Kontoauszug auszug(*reinterpret_cast<DlgLedgerlist*>(data));
  return auszug.Drucken();
}
