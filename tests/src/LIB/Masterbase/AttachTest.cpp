// The caches are read while a library that links Masterbase is attached,
// over the connection the host opened before it.
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "kivtest/kivtest.h"

namespace {

TEST(Attach, CachesAreLoadedWhenALinkingLibraryIsLoaded) {
  kivtest::TempDir folder;
  std::string company = folder / "firma";
  ASSERT_EQ(kivtest::runKivhost({"init", company, "--demo"}).status, 0);
  {
    CDatabase db;
    db.OpenEx(kiv::db::companyConnectString(company + "/kiv.db").c_str());
    db.ExecuteSQL("UPDATE Konstanten SET Bruttofakturierung = 1 WHERE Nr = 0");
    db.Close();
  }
  kivtest::ProcessResult run = kivtest::runKivhost({"call", company, "MasterProbe", "Probe_Brutto"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("entry-end library=MasterProbe entry=Probe_Brutto result=1"), std::string::npos) << run.out;
}

}  // namespace
