// The company database: schema versions, the saved query written through
// its trigger, and the script reader.
#include <filesystem>
#include <fstream>

#include "DbFixture.h"
#include "SqlScript.h"

namespace {

// Adds nothing to the base, whose database has no schema yet; each test decides when and from
// which folder it is applied.
class SchemaTest : public DbFixture {};

TEST_F(SchemaTest, ANewDatabaseGetsTheNewestSchemaAndAnUpgradeChangesNothingMore) {
  EXPECT_EQ(kiv::db::schemaVersion(db), 0);
  applySchema();
  // Read from the folder and not written as a number, so the test holds when further schema files
  // are added.
  int newest = kiv::db::newestSchemaVersion(std::string(KIV_SOURCE_DIR) + "/data");
  EXPECT_GE(newest, 1);
  EXPECT_EQ(kiv::db::schemaVersion(db), newest);
  applySchema();
  long files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KIV_SOURCE_DIR) + "/data/schema"))
    files += entry.path().extension() == ".sql";
  // One row is recorded for each schema file, and the second applySchema must not have added any.
  EXPECT_EQ(QlbDBCountSet(&db, "kiv_schema_version").GetNumRecords(), files);
}

TEST_F(SchemaTest, AFileOfALowerNumberThatComesLaterIsStillApplied) {
  std::string data = dir + "/data";
  std::filesystem::create_directories(data + "/schema");
  std::filesystem::copy_file(std::string(KIV_SOURCE_DIR) + "/data/schema/001_base.sql", data + "/schema/001_base.sql");
  // The stream is a temporary that closes at the end of the statement, so the whole file is on
  // disk before the upgrade reads it.
  std::ofstream(data + "/schema/005_later.sql") << "CREATE TABLE Spaeter (Nr INTEGER PRIMARY KEY);\n";
  std::string error;
  ASSERT_TRUE(kiv::db::upgradeCompanyDatabase(db, error, data)) << error;
  std::ofstream(data + "/schema/003_between.sql") << "CREATE TABLE Dazwischen (Nr INTEGER PRIMARY KEY);\n";
  // The version is already 5 here, so comparing with the highest number would skip file 3. What
  // counts is whether the file itself is recorded, and the version stays 5 afterwards.
  ASSERT_TRUE(kiv::db::upgradeCompanyDatabase(db, error, data)) << error;
  EXPECT_EQ(QlbDBCountSet(&db, "Dazwischen").GetNumRecords(), 0) << "the table is there";
  EXPECT_EQ(QlbDBCountSet(&db, "kiv_schema_version").GetNumRecords(), 3);
  EXPECT_EQ(kiv::db::schemaVersion(db), 5);
  ASSERT_TRUE(kiv::db::upgradeCompanyDatabase(db, error, data)) << error;
  EXPECT_EQ(QlbDBCountSet(&db, "kiv_schema_version").GetNumRecords(), 3) << "each file once";
}

TEST_F(SchemaTest, AnUpgradeAppliesOnlyNewerFilesAndStopsAtAFailingOne) {
  std::string data = dir + "/data";
  std::filesystem::create_directories(data + "/schema");
  std::filesystem::copy_file(std::string(KIV_SOURCE_DIR) + "/data/schema/001_base.sql", data + "/schema/001_base.sql");
  std::string error;
  ASSERT_TRUE(kiv::db::upgradeCompanyDatabase(db, error, data)) << error;
  std::ofstream(data + "/schema/002_more.sql") << "CREATE TABLE Extra (Nr INTEGER PRIMARY KEY);\n"
                                                  "INSERT INTO Extra VALUES (1);\n";
  // The first statement works and the second names a missing table, so the file fails halfway,
  // after it has already created something.
  std::ofstream(data + "/schema/003_broken.sql") << "CREATE TABLE Kaputt (Nr INTEGER PRIMARY KEY);\n"
                                                    "INSERT INTO Gibtsnicht VALUES (1);\n";
  EXPECT_FALSE(kiv::db::upgradeCompanyDatabase(db, error, data));
  EXPECT_NE(error.find("003_broken.sql"), std::string::npos) << error;
  // File 2 of the same run stays applied although file 3 failed, so each file succeeds or fails on
  // its own.
  EXPECT_EQ(kiv::db::schemaVersion(db), 2);
  EXPECT_EQ(QlbDBCountSet(&db, "Extra").GetNumRecords(), 1);
  // A count on a missing table is negative, where an existing empty table would give 0. That tells
  // a table undone from one left empty.
  EXPECT_LT(QlbDBCountSet(&db, "Kaputt").GetNumRecords(), 0) << "a failed version leaves nothing behind";
}

TEST_F(SchemaTest, CreatingRefusesADatabaseThatHoldsACompany) {
  applySchema();
  // createCompanyDatabase opens the file itself from the connect string, so the fixture's
  // connection is closed first.
  db.Close();
  std::string error;
  EXPECT_FALSE(kiv::db::createCompanyDatabase(connect, false, error, std::string(KIV_SOURCE_DIR) + "/data"));
  EXPECT_FALSE(error.empty());
}

