#pragma once
// The arithmetic of the daily closing, apart from the database so that each
// rule can be shown on its own: the cells of an invoice, the share booked
// with cash-basis VAT, the spread of the rounding difference, the kind of an
// invoice and the accounts and VAT kind of its rows.
#include "CString.h"

namespace Abschluss {

constexpr int GRUPPEN = 100;
constexpr int SCHLUESSEL = 10;
// Net amounts to book, by revenue group and VAT key.
using Zellen = double[GRUPPEN][SCHLUESSEL];

constexpr double STUFE = 0.01;

// Below the smallest step of a double at 1.0 an amount counts as zero.
bool IstNull(double betrag);
bool IstSachkonto(long konto);

// A revenue group outside 0 to 99 is booked in group 0.
int Zellengruppe(int erloesgruppe);
// Kinds 1, 2, 3 and 5 carry an amount; the others are texts and subtotals.
bool IstGebuchtePosition(int positionsart);

// A position's amount after the customer's or supplier's discount.
double NachRabatt(double betrag, double rabatt);

// How a position's amount goes into its cell.
struct Zellenregel {
  bool bruttoVerkauf = false;   // sales side with gross invoicing: the amount includes VAT
  bool mwstJN = false;          // the invoice's VAT flag
  bool istVersteuerung = false;
  double faktor = 1.0;
};
// cell and sum are the cell and the unrounded sum of the position's group and key.
void InZelle(double& zelle, double& summe, double betrag, double satz, const Zellenregel& regel);

// Invoice kinds by Relation: 1 ST, 2 RA, 3 GU (sales), 4 SE, 5 RE, 6 GE
// (purchase), 0 anything else.
int Belegart(const char* relation);
bool PartnerImSoll(int art);  // else on the credit side
bool IstNegiert(int art);     // cancellations book negated amounts
bool IstEinkauf(int art);

// The share of an invoice to book now with cash-basis VAT, and the amount
// paid so far that the head then keeps.
struct Anteil {
  double faktor;
  double bezahlt;
};
Anteil AnteilBerechnen(const char* relation, int mahnkennz, double brutto, double opBetrag, double schonGebucht);
bool IstBuchbar(bool istVersteuerung, double faktor, int mahnkennz);

// The difference allowed between the gross amount and the booked parts.
double Rundungsgrenze(int positionen);
// Evens out the difference between factor x gross and the sum of the other
// amounts and the cells, a cent at a time over the non-zero cells in cell
// order. False when the difference is above the limit; the cells are then
// unchanged.
bool RundungVerteilen(Zellen& zellen, int positionen, double sollBrutto, double nebenkosten,
                      const double (&mwst)[SCHLUESSEL]);

// Revenue or expense account of a cell; the second digit is the class.
long ErloesKonto(int klasse, int gruppe, int schluessel, int euZiffer);
// The EU variant of a packaging, shipping or insurance account: last digits 01.
long EUVariante(long konto);
// A general-ledger account moved into another account class (0 to 9).
long InKontenklasse(long konto, int klasse);

// Key and EU digit of a cell's account, and whether the cell needs an
// acquisition row.
struct Kontowahl {
  int schluessel;
  int euZiffer;
  bool erwerb;
};
Kontowahl ErloesKontoWahl(bool mwstJN, bool einkauf, bool euFlag, int schluessel);

// "M" sales and "V" purchase VAT, lower case for a partner abroad, "-"
// for a domestic invoice without VAT.
CString UStArt(int art, bool ausland, bool mwstJN);

}  // namespace Abschluss
