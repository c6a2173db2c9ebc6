// The constants library as modules reach it in a run of the host, on the demo
// company: the dialogs driven by scripts, and number ranges advanced by
// several runs at once.
#include <set>

#include "kivtest/kivtest.h"

using ::testing::Contains;

namespace {

class HostRun : public ::testing::Test {
 protected:
  // The probe's entry with its values, called through kivhost with the steps.
  kivtest::RunResult call(const std::vector<std::string>& entry, const std::string& steps) {
    return kivtest::ModuleRun::entry(firma, "KonstProbe", entry.front(), {entry.begin() + 1, entry.end()})
        .script({kivtest::fragment(entry.front(), steps)})
        .run();
  }
  kivtest::Company firma{kivtest::Company::demo};
};

TEST_F(HostRun, VatKindPreselectedByTheGeneralLedgerAccount) {
  kivtest::RunResult run =
      call({"Probe_SelectUA", "4", "384000", "100123"}, "expect-window 28052\nexpect-text 1000 \"1: MwSt.\"\nkey enter\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.lines, Contains("probe ua=1 kennz=M text=MwSt."));
}

TEST_F(HostRun, DunningTextsOfTheThirdLevel) {
  kivtest::RunResult run = call({"Probe_EditMahntext", "2"},
                                    "expect-window 28051 caption=\"Mahntext 3\"\n"
                                    "expect-text 1017 \"Trotz zweimaliger Erinnerung sind die folgenden Rechnungen "
                                    "nicht bezahlt.\"\n"
                                    "set 1020 \"Mit freundlichen Grüßen\"\nclick 1\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.lines, Contains("entry-end library=KonstProbe entry=Probe_EditMahntext result=1"));
  EXPECT_EQ(firma.value("SELECT Mahntext FROM Konstanten WHERE Nr = 12"), "Mit freundlichen Grüßen");
}

TEST_F(HostRun, StandardBookingByDoubleClick) {
  kivtest::RunResult run =
      call({"Probe_StdBuchung"}, "expect-window 28054\ncell-double-click 1001 row=6 col=2\n");
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.lines, Contains("probe chosen=1 text=Porto soll=349100 haben=310000 geld=1"));
}

// Several runs advance one range at once; none may be handed a number
// another got, and none may be lost.
TEST_F(HostRun, ConcurrentRunsNeverShareANumber) {
  constexpr int runs = 4, perRun = 25;
  std::vector<kivtest::Background> started;
  for (int r = 0; r < runs; ++r)
    started.push_back(kivtest::startKivhost({"call", firma.folder(), "KonstProbe", "Probe_Nkr", "5", std::to_string(perRun)}));
  std::multiset<double> handedOut;
  for (kivtest::Background& run : started) {
    EXPECT_EQ(run.wait(), 0);
    for (const std::string& line : run.lines())
      if (line.rfind("probe nkr=", 0) == 0) handedOut.insert(std::stod(line.substr(10)));
  }
  ASSERT_EQ(handedOut.size(), static_cast<size_t>(runs * perRun));
  EXPECT_EQ(std::set<double>(handedOut.begin(), handedOut.end()).size(), handedOut.size());
  EXPECT_EQ(*handedOut.rbegin() - *handedOut.begin(), runs * perRun - 1);
}

}  // namespace
