/*
 * Prints the figures onto the form: four header texts first, then a fixed table of rows with four
 * amounts each. DrawData takes the figures from the print job's data pointer and calculates
 * nothing itself, so they must have been read before. The other drawing steps add nothing and
 * report success.
 */
#include "tDruProfitcalc.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "AppDSN.h"
#include "DateText.h"
#include "Money.h"
#include "ProfitcalcAppData.h"
#include "Utf8.h"

namespace {

// Tells which bucket array a row of the table prints from.
enum Art : int { KENNZ = 2, GRUPPE = 4, SUMME62_84 = 6, SUMME73_80 = 8, SUMME62_80 = 10 };

// For KENNZ the index is the key itself, for GRUPPE the group number; the sums ignore it.
struct Zeile {
  int zeile, art, index;
};

// Keys 73, 75 and 77 have no row of their own; their amounts show in groups 1, 2 and 3.
const Zeile kZeilen[29] = {
    {5, KENNZ, 62},  {7, KENNZ, 63},  {8, KENNZ, 64},  {9, KENNZ, 65},   {12, KENNZ, 66},     {13, KENNZ, 67},
    {15, KENNZ, 68}, {18, KENNZ, 69}, {23, KENNZ, 70}, {26, KENNZ, 71},  {27, KENNZ, 72},     {29, GRUPPE, 0},
    {31, GRUPPE, 1}, {32, KENNZ, 74}, {34, GRUPPE, 2}, {35, KENNZ, 76},  {36, GRUPPE, 3},     {37, KENNZ, 78},
    {39, KENNZ, 79}, {41, KENNZ, 80}, {43, SUMME73_80, 0}, {46, SUMME62_80, 0}, {48, KENNZ, 81}, {49, KENNZ, 82},
    {51, GRUPPE, 4}, {53, KENNZ, 83}, {54, KENNZ, 84}, {56, GRUPPE, 5},  {58, SUMME62_84, 0},
};

constexpr int kSpalteX[4] = {8750, 11750, 14750, 17750};

}  // namespace

tDruProfitcalc::tDruProfitcalc(const char* formFile, tDruPrint* job) : tDruForm(formFile, job) {}

tDruProfitcalc::~tDruProfitcalc() = default;

bool tDruProfitcalc::DrawDyn() { return true; }
bool tDruProfitcalc::DrawExtra() { return true; }
bool tDruProfitcalc::DrawBmp() { return true; }

bool tDruProfitcalc::DrawData() {
  tDruPrint* job = GetJob();
  // The cast is unchecked: the job's data must point to a ProfitcalcAppData.
  auto* daten = job ? reinterpret_cast<ProfitcalcAppData*>(job->GetData()) : nullptr;
  if (!daten || !daten->m_pPer) return false;
  const S_per& per = *daten->m_pPer;
  SetFont("helvetica,8,F");
  SetFontToWin();
  QLB_DATE heute;
  char datum[12] = {};
  Qlb_DateToStr(Qlb_Date(&heute), datum, sizeof datum);
  char kopf[4][512] = {};
  std::snprintf(kopf[0], sizeof kopf[0], "Datum  : %s", datum);
  std::snprintf(kopf[1], sizeof kopf[1], "Mandant: %-40s", Qlb_AppDSN());
  int q = per.nQuartal, y = per.nJahr;
  // The headings must match the columns Lesen filled: quarter 3 gives periods 7, 8, 9 and their
  // sum, a whole year gives that year and the three before it.
  if (q > 0) {
    std::snprintf(kopf[2], sizeof kopf[2], "Periode %d                      Periode %d", 3 * q - 2, 3 * q - 1);
    std::snprintf(kopf[3], sizeof kopf[3], "Periode %d                        Summe", 3 * q);
  } else {
    std::snprintf(kopf[2], sizeof kopf[2], "Jahr %d                       Jahr %d", y, y - 1);
    std::snprintf(kopf[3], sizeof kopf[3], "Jahr %d                       Jahr %d", y - 2, y - 3);
  }
  const int kopfX[4] = {10000, 1000, 10000, 16000};
  const int kopfZeile[4] = {3, 3, 4, 4};
  for (int i = 0; i < 4; ++i) {
    // A header holds at most 100 characters; a long client name is cut there.
    std::string text(kiv::utf8Head(kopf[i], 100));
    // The field receives the text's address as a number, so the string has to live until Draw is
    // done.
    tDruExtFeld feld(this, reinterpret_cast<intptr_t>(text.c_str()), tDruAbs::kText, kopfX[i], kopfZeile[i]);
    feld.Draw(job);
  }
  SetFont("courier new,10,F");
  SetFontToWin();
  for (const Zeile& z : kZeilen) {
    char betrag[4][14] = {};
    for (int c = 0; c < 4; ++c) {
      double wert = 0;
      switch (z.art) {
        // The table holds keys, the array starts at key 62: key 70 reads index 8.
        case KENNZ: wert = daten->m_Kennz[c][z.index - 62]; break;
        case GRUPPE: wert = daten->m_Gruppe[c][z.index]; break;
        case SUMME62_84: wert = daten->m_Summe62_84[c]; break;
        case SUMME73_80: wert = daten->m_Summe73_80[c]; break;
        case SUMME62_80: wert = daten->m_Summe62_80[c]; break;
        default: continue;
      }
      Qlb_MoneyToStr(betrag[c], 13, wert, false);
      tDruExtFeld feld(this, reinterpret_cast<intptr_t>(betrag[c]), tDruAbs::kText, kSpalteX[c], z.zeile);
      feld.Draw(job);
    }
  }
  return true;
}
