#pragma once
// A company for the VAT return: the fiscal year from January, Germany's Euro
// at home, the tax office and the federal state, ust.ini with the three
// rates 0.19, 0.07 and 0.16; tests add accounts and period totals.
#include <map>
#include <string>
#include <vector>

#include "kivtest/Company.h"
#include "kivtest/ModuleRun.h"

struct Konto {
  long nr;
  int uva1;
  // period -> {Soll, Haben}
  std::map<int, std::pair<double, double>> summen;
};

class UstFirma {
 public:
  UstFirma();
  kivtest::Company& company() { return firma_; }
  void konten(const std::vector<Konto>& konten);
  // Replaces the company's ust.ini.
  void ustIni(const std::string& text);
  std::string datei(const std::string& name) const;
  kivtest::RunResult run(const kivtest::Script& script, const std::string& today = "2026-12-31");

 private:
  kivtest::Company firma_;
};

// The settings file the fixture company starts with: one plain-paper form
// "Test" with rates 0.19, 0.07, 0.16 and one pre-printed "Vordruck".
extern const char* const kUstIni;

// Steps of the dialogs.
// `vorOk`: further steps in the dialog before OK.
kivtest::Fragment zeitraum(bool periode, int nummer, bool folgejahr = false, const std::string& formular = "Test",
                           const std::vector<std::string>& vorOk = {});
extern const kivtest::Fragment drucken;
extern const kivtest::Fragment schliessen;

// The texts the run drew, by form file and field: "ust_t_1/SUM8" -> "3790".
std::map<std::string, std::string> felder(const kivtest::RunResult& lauf);