TEST_F(SchemaTest, TheBalanceKeyFigureIsWrittenThroughTheSavedQuery) {
  applySchema();
  exec("INSERT INTO Sachkonten (Nr, Bezeichnung, AktivPassivKonto) VALUES (312000, 'Bank', 1), (384000, 'Erlöse', 0)");
  exec("INSERT INTO Umsatz (Kto, Saldovortrag, P1_P13_SollSumme, P1_P13_HabenSumme) VALUES (312000, 10, 5, 1)");
  class KeyFigureSet : public QlbDBRecSet {
   public:
    using QlbDBRecSet::QlbDBRecSet;
    CString GetDefaultSQL() override { return "[Kiv_BWLKennzeichen]"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Int(pFX, "[AktivPassivSaldo]", saldo);
      RFX_Double(pFX, "[Saldovortrag]", vortrag);
      RFX_Double(pFX, "[P1_P13_SollSumme]", soll);
      RFX_Double(pFX, "[P1_P13_HabenSumme]", haben);
      RFX_Bool(pFX, "[AktivPassivKonto]", konto);
    }
    int saldo = 0;
    double vortrag = 0, soll = 0, haben = 0;
    BOOL konto = FALSE;
  } rs(&db);
  // Leaves only account 312000, whose figures give 10 + 5 - 1 = 14 in the check below.
  rs.m_strFilter = "AktivPassivKonto = 1";
  ASSERT_TRUE(rs.Open()) << rs.LastError();
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_DOUBLE_EQ(rs.vortrag + rs.soll - rs.haben, 14);
  rs.Edit();
  rs.saldo = 1;
  // The set writes to the saved query, not to a table; the value must arrive in Sachkonten.
  EXPECT_TRUE(rs.Update()) << rs.LastError();
  EXPECT_EQ(QlbDBCountSet(&db, "Sachkonten", "*", "Nr = 312000 AND AktivPassivSaldo = 1").GetNumRecords(), 1);
  // The count above finds the right account changed; this one shows that no other account was
  // changed with it.
  EXPECT_EQ(QlbDBCountSet(&db, "Sachkonten", "*", "AktivPassivSaldo = 1").GetNumRecords(), 1);
}

TEST_F(SchemaTest, NewBookingRowsGetTheirNumberFromTheDatabase) {
  applySchema();
  class RowSet : public QlbDBRecSet {
   public:
    using QlbDBRecSet::QlbDBRecSet;
    CString GetDefaultSQL() override { return "[Primanota]"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[Nr]", nr);
      RFX_Long(pFX, "[Buchungsnr]", buchungsnr);
      RFX_Date(pFX, "[Belegdatum]", datum);
    }
    LONG nr = 0, buchungsnr = 0;
    QlbDate datum;
  } rs(&db);
  ASSERT_TRUE(rs.Open());
  // The loop never assigns nr, so the number has to come from the database when the row is
  // written.
  for (LONG b : {7, 8}) {
    rs.AddNew();
    rs.buchungsnr = b;
    rs.datum = QlbDate(2024, 1, 15);
    ASSERT_TRUE(rs.Update()) << rs.LastError();
  }
  rs.m_strSort = "Nr";
  ASSERT_TRUE(rs.Requery());
  EXPECT_GT(rs.nr, 0);
  // Kept aside because MoveNext overwrites the member with the number of the next row.
  LONG first = rs.nr;
  rs.MoveNext();
  EXPECT_GT(rs.nr, first);
  EXPECT_EQ(rs.datum, QlbDate(2024, 1, 15));
}

TEST(SqlScript, StatementsEndAtSemicolonsOutsideLiteralsCommentsAndTriggerBodies) {
  auto parts = kiv::db::splitSqlScript(
      "-- a comment; still a comment\n"
      "INSERT INTO t VALUES ('a;b', 'it''s');\n"
      "/* block; comment */ CREATE TRIGGER x AFTER INSERT ON t BEGIN\n"
      "  UPDATE t SET a = CASE WHEN b = 1 THEN 2 ELSE 3 END;\n"
      "  DELETE FROM u;\n"
      "END;\n"
      "SELECT [a;b] FROM t");
  // The comment before the first statement is dropped, and the last statement counts although no
  // semicolon follows it.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0], "INSERT INTO t VALUES ('a;b', 'it''s')");
  EXPECT_EQ(parts[1].rfind("CREATE TRIGGER", 0), 0u);
  // Semicolons inside the trigger body stay in the statement. The END that closes the CASE must
  // not be taken for the end of the trigger, or the DELETE would be split off.
  EXPECT_NE(parts[1].find("DELETE FROM u;"), std::string::npos);
  // The trigger ends with its own END, and the semicolon that separates it from the next statement
  // is not part of it.
  EXPECT_EQ(parts[1].substr(parts[1].size() - 3), "END");
  EXPECT_EQ(parts[2], "SELECT [a;b] FROM t");
}

}  // namespace
