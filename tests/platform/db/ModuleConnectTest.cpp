/*
 * Checks how connect texts in the old form are turned into driver connect strings, with one table
 * of accepted texts and their exact results and one of texts that must fail with an error.
 */
#include <gtest/gtest.h>

#include "ModuleConnect.h"

namespace {

TEST(ModuleConnect, OldFormBecomesWhatTheDriverTakes) {
  struct Case {
    std::string text;
    std::string connect;
  };
  // For SQLite3 the path becomes a read-only file URI, so a space, %, ? and # in it are
  // percent-encoded. The other driver keeps its plain database name.
  const Case cases[] = {
      {"ODBC;Driver=SQLite3;DBQ=/f/FIBU2025/kiv.db;UID=u;DDFPATH=/f/;DATAPATH=/f/;",
       "DRIVER=SQLite3;Database=file:/f/FIBU2025/kiv.db?mode=ro;"},
      {"odbc;DRIVER=SQLite3;dbq=/f/a b/50%?#.db;", "DRIVER=SQLite3;Database=file:/f/a%20b/50%25%3F%23.db?mode=ro;"},
      {"Driver=PostgreSQL Unicode;DBQ=fibu2025;UID=buchhaltung;DATAPATH=/f/;Timeout=10;",
       "DRIVER=PostgreSQL Unicode;Database=fibu2025;UID=buchhaltung;Timeout=10;"},
      {"ODBC;Driver=SQLite3;/f/ohne-schluessel;DBQ=/f/x.db;", "DRIVER=SQLite3;Database=file:/f/x.db?mode=ro;"},
  };
  for (const Case& c : cases) {
    std::string connect, error;
    EXPECT_TRUE(kiv::db::moduleConnectString(c.text, connect, error)) << c.text << ": " << error;
    EXPECT_EQ(connect, c.connect) << c.text;
  }
}

TEST(ModuleConnect, TextsWithoutDriverOrFileOrWithBracesAreRefused) {
  for (const char* text : {"ODBC;Driver=SQLite3;DBQ=;UID=u;DDFPATH=/p;DATAPATH=/p;", "ODBC;DBQ=/f/x.db;",
                           "ODBC;Driver= ;DBQ=/f/x.db;", "ODBC;Driver=SQLite3;DBQ={/f/x.db};", ""}) {
    // Filled beforehand, so the test notices a refusal that leaves an old value behind.
    std::string connect = "left", error;
    EXPECT_FALSE(kiv::db::moduleConnectString(text, connect, error)) << text;
    EXPECT_TRUE(connect.empty()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
