#pragma once
// One line of the booking file read as the booking it stands for: its
// period from the fiscal year, its accounts checked against the general
// ledger, its currency from the currency table.
#include <string>

#include "CString.h"
#include "MessageStore.h"
#include "QlbDate.h"

class Chartbase;
class QlbCurrency;
class SachSet;

struct Lohnbuchung {
  long Buchungsnr = 0;
  int Position = 0;
  int Periode = 0;
  CString BK = "  ";
  CString Buchungstext;
  QlbDate Belegdatum;
  long Sollkonto = 0;
  double Sollbetrag = 0;
  long Habenkonto = 0;
  double Habenbetrag = 0;
  CString UStArt = "-";
  int UStSchl = 0;
  long LandNr = 0;
  char Seite = 0;
};

enum LohnErgebnis : int { LOHN_HALT = -1, LOHN_ABGEWIESEN = 0, LOHN_GUELTIG = 1 };

// What reading a line needs: the messages' set, the constants, the
// currencies, and (may be null) the accounts to check.
struct LohnLeser {
  QLB_MSG meldungen;
  Chartbase& konstanten;
  QlbCurrency& waehrungen;
  SachSet* konten;
  bool import;         // a rejected line is not read further
  int bezugsjahr;      // today's year, for two-digit years
  long fehlendeKonten = 0;  // lines with a missing account so far

  // The line (without its line end) as a booking. gelesen receives the line
  // with its leading blanks turned into zeros, as a rejected line is kept.
  LohnErgebnis Lesen(const std::string& zeile, int zeilenNr, Lohnbuchung& buchung, std::string& gelesen);
};
