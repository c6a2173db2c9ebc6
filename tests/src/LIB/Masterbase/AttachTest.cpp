// The caches are read while a library that links Masterbase is attached,
// over the connection the host opened before it.
#include "kivtest/kivtest.h"

using ::testing::Contains;

namespace {

TEST(Attach, CachesAreLoadedWhenALinkingLibraryIsLoaded) {
  kivtest::Company firma(kivtest::Company::demo);
  firma.sql("UPDATE Konstanten SET Bruttofakturierung = 1 WHERE Nr = 0");
  kivtest::RunResult run = kivtest::ModuleRun::entry(firma, "MasterProbe", "Probe_Brutto").run();
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.lines, Contains("entry-end library=MasterProbe entry=Probe_Brutto result=1"));
}

}  // namespace
