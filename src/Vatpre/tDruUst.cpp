/*
 * Fills one page of the tax form from the Vatpremeldung that the print job carries as its data.
 * DrawData sets the font first, then m_nSeite picks the page: 1 draws the front, other values the
 * back. Both pages go through Betrag and Text, which build a field for a named form section and
 * draw it if its setup succeeds. A field that fails is left out without stopping the page, since
 * the results of the draws are not passed on.
 */
#include "tDruUst.h"

#include <cstdio>
#include <string>

#include "AppGetConnect.h"
#include "Masterbase.h"
#include "RecSetFinanzamt.h"
#include "SqlText.h"
#include "Utf8.h"
#include "Vatpremeldung.h"
#include "tDruMoney.h"

IMPLEMENT_DYNAMIC(tDruUst, CObject)

std::string Steuernummer(const char* muster, const char* steuernr, int jahr, int code) {
  std::string m = muster ? muster : "";
  std::string nummer = steuernr ? steuernr : "";
  if (m.empty()) return nummer;
  char periode[16];
  // The period is the two-digit year followed by the code: 2024 with code 41 gives "2441", with
  // code 5 "2405".
  std::snprintf(periode, sizeof periode, "%2d%02d", jahr > 1900 ? jahr % 100 : jahr, code);
  const std::string einsetzen[2] = {nummer, periode};
  std::string text;
  int ersetzt = 0;
  for (size_t i = 0; i < m.size(); ++i) {
    // The pattern is scanned by hand and not used as a format string, so other percent signs do no
    // harm and a "%s" inside the tax number is not replaced. "%s/%s" with "123" and "2441" gives
    // "123/2441".
    if (ersetzt < 2 && m.compare(i, 2, "%s") == 0) {
      text += einsetzen[ersetzt++];
      ++i;
    } else {
      text += m[i];
    }
  }
  text = std::string(kiv::utf8Head(text, 255));
  return std::string(kiv::utf8Head(text, 35));
}

tDruUst::tDruUst(const char* formFile, tDruPrint* job) : tDruForm(formFile, job) {}

tDruUst::~tDruUst() = default;

bool tDruUst::DrawExtra() { return true; }

bool tDruUst::DrawData() {
  auto* ust = reinterpret_cast<Vatpremeldung*>(GetJob()->GetData());
  if (!ust) return false;
  SetFont("courier new,12,N");
  SetFontToWin();
  return ust->m_nSeite == 1 ? Vorderseite(*ust) : Rueckseite(*ust);
}

void tDruUst::Betrag(const char* section, double betrag, int kennzahl) {
  tDruMoney feld(this, section, betrag);
  if (!feld.SetupEx()) return;
  // A key of 0 skips this test, so the carry-over and the intermediate sums keep their cents.
  if (kennzahl && GanzeEinheiten(kennzahl)) feld.m_bCent = false;
  feld.Draw(GetJob());
}

void tDruUst::Text(const char* section, const char* text) {
  tDruFeld feld(this, section, reinterpret_cast<intptr_t>(text), tDruAbs::kText);
  if (feld.SetupEx()) feld.Draw(GetJob());
}

bool tDruUst::Vorderseite(Vatpremeldung& ust) {
  Finanzamt(ust);
  Firma();
  if (m_bEuro) Text("[BETRAG_IN_EURO]", "1");
  for (int k = 1; k <= 48; ++k) {
    // Keys count from 1 while m_Summe counts from 0, so [SUM20] shows m_Summe[19]. This choice
    // must stay in step with the loop in Rueckseite, or a key prints on both pages.
    bool vorne = k <= 17 || (k >= 20 && k <= 23) || (k >= 28 && k <= 30) || k >= 44;
    if (!vorne) continue;
    char section[16];
    std::snprintf(section, sizeof section, "[SUM%d]", k);
    Betrag(section, ust.m_Summe[k - 1], k);
  }
  Betrag("[UEBERTRAG]", ust.UEBERTRAG, 0);
  // The twelve months take the cases 0 to 11 and the quarters follow: March gives 2, the first
  // quarter 12, the fourth 15.
  int index = ust.m_nQuartal > 0 ? ust.m_nQuartal + 11 : ust.Kalendermonat(ust.m_nPeriode) - 1;
  tDruCaseFeld periode(this, "[PERIODE]", reinterpret_cast<intptr_t>("X"), tDruAbs::kText, index);
  if (periode.SetupEx()) periode.Draw(GetJob());
  return true;
}

