/*
 * Drives the application services with and without a host: starting modules, passing a result
 * back, and reading module, path, connection, version and system records. Constructing a
 * CompanyHost makes it the one that answers the calls, and it records what it was asked so the
 * tests can compare. The module result is shared state that each start resets, and a restore
 * without a text depends on an earlier save.
 */
#include <gtest/gtest.h>

#include "AppServices.h"
#include "RtlFixtures.h"

namespace {

using rtltest::CompanyHost;

TEST(AppServicesTest, WithoutAHostNothingStartsAndPathsAreEmpty) {
  // A leftover result of 5 must be gone after the failed start, so the reset happens even when no
  // host can start anything.
  Qlb_AppModSetResult(5);
  EXPECT_FALSE(Qlb_AppModLoad(10058, 0, 0, false));
  EXPECT_EQ(Qlb_AppModResult(), 0);
  EXPECT_EQ(Qlb_AppModInfo(41), nullptr);
  EXPECT_STREQ(Qlb_AppDataPath(), "");
  EXPECT_STREQ(Qlb_AppConnectSaveClose(), "");
  EXPECT_FALSE(Qlb_AppConnect("DRIVER=SQLite3;", true, false));
  EXPECT_FALSE(Qlb_AppConnectRestore(nullptr));
}

TEST(AppServicesTest, EachStartBeginsWithResultZeroAndSeesTheStartedModulesResult) {
  CompanyHost host("/firma/");
  Qlb_AppModSetResult(1);
  // The callback runs inside Qlb_AppModLoad, so it sees the result after the reset and can set the
  // one the caller reads afterwards. Module 1009 sets none, and its caller reads 0 rather than the
  // 1 left by 1011.
  host.onStart = [](int32_t id, intptr_t, intptr_t) {
    EXPECT_EQ(Qlb_AppModResult(), 0);
    if (id == 1011) Qlb_AppModSetResult(1);
  };
  EXPECT_TRUE(Qlb_AppModLoad(1011, 0, 0, false));
  EXPECT_EQ(Qlb_AppModResult(), 1);
  EXPECT_TRUE(Qlb_AppModLoad(1009, 0, 0, false));
  EXPECT_EQ(Qlb_AppModResult(), 0);
  EXPECT_FALSE(Qlb_AppModLoad(0, 0, 0, false));
  // Id 0 is in the list although its start returned false: the host was asked and refused.
  EXPECT_EQ(host.started, (std::vector<int32_t>{1011, 1009, 0}));
  Qlb_AppModAllowLoad();
  EXPECT_EQ(host.allowed, 1);
}

TEST(AppServicesTest, ModuleRecordsPathsAndConnection) {
  CompanyHost host("/firma/");
  const QLB_APP_MODINFO* info = Qlb_AppModInfo(41);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->id, 41);
  EXPECT_STREQ(info->name, "Benutzerverwaltung");
  EXPECT_EQ(Qlb_AppModInfo(99999), nullptr);
  EXPECT_STREQ(Qlb_AppDataPath(), "/firma/");
  EXPECT_STREQ(Qlb_IniUserPath(), "/firma/user.ini");

  EXPECT_STREQ(Qlb_AppConnectSaveClose(), "DRIVER=SQLite3;Database=kiv.db;");
  EXPECT_TRUE(Qlb_AppConnect("DRIVER=SQLite3;Database=archiv.db;", true, false));
  // Null means the connection kept by Qlb_AppConnectSaveClose, so kiv.db is restored and not
  // archiv.db, which was opened in between. A text passed explicitly takes precedence over the
  // saved one.
  EXPECT_TRUE(Qlb_AppConnectRestore(nullptr));
  EXPECT_EQ(host.restoredFrom, "DRIVER=SQLite3;Database=kiv.db;");
  EXPECT_TRUE(Qlb_AppConnectRestore("DRIVER=SQLite3;Database=x.db;"));
  EXPECT_EQ(host.restoredFrom, "DRIVER=SQLite3;Database=x.db;");
}

TEST(AppServicesTest, VersionAndSystemRecordsAsTheHostSetsThem) {
  ASSERT_NE(Qlb_AppVerInfo(), nullptr);
  kiv::setAppVersion("Kiv Buchhaltung Plus", 7, 0);
  EXPECT_STREQ(Qlb_AppVerInfo()->productName, "Kiv Buchhaltung Plus");
  EXPECT_EQ(Qlb_AppVerInfo()->productCode, 7);
  EXPECT_EQ(Qlb_AppVerInfo()->variant, 0);
  // The version record outlives the test, so it is set again here to keep the values above from
  // reaching later tests.
  kiv::setAppVersion("Kiv", 0, 1);

  const QLB_SYS_INFO* sys = Qlb_SysInfo(-2);
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(sys->moneyDecimals, 2);
  EXPECT_EQ(sys->decimalSeparator, ',');
  EXPECT_EQ(Qlb_SysInfo(0), nullptr);
}

}  // namespace
