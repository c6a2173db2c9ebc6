#pragma once
// What the tests of the account statements share: a company with the
// constants and the small ledger of the test support, journal and totals
// rows written as the posting run leaves them, and the steps of the dialog
// "Drucken Kontoauszüge" (12801).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kivtest/kivtest.h"

// A journal row; Nr is the row's number, which the statements list in order.
struct Buchung {
  int nr;
  int periode;
  std::string bk;
  std::string text;
  long soll;
  double sollbetrag;
  long haben;
  double habenbetrag;
};
std::string insertJournal(const std::vector<Buchung>& buchungen);

// The totals row of an account: balance brought forward and, by period,
// debit and credit.
std::string insertUmsatz(long konto, double saldovortrag, const std::map<int, std::pair<double, double>>& perioden);

// Posting constants and the small ledger, fiscal year from January 2024.
void seedLedger(kivtest::Company& firma);

// The steps of the dialog.
kivtest::Fragment oeffnen();
kivtest::Fragment bereich(long kontoVon, long kontoBis, int periodeVon, int periodeBis);
kivtest::Fragment drucken();
kivtest::Fragment schliessen();

// The statements module run with the script.
kivtest::RunResult kontoauszuege(kivtest::Company& firma, const kivtest::Script& script,
                                 const std::string& today = kivtest::defaultToday);

// The PDF of the account's statement as the default printer wrote it in this
// company's first run, as text; "" when there is none.
std::string auszug(const kivtest::Company& firma, long konto);
// The statements the company's output folder holds, by account.
std::vector<long> gedruckteKonten(const kivtest::Company& firma);

// The set "LEDGERLIST" below the program folder.
inline constexpr const char* kSatz = "data/messages/LEDGERLIST.msg";
// Writes the real set into the program folder left without it, with the
// lines of `ersatz` in place of the messages of their numbers.
void setMitErsatz(const kivtest::ProgramFolderWithout& programm, const std::string& ersatz);
