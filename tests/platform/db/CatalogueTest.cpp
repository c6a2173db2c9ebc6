// Count and column sets, driver information and type codes.
#include <cstring>

#include "DbFixture.h"

namespace {

// Checks the helper classes that ask the database about itself: row counts, column descriptions,
// type codes and driver details. SetUp builds one table with a column for each type of interest
// and three rows, and the tests query it through the connection of the base fixture. The rows are
// chosen so that counts differ: two share Klein = 1, and one has no Name.
class CatalogueTest : public DbFixture {
 protected:
  void SetUp() override {
    // The base comes first, because exec() needs the open database.
    DbFixture::SetUp();
    exec("CREATE TABLE Typen (Nr INTEGER NOT NULL PRIMARY KEY, Klein SMALLINT, Betrag DOUBLE PRECISION, "
         "Flag BOOLEAN, Name VARCHAR(30), Tag DATE, Zeit TIMESTAMP, P1_P13_SollSumme DOUBLE PRECISION)");
    exec("INSERT INTO Typen (Nr, Klein, Name) VALUES (1, 1, 'a'), (2, 1, 'b'), (3, 2, NULL)");
  }
};

TEST_F(CatalogueTest, CountSetCountsMatchingRows) {
  struct Case {
    const char* source;
    const char* expression;
    const char* filter;
    long expected;
  };
  // Counting Name gives 2 because SQL leaves NULL out of COUNT(column). A source may also be a
  // whole SELECT, with no expression and the filter still applied. A missing table gives -1, which
  // keeps it apart from a count of 0.
  const Case cases[] = {
      {"Typen", "*", nullptr, 3},
      {"Typen", "Name", nullptr, 2},
      {"[Typen]", "*", "Klein = 1", 2},
      {"Typen", "*", "Klein = 9", 0},
      {"SELECT COUNT(*) FROM Typen", nullptr, "Name IS NULL", 1},
      {"Gibtsnicht", "*", nullptr, -1},
  };
  for (const Case& c : cases) {
    QlbDBCountSet count(&db, c.source, c.expression, c.filter);
    EXPECT_EQ(count.GetNumRecords(), c.expected) << c.source << " " << (c.filter ? c.filter : "");
  }
}

TEST_F(CatalogueTest, ColumnSetGivesTypeCodesAndSizes) {
  struct Expected {
    const char* column;
    QLB_SQL_TYPE type;
    long size;
  };
  // The entries stand in the order of CREATE TABLE, since the loop compares them with the set one
  // by one. The size is in bytes for fixed types, but the declared length, 30, for VARCHAR.
  const Expected expected[] = {
      {"Nr", SQL_INTEGER, 4},  {"Klein", SQL_SMALLINT, 2}, {"Betrag", SQL_DOUBLE, 8},
      {"Flag", SQL_BIT, 1},    {"Name", SQL_VARCHAR, 30},  {"Tag", SQL_DATE, 6},
      {"Zeit", SQL_TIMESTAMP, 16}, {"P1_P13_SollSumme", SQL_DOUBLE, 8},
  };
  QlbDBColumnSet columns(&db);
  ASSERT_TRUE(columns.Open("Typen"));
  ASSERT_EQ(columns.GetRecordCount(), 8);
  for (const Expected& e : expected) {
    ASSERT_FALSE(columns.IsEOF());
    EXPECT_STREQ(columns.m_strColumnName, e.column);
    EXPECT_EQ(columns.m_nDataType, e.type) << e.column;
    EXPECT_EQ(columns.m_lLength, e.size) << e.column;
    EXPECT_FALSE(columns.m_strTypeName.IsEmpty());
    columns.MoveNext();
  }
  EXPECT_TRUE(columns.IsEOF());

  // One column by its exact name: '_' is no wildcard here.
  ASSERT_TRUE(columns.Open("[Typen]", "P1_P13_SollSumme"));
  EXPECT_EQ(columns.GetRecordCount(), 1);
  // An unknown column is no failure: Open succeeds and the set is empty.
  ASSERT_TRUE(columns.Open("Typen", "Gibtsnicht"));
  EXPECT_TRUE(columns.IsEOF());
}

TEST_F(CatalogueTest, TypeMappingCoversTheDriversCodes) {
  struct Case {
    short driverType;
    QLB_SQL_TYPE expected;
  };
  // Expected codes are written as numbers to pin the values themselves. Several driver types fold
  // into one: BIGINT becomes 4 like INTEGER, TINYINT becomes 5 like SMALLINT, and BINARY, which
  // has no counterpart, gives 0.
  const Case cases[] = {{SQL_TYPE_DATE, 9},       {SQL_DATE, 9},    {SQL_TYPE_TIMESTAMP, 11}, {SQL_INTEGER, 4},
                        {SQL_BIGINT, 4},          {SQL_SMALLINT, 5}, {SQL_TINYINT, 5},        {SQL_FLOAT, 8},
                        {SQL_DOUBLE, 8},          {SQL_BIT, -7},    {SQL_VARCHAR, 12},        {SQL_WVARCHAR, 12},
                        {SQL_LONGVARCHAR, -1},    {SQL_BINARY, 0}};
  for (const Case& c : cases) EXPECT_EQ(Qlb_SQLType(c.driverType, 10), c.expected) << c.driverType;
}

TEST_F(CatalogueTest, DriverInformationAndEscapeScanning) {
  char name[100];
  ASSERT_TRUE(QlbDB_SQLGetInfo(name, sizeof name, SQL_DBMS_NAME, db.m_hdbc));
  EXPECT_GT(std::strlen(name), 0u);
  ASSERT_TRUE(QlbDB_SQLGetInfo(name, sizeof name, SQL_DATABASE_NAME, nullptr)) << "the host's connection";
  EXPECT_EQ(std::string(name), file);
  // A buffer of size 0 has no room even for the terminator, so the call must fail.
  EXPECT_FALSE(QlbDB_SQLGetInfo(name, 0, SQL_DBMS_NAME, db.m_hdbc));

  // A statement with a date escape: whether or not the driver can switch
  // scanning, the escape is translated and switching is no failure.
  class EscapeSet : public QlbDBCountSet {
   public:
    using QlbDBCountSet::QlbDBCountSet;
    // The base options are set first, then the result of switching is kept for the test. A virtual
    // call from the base constructor would not reach this override, so the statement has to be
    // prepared after construction.
    void OnSetOptions(HSTMT hstmt) override {
      QlbDBCountSet::OnSetOptions(hstmt);
      switched = QlbDB_EscapeScanOn(hstmt);
    }
    BOOL switched = FALSE;
  };
  exec("UPDATE Typen SET Tag = '2024-05-01' WHERE Nr = 1");
  EscapeSet count(&db, "Typen", "*", "Tag <= {d '2024-12-31'}");
  // Row 1 matches with 2024-05-01; the other two rows have no Tag, and a comparison with NULL is
  // not true. The count must be fetched before switched is checked, as the query is what calls
  // OnSetOptions.
  EXPECT_EQ(count.GetNumRecords(), 1);
  EXPECT_TRUE(count.switched);
}

}  // namespace
