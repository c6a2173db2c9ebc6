// The constants library as modules reach it in a run of the host, on the demo
// company: the dialogs driven by scripts, and number ranges advanced by
// several runs at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CRecordset.h"
#include "CompanyDatabase.h"
#include "ConstantsCompany.h"
#include "kivtest/kivtest.h"

namespace {

class HostRun : public ::testing::Test {
 protected:
  // A demo company of its own for each test.
  void SetUp() override {
    company_ = folder_ / "firma";
    kivtest::ProcessResult init = kivtest::runKivhost({"init", company_, "--demo"});
    ASSERT_EQ(init.status, 0) << init.err;
  }
  kivtest::ProcessResult call(const std::vector<std::string>& entry, const std::string& script) {
    std::string path = folder_ / "run.kivs";
    kivtest::writeFile(path, "kiv-script 1\n" + script);
    std::vector<std::string> words{"call", company_, "KonstProbe"};
    words.insert(words.end(), entry.begin(), entry.end());
    words.insert(words.end(), {"--script", path});
    return kivtest::runKivhost(words);
  }
  static bool has(const kivtest::ProcessResult& run, const std::string& line) {
    std::vector<std::string> lines = run.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  kivtest::TempDir folder_;
  std::string company_;
};

TEST_F(HostRun, VatKindPreselectedByTheGeneralLedgerAccount) {
  kivtest::ProcessResult run =
      call({"Probe_SelectUA", "4", "384000", "100123"}, "expect-window 28052\nexpect-text 1000 \"1: MwSt.\"\nkey enter\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(has(run, "probe ua=1 kennz=M text=MwSt.")) << run.out;
}

TEST_F(HostRun, DunningTextsOfTheThirdLevel) {
  kivtest::ProcessResult run = call({"Probe_EditMahntext", "2"},
                                    "expect-window 28051 caption=\"Mahntext 3\"\n"
                                    "expect-text 1017 \"Trotz zweimaliger Erinnerung sind die folgenden Rechnungen "
                                    "nicht bezahlt.\"\n"
                                    "set 1020 \"Mit freundlichen Grüßen\"\nclick 1\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(has(run, "entry-end library=KonstProbe entry=Probe_EditMahntext result=1")) << run.out;
  CDatabase db;
  db.OpenEx(kiv::db::companyConnectString(company_ + "/kiv.db").c_str());
  CRecordset set(&db);
  set.Open(CRecordset::snapshot, "SELECT Mahntext FROM Konstanten WHERE Nr = 12", CRecordset::readOnly);
  CString text;
  set.GetFieldValue(static_cast<short>(0), text);
  EXPECT_EQ(text.str(), "Mit freundlichen Grüßen");
}

TEST_F(HostRun, StandardBookingByDoubleClick) {
  kivtest::ProcessResult run =
      call({"Probe_StdBuchung"}, "expect-window 28054\ncell-double-click 1001 row=6 col=2\n");
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_TRUE(has(run, "probe chosen=1 text=Porto soll=349100 haben=310000 geld=1")) << run.out;
}

// Several runs advance one range at once; none may be handed a number
// another got, and none may be lost.
TEST_F(HostRun, ConcurrentRunsNeverShareANumber) {
  constexpr int runs = 4, perRun = 25;
  std::vector<konsttest::Spawned> started;
  for (int r = 0; r < runs; ++r)
    started.push_back(konsttest::spawnKivhost({"call", company_, "KonstProbe", "Probe_Nkr", "5", std::to_string(perRun)},
                                              folder_ / ("run-" + std::to_string(r))));
  std::multiset<double> handedOut;
  for (konsttest::Spawned& run : started) {
    EXPECT_EQ(run.wait(), 0);
    for (const std::string& line : run.lines())
      if (line.rfind("probe nkr=", 0) == 0) handedOut.insert(std::stod(line.substr(10)));
  }
  ASSERT_EQ(handedOut.size(), static_cast<size_t>(runs * perRun));
  EXPECT_EQ(std::set<double>(handedOut.begin(), handedOut.end()).size(), handedOut.size());
  EXPECT_EQ(*handedOut.rbegin() - *handedOut.begin(), runs * perRun - 1);
}

}  // namespace
