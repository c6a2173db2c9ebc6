/*
 * Draws one side of the balance sheet onto its form. DrawStatic adds the difference message to the
 * fixed text when Lesen found a difference; DrawData writes the page head and then walks a table
 * of lines, printing one amount for each of four years. Both take their figures from the Bilanz
 * object that the print job carries, and give up with false if there is none.
 */
#include "tDruBil.h"

#include <cstdio>
#include <string>

#include "AppDSN.h"
#include "Bilanz.h"
#include "DateText.h"
#include "Money.h"
#include "Utf8.h"

IMPLEMENT_DYNAMIC(tDruBil, CObject)

namespace {

enum Art : int { KENNZ = 1, GRUPPE = 2, AKTIVA = 3, PASSIVA = 4, DIFFERENZ = 5 };

const BilZeile kAktiva[39] = {
    {6, GRUPPE, 10}, {7, KENNZ, 60},  {10, KENNZ, 61}, {15, KENNZ, 1},  {16, KENNZ, 2},  {17, KENNZ, 3},
    {18, GRUPPE, 1}, {21, KENNZ, 4},  {22, KENNZ, 5},  {23, KENNZ, 6},  {24, KENNZ, 7},  {25, GRUPPE, 2},
    {27, KENNZ, 8},  {28, KENNZ, 9},  {29, KENNZ, 10}, {30, KENNZ, 11}, {32, KENNZ, 12}, {33, KENNZ, 13},
    {34, GRUPPE, 3}, {37, KENNZ, 14}, {38, KENNZ, 15}, {39, KENNZ, 16}, {40, KENNZ, 17}, {41, GRUPPE, 4},
    {44, KENNZ, 18}, {45, KENNZ, 19}, {47, KENNZ, 20}, {48, KENNZ, 21}, {51, KENNZ, 22}, {52, KENNZ, 23},
    {53, KENNZ, 24}, {54, GRUPPE, 5}, {56, KENNZ, 25}, {57, KENNZ, 26}, {58, KENNZ, 27}, {59, GRUPPE, 6},
    {61, KENNZ, 28}, {62, KENNZ, 29}, {64, AKTIVA, 0},
};

const BilZeile kPassiva[33] = {
    {7, KENNZ, 30},  {8, KENNZ, 31},  {10, KENNZ, 32}, {11, KENNZ, 33}, {12, KENNZ, 34}, {13, GRUPPE, 7},
    {14, KENNZ, 35}, {16, KENNZ, 36}, {19, KENNZ, 37}, {20, KENNZ, 38}, {21, KENNZ, 39}, {22, GRUPPE, 8},
    {25, KENNZ, 40}, {26, KENNZ, 41}, {27, KENNZ, 42}, {29, KENNZ, 43}, {30, KENNZ, 44}, {32, KENNZ, 45},
    {34, KENNZ, 46}, {35, KENNZ, 47}, {38, KENNZ, 48}, {39, KENNZ, 49}, {41, KENNZ, 50}, {42, KENNZ, 51},
    {45, KENNZ, 52}, {46, KENNZ, 53}, {48, KENNZ, 54}, {49, KENNZ, 55}, {50, KENNZ, 56}, {51, KENNZ, 57},
    {52, GRUPPE, 9}, {53, KENNZ, 58}, {55, PASSIVA, 0},
};

// Horizontal positions of the four amounts, 3000 apart; column 0 is the current year, column 3 the
// oldest.
constexpr int kSpalteX[4] = {8400, 11400, 14400, 17400};

Bilanz* BilanzDesJobs(tDruPrint* job) {
  auto* daten = job ? reinterpret_cast<CObject*>(job->GetData()) : nullptr;
  return daten && daten->IsKindOf(RUNTIME_CLASS(Bilanz)) ? static_cast<Bilanz*>(daten) : nullptr;
}

}  // namespace

// Replaces the first placeholder only and limits the result to 255. A line without one comes back
// unchanged and unshortened. "Rest %DIFF% offen" with "12,50" becomes "Rest 12,50 offen".
std::string DifferenzZeile(const std::string& zeile, const char* betrag) {
  static const std::string kPlatzhalter = "%DIFF%";
  size_t p = zeile.find(kPlatzhalter);
  if (p == std::string::npos) return zeile;
  std::string text = zeile.substr(0, p) + betrag + zeile.substr(p + kPlatzhalter.size());
  return std::string(kiv::utf8Head(text, 255));
}

