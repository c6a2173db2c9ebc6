#pragma once
// What the posting-run tests share: the company they start from, the booking
// rows they add, and the script fragments of the two dialogs (main dialog
// 10601, progress dialog 10602).
#include <string>
#include <vector>

#include "kivtest/kivtest.h"

namespace postruntest {

// A new company with the seed sets currencies, posting-constants and
// small-ledger: fiscal year from January 2024, VAT keys 1 (19 %) and 2 (7 %).
class Firma : public kivtest::Company {
 public:
  Firma();
  // Module 10058 as a user starts it.
  kivtest::RunResult run(const kivtest::Script& script, const std::string& today = kivtest::defaultToday);
};

// A booking row of Primanota as the tests write it.
struct Zeile {
  int buchungsnr;
  int position;
  int periode;
  std::string bk;
  long soll;
  double sollbetrag;
  long haben;
  double habenbetrag;
  std::string ustart = "M";
  int ustschl = 1;
};

std::string insertRows(const std::vector<Zeile>& zeilen);

// The main dialog opens; the period is typed and the run started.
kivtest::Fragment periodeStarten(int periode);
// The progress dialog opens.
extern const kivtest::Fragment fortschrittOffen;
// The counters and the status line of the finished run into the transcript.
extern const kivtest::Fragment zaehlerZeigen;
// The progress dialog closed with its button, then the main dialog cancelled.
extern const kivtest::Fragment beideSchliessen;

// A whole run of one period: start, progress dialog, `answers` for the
// message boxes of the run, counters shown, both dialogs closed.
kivtest::Script periodeBuchen(int periode, const std::vector<std::string>& answers = {});

}  // namespace postruntest
