#pragma once
// A database without schema in a fresh temporary folder, opened through the
// real ODBC driver as the host's connection; applySchema gives it the
// program's schema, as the schema tests need it step by step.
#include <string>

#include "CompanyDatabase.h"
#include "kivtest/kivtest.h"
#include "quelbdb.h"

class DbFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = temp.path();
    file = dir + "/kiv.db";
    connect = kiv::db::companyConnectString(file, 1000);
    std::string error;
    ASSERT_TRUE(kiv::db::openDatabase(db, connect, error)) << error;
    host.database = &db;
  }
  void TearDown() override { db.Close(); }
  void exec(const char* sql) { db.ExecuteSQL(sql); }
  // The company schema of the program folder.
  void applySchema() {
    std::string error;
    ASSERT_TRUE(kiv::db::upgradeCompanyDatabase(db, error, std::string(KIV_SOURCE_DIR) + "/data")) << error;
  }

  kivtest::TempDir temp;
  std::string dir, file, connect;
  CDatabase db;
  kivtest::FakeHost host;
};