tDruBil::tDruBil(const char* formFile, int teil, int zeilen, tDruPrint* job)
    : tDruForm(formFile, job), m_nZeilen(zeilen), m_nTeil(teil == 2 ? 2 : 1) {}

tDruBil::~tDruBil() = default;

bool tDruBil::DrawDyn() { return true; }
bool tDruBil::DrawExtra() { return true; }
bool tDruBil::DrawBmp() { return true; }

bool tDruBil::DrawStatic() {
  Bilanz* bilanz = BilanzDesJobs(GetJob());
  if (!bilanz || !tDruForm::DrawStatic()) return false;
  if (!bilanz->m_bDifferenz) return true;
  tDruStatic abschnitt(this, "[_DIFFMSG]");
  if (!abschnitt.Setup()) return false;
  char betrag[14] = {};
  Qlb_MoneyToStr(betrag, 13, bilanz->Differenz[0], false);
  std::string bar = betrag;
  // Removes the leading blanks so that the amount sits in the sentence without a gap. If the text
  // is all blanks, the search gives npos and the whole string is erased.
  bar.erase(0, bar.find_first_not_of(' '));
  for (int i = 0; abschnitt.GetZeile(i); ++i) {
    std::string zeile = abschnitt.GetText();
    if (zeile.find("%DIFF%") != std::string::npos) abschnitt.SetData(DifferenzZeile(zeile, bar.c_str()).c_str());
    abschnitt.DrawZeile(GetJob());
  }
  return true;
}

bool tDruBil::DrawData() {
  tDruPrint* job = GetJob();
  Bilanz* bilanz = BilanzDesJobs(job);
  if (!bilanz) return false;
  SetFont("helvetica,8,F");
  SetFontToWin();
  QLB_DATE heute;
  char datum[12] = {};
  Qlb_DateToStr(Qlb_Date(&heute), datum, sizeof datum);
  int y = bilanz->m_Datum.year;
  char kopf[5][512] = {};
  std::snprintf(kopf[0], sizeof kopf[0], "Datum  : %s", datum);
  std::snprintf(kopf[1], sizeof kopf[1], "Seite %d", m_nTeil);
  // With y = 2000 the two headings read 2000 and 1999, then 1998 and 1997, in the order of the
  // amount columns.
  std::snprintf(kopf[2], sizeof kopf[2], "Jahr %d                       Jahr %d", y, y - 1);
  std::snprintf(kopf[3], sizeof kopf[3], "Jahr %d                       Jahr %d", y - 2, y - 3);
  std::snprintf(kopf[4], sizeof kopf[4], "Mandant: %-40s", Qlb_AppDSN());
  const int kopfX[5] = {1000, 19000, 10000, 16000, 10000};
  const int kopfZeile[5] = {3, 3, 4, 4, 3};
  for (int i = 0; i < 5; ++i) {
    std::string text(kiv::utf8Head(kopf[i], 100));
    // The field receives the text as a bare address, so the string has to live until Draw is done.
    tDruExtFeld feld(this, reinterpret_cast<intptr_t>(text.c_str()), tDruAbs::kText, kopfX[i], kopfZeile[i]);
    feld.Draw(job);
  }
  // The head is finished, so the font can change; a fixed-pitch one keeps the digits of the
  // amounts under each other.
  SetFont("courier new,10,F");
  SetFontToWin();
  const BilZeile* zeilen = m_nTeil == 1 ? kAktiva : kPassiva;
  // m_nZeilen comes from the caller and is not checked against the table; a larger number would
  // read past its end.
  for (int r = 0; r < m_nZeilen; ++r) {
    m_pZeile = &zeilen[r];
    for (int c = 0; c < 4; ++c) {
      double wert;
      switch (m_pZeile->art) {
        case KENNZ: wert = bilanz->Kennz[c][m_pZeile->index]; break;
        case GRUPPE: wert = bilanz->Gruppe[c][m_pZeile->index]; break;
        case AKTIVA: wert = bilanz->Aktiva[c]; break;
        case PASSIVA: wert = bilanz->Passiva[c]; break;
        case DIFFERENZ: wert = bilanz->Differenz[c]; break;
        // This continues the column loop, so an unknown kind leaves the field blank and wert is
        // never used unset.
        default: continue;
      }
      char betrag[14] = {};
      Qlb_MoneyToStr(betrag, 13, wert, false);
      tDruExtFeld feld(this, reinterpret_cast<intptr_t>(betrag), tDruAbs::kText, kSpalteX[c], m_pZeile->zeile);
      feld.Draw(job);
    }
  }
  return true;
}
