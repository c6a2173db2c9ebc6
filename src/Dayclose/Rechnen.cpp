/*
 * Turns the figures of an invoice into amounts and accounts to book, keeping nothing between
 * calls. NachRabatt and InZelle build the net cells, RundungVerteilen fits them to the gross
 * total, and ErloesKontoWahl supplies the key and EU digit for ErloesKonto. The number from
 * Belegart decides sign, side and VAT kind.
 */
#include "Rechnen.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "Money.h"

namespace Abschluss {

namespace {

double Gerundet(double betrag) { return Qlb_MoneyRound(&betrag); }

}  // namespace

bool IstNull(double betrag) { return std::fabs(betrag) < DBL_EPSILON; }

bool IstSachkonto(long konto) { return konto >= 300001 && konto <= 399999; }

int Zellengruppe(int erloesgruppe) { return erloesgruppe < 0 || erloesgruppe >= GRUPPEN ? 0 : erloesgruppe; }

bool IstGebuchtePosition(int positionsart) {
  return positionsart == 1 || positionsart == 2 || positionsart == 3 || positionsart == 5;
}

double NachRabatt(double betrag, double rabatt) {
  if (IstNull(rabatt)) return betrag;
  return Gerundet(Qlb_FloatBetrag(betrag, rabatt, false, false));
}

// Gross sales amounts are made net first: 119 at 19 percent gives 100. Without the VAT flag the
// rate is 0 and the amount stays.
void InZelle(double& zelle, double& summe, double betrag, double satz, const Zellenregel& regel) {
  if (regel.bruttoVerkauf) {
    const double r = regel.mwstJN ? satz : 0.0;
    const double netto = betrag / ((r + 100.0) * 0.01);
    if (regel.istVersteuerung) {
      summe += netto;
      // Recomputed from the unrounded sum of all positions so far, not added to, so rounding
      // errors don't pile up.
      zelle = Gerundet(summe * regel.faktor);
    } else {
      zelle = Gerundet(zelle + netto);
    }
  } else if (regel.istVersteuerung) {
    zelle = Gerundet(betrag * regel.faktor + zelle);
  } else {
    zelle += betrag;
  }
}

// The place in the array gives the kind number that PartnerImSoll, IstNegiert and IstEinkauf test,
// so the order is fixed.
int Belegart(const char* relation) {
  static const char* const arten[] = {"ST", "RA", "GU", "SE", "RE", "GE"};
  if (!relation) return 0;
  for (int i = 0; i < 6; ++i)
    if (std::strcmp(relation, arten[i]) == 0) return i + 1;
  return 0;
}

bool PartnerImSoll(int art) { return art == 1 || art == 2 || art == 6; }
bool IstNegiert(int art) { return art == 1 || art == 4; }
bool IstEinkauf(int art) { return art >= 4 && art <= 6; }

// Only the gross amount changes sign for kinds 1, 3, 4 and 6; the other two amounts must already
// carry it. RA with gross 1000, 400 open and 100 booked gives 600 paid and factor 0.5.
Anteil AnteilBerechnen(const char* relation, int mahnkennz, double brutto, double opBetrag, double schonGebucht) {
  const int art = Belegart(relation);
  const bool gegenbuchung = art == 1 || art == 3 || art == 4 || art == 6;
  const double g = gegenbuchung ? -brutto : brutto;
  double bezahlt;
  if (mahnkennz >= 0 && mahnkennz <= 3)
    bezahlt = g - opBetrag;
  else if (mahnkennz == 9)
    bezahlt = g;
  else
    return {0.0, 0.0};
  const double faktor = std::fabs(g) < DBL_EPSILON ? 1.0 : (bezahlt - schonGebucht) / g;
  return {faktor, bezahlt};
}

bool IstBuchbar(bool istVersteuerung, double faktor, int mahnkennz) {
  if (!istVersteuerung) return true;
  if (IstNull(faktor)) return false;
  if (mahnkennz == 9) return true;
  if (mahnkennz > 9) return false;
  return std::fabs(faktor) > 1e-10;
}

double Rundungsgrenze(int positionen) { return (positionen + 10) * STUFE; }

bool RundungVerteilen(Zellen& zellen, int positionen, double sollBrutto, double nebenkosten,
                      const double (&mwst)[SCHLUESSEL]) {
  double c = 0;
  for (auto& gruppe : zellen)
    for (double zelle : gruppe)
      if (!IstNull(zelle)) c += zelle;
  double v = 0;
  for (double betrag : mwst)
    if (!IstNull(betrag)) v += betrag;
  const double d = Gerundet(sollBrutto - nebenkosten - v - c);
  if (std::fabs(d) < STUFE) return true;
  if (std::fabs(d) > Rundungsgrenze(positionen)) return false;
  double anzahl = std::fabs(d) / STUFE;
  // The quotient can lie just under a whole number, and the cast alone would then lose a cent.
  long n = static_cast<long>(Gerundet(anzahl));
  const double schritt = d > -STUFE ? STUFE : -STUFE;
  // With no non-zero cell the loop below would never end.
  if (IstNull(c)) return true;
  // Begins again at the first cell while cents remain: 0.03 over two cells adds 0.02 and 0.01.
  while (n > 0) {
    for (auto& gruppe : zellen)
      for (double& zelle : gruppe)
        if (n > 0 && !IstNull(zelle)) {
          zelle = Gerundet(zelle + schritt);
          --n;
        }
  }
  return true;
}

// Class 4, group 12, key 3 and EU digit 1 give 341231.
long ErloesKonto(int klasse, int gruppe, int schluessel, int euZiffer) {
  return 300000L + klasse * 10000L + gruppe * 100L + schluessel * 10L + euZiffer;
}

long EUVariante(long konto) {
  if (!IstSachkonto(konto)) return konto;
  return konto / 100 * 100 + 1;
}

// 341231 moved into class 7 becomes 371231.
long InKontenklasse(long konto, int klasse) {
  if (!IstSachkonto(konto) || klasse < 0 || klasse > 9) return konto;
  return 300000L + klasse * 10000L + konto % 10000;
}

// The VAT flag wins over the EU flag; only an EU purchase without VAT asks for an acquisition row.
Kontowahl ErloesKontoWahl(bool mwstJN, bool einkauf, bool euFlag, int schluessel) {
  if (mwstJN) return {schluessel, 0, false};
  if (!einkauf) return {0, euFlag ? 1 : 0, false};
  if (euFlag) return {schluessel, 1, true};
  return {0, 0, false};
}

CString UStArt(int art, bool ausland, bool mwstJN) {
  const bool einkauf = IstEinkauf(art);
  // Tested before the VAT flag, so a partner abroad gets a letter even without VAT.
  if (ausland) return einkauf ? "v" : "m";
  if (!mwstJN) return "-";
  return einkauf ? "V" : "M";
}

}  // namespace Abschluss