bool tDruUst::Rueckseite(Vatpremeldung& ust) {
  for (int k = 25; k <= 43; ++k) {
    if (k >= 28 && k <= 30) continue;
    char section[16];
    std::snprintf(section, sizeof section, "[SUM%d]", k);
    Betrag(section, ust.m_Summe[k - 1], k);
  }
  Betrag("[ZWSUM1]", ust.ZWSUM1, 0);
  Betrag("[ZWSUM2]", ust.ZWSUM2, 0);
  Betrag("[ZWSUM3]", ust.ZWSUM3, 0);
  Betrag("[ZWSUM4]", ust.ZWSUM4, 0);
  Betrag("[UEBERTRAG]", ust.UEBERTRAG, 0);
  return true;
}

void tDruUst::Finanzamt(Vatpremeldung& ust) {
  RecSetFinanzamt amt(Qlb_AppGetConnect());
  // Without a tax office or a matching federal state its fields and the tax number stay empty, but
  // the rest of the front page is still drawn.
  if (!amt.Open() || amt.IsEOF()) return;
  KIV_KONS_FIRMA* firma = Kiv_KonsGetFirma();
  if (!firma) return;
  RecSetBundeland land(Qlb_AppGetConnect());
  land.m_strFilter = "Name = " + SqlQuote(firma->Bundesland);
  if (!land.Open() || land.IsEOF()) return;
  // An empty pattern makes Steuernummer return the bare number, without the period code.
  CString muster = m_bAusgabeInVordruck ? CString() : land.m_Ordnungsangaben;
  // Quarters become 41 to 44, which keeps them apart from the months 1 to 12.
  int code = ust.m_nQuartal > 0 ? 40 + ust.m_nQuartal : ust.Kalendermonat(ust.m_nPeriode);
  std::string steuernr = Steuernummer(muster, amt.m_Steuernr, ust.m_nYear, code);
  // The table holds plain pointers into steuernr and the record set, so both must outlive the loop
  // below.
  const struct {
    const char* section;
    const char* text;
  } felder[] = {
      {"[STEUER_NR]", steuernr.c_str()}, {"[AMT_ANREDE]", amt.m_Anrede},     {"[AMT_NAME1]", amt.m_Behoerde1},
      {"[AMT_NAME2]", amt.m_Behoerde2},  {"[AMT_NAME3]", ""},                {"[AMT_NAME4]", ""},
      {"[AMT_LAND_KURZ]", amt.m_LandKurz}, {"[AMT_LAND]", amt.m_Land},       {"[AMT_BUNDESLAND]", ""},
      {"[AMT_STRASSE]", amt.m_Strasse},  {"[AMT_PLZ]", amt.m_PLZ},           {"[AMT_ORT]", amt.m_Ort},
      {"[AMT_POSTFACH]", amt.m_Postfach}, {"[AMT_VORWAHL]", amt.m_Vorwahl},  {"[AMT_TELEFON]", amt.m_Telefon},
      {"[AMT_TELEFAX]", amt.m_Telefax},
  };
  for (const auto& f : felder) Text(f.section, f.text);
}

void tDruUst::Firma() {
  KIV_KONS_FIRMA* firma = Kiv_KonsGetFirma();
  if (!firma) return;
  const struct {
    const char* section;
    const CString& text;
  } felder[] = {
      {"[FIRMA_USTID]", firma->UStId},     {"[FIRMA_NAME1]", firma->Name1},     {"[FIRMA_NAME2]", firma->Name2},
      {"[FIRMA_NAME3]", firma->Name3},     {"[FIRMA_NAME4]", firma->Name4},     {"[FIRMA_STRASSE]", firma->Strasse},
      {"[FIRMA_LAND]", firma->Land},       {"[FIRMA_PLZ]", firma->PLZ},         {"[FIRMA_ORT]", firma->Ort},
      {"[FIRMA_VORWAHL]", firma->Vorwahl}, {"[FIRMA_TELEFON]", firma->Telefon1}, {"[FIRMA_TELEFAX]", firma->Telefax},
  };
  for (const auto& f : felder) Text(f.section, f.text);
}
