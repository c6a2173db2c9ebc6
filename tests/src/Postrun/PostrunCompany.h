#pragma once
// A small company for the posting run: fiscal year from January 2024, VAT
// keys 1 (19 %) and 2 (7 %), the fixed accounts, a few customers, suppliers
// and general-ledger accounts; the tests add their booking rows with SQL,
// run module 10058 through kivhost with a script and read the tables.
#include <string>
#include <vector>

#include "KivhostProcess.h"

class PostrunCompany {
 public:
  PostrunCompany();

  const std::string& folder() const { return company_; }
  std::string database() const { return company_ + "/kiv.db"; }

  // Runs the statements on the company's database.
  void sql(const std::string& statements) const;
  // The rows of a query, each row's columns joined by blanks (NULL as "NULL").
  std::vector<std::string> rows(const std::string& query) const;
  std::string value(const std::string& query) const;

  // The posting run started as a user starts it.
  kivtest::KivhostResult run(const std::string& script, const std::string& today = "2024-03-15") const;

 private:
  kivtest::TempFolder temp_;
  std::string company_;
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

// The script of a run of one period that waits for the end, shows the
// counters and the status line, closes both dialogs; `answers` are the steps
// for the message boxes of the run.
std::string runScript(int periode, const std::vector<std::string>& answers = {});

bool contains(const std::string& text, const std::string& part);
