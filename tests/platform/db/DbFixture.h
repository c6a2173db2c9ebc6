#pragma once
// A company database in a fresh temporary folder, opened through the real
// ODBC driver.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "CompanyDatabase.h"
#include "HostServices.h"
#include "quelbdb.h"

// A host whose connection is the fixture's database.
class TestHost : public kiv::HostServices {
 public:
  explicit TestHost(CDatabase* db) : db_(db) {}
  CDatabase* connection() override { return db_; }
  std::string connectSaveClose() override { return std::string(); }
  bool connect(const char*) override { return false; }
  bool connectRestore(const char*) override { return false; }
  bool loadModule(int32_t, intptr_t, intptr_t, bool) override { return false; }
  void allowLoad() override {}
  std::string moduleName(int32_t) override { return std::string(); }
  std::string dataPath() override { return std::string(); }
  std::string programDir() override { return std::string(KIV_PROGRAM_DIR) + "/"; }
  std::string userIniPath() override { return std::string(); }
  std::string appIniPath() override { return std::string(); }

 private:
  CDatabase* db_;
};

class DbFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kiv-db-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    file = dir + "/kiv.db";
    connect = kiv::db::companyConnectString(file, 1000);
    std::string error;
    ASSERT_TRUE(kiv::db::openDatabase(db, connect, error)) << error;
    kiv::setHostServices(&host);
  }
  void TearDown() override {
    kiv::setHostServices(nullptr);
    db.Close();
    std::filesystem::remove_all(dir);
  }
  void exec(const char* sql) { db.ExecuteSQL(sql); }
  // The company schema of the program folder.
  void applySchema() {
    std::string error;
    ASSERT_TRUE(kiv::db::upgradeCompanyDatabase(db, error, std::string(KIV_SOURCE_DIR) + "/data")) << error;
  }

  std::string dir, file, connect;
  CDatabase db;
  TestHost host{&db};
};
