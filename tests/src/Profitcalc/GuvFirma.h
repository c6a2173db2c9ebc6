#pragma once
// A company for the profit and loss: the fiscal year from January 2026 and
// the oracle accounts, their period totals with the year sums that match.
#include <map>
#include <string>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"

class GuvFirma {
 public:
  explicit GuvFirma(bool konten = true);
  kivtest::Company& company() { return firma_; }
  kivtest::RunResult run(const kivtest::Script& script, const std::string& launch = "0",
                         const std::string& today = "2026-12-31");

 private:
  kivtest::Company firma_;
};

// The text each amount field drew: "line/column" -> "3400,00" (trimmed);
// the header fields by "@x,line".
std::map<std::string, std::string> guvFelder(const kivtest::RunResult& lauf);

kivtest::Fragment quartal(int q, bool folgejahr = false);
extern const kivtest::Fragment jahr;
extern const kivtest::Fragment drucken;
