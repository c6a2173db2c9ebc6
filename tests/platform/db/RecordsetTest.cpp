// The database library's recordset over a real SQLite file through the ODBC
// driver: binding by name, filters, parameters, moves and changes.
#include <cstring>
#include <vector>

#include "DbFixture.h"

namespace {

// One column of every bound type.
class ValueSet : public QlbDBRecSet {
 public:
  using QlbDBRecSet::QlbDBRecSet;
  CString GetDefaultSQL() override { return "[Werte]"; }
  // The columns are bound by name and the parameter comes last, after the switch to param; m_Suche
  // then supplies the value for a ? in m_strFilter. The text limit of 10 counts characters, while
  // the one for m_Kurz is the size of its buffer in bytes.
  void DoFieldExchange(CFieldExchange* pFX) override {
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[Nr]", m_Nr);
    RFX_Int(pFX, "[Zahl]", m_Zahl);
    RFX_Double(pFX, "[Betrag]", m_Betrag);
    RFX_Bool(pFX, "[Flag]", m_Flag);
    RFX_Text(pFX, "[Text]", m_Text, 10);
    RFX_Text(pFX, "[Kurz]", m_Kurz, sizeof m_Kurz);
    RFX_Date(pFX, "[Datum]", m_Datum);
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "Suche", m_Suche);
  }
  LONG m_Nr = 0;
  int m_Zahl = 0;
  double m_Betrag = 0;
  BOOL m_Flag = FALSE;
  CString m_Text;
  // Four bytes of text and the terminating zero.
  char m_Kurz[5] = "";
  QlbDate m_Datum;
  CString m_Suche;
};

class ValueTest : public DbFixture {
 protected:
  // Only Nr is NOT NULL, so a row can be inserted with its key alone and every other column left
  // null.
  void SetUp() override {
    DbFixture::SetUp();
    exec("CREATE TABLE Werte (Nr INTEGER NOT NULL PRIMARY KEY, Zahl INTEGER, Betrag DOUBLE PRECISION, Flag BOOLEAN, "
         "Text VARCHAR(10), Kurz VARCHAR(4), Datum DATE)");
  }
  // Goes back to the first row before collecting, so the position at the call does not matter.
  // Afterwards the set stands at its end, and a caller must move before it reads a field.
  std::vector<LONG> numbers(ValueSet& rs) {
    std::vector<LONG> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) out.push_back(rs.m_Nr);
    return out;
  }
};

TEST_F(ValueTest, EveryTypeIsReadByNameAndNullsReadAsZeroOrEmpty) {
  exec("INSERT INTO Werte VALUES (1, -7, 1234.56, 1, 'Müller', 'EUR', '2024-02-29')");
  exec("INSERT INTO Werte (Nr) VALUES (2)");
  ValueSet rs(&db);
  ASSERT_TRUE(rs.Open());
  EXPECT_EQ(rs.m_Nr, 1);
  EXPECT_EQ(rs.m_Zahl, -7);
  EXPECT_DOUBLE_EQ(rs.m_Betrag, 1234.56);
  EXPECT_EQ(rs.m_Flag, TRUE);
  EXPECT_STREQ(rs.m_Text, "Müller");
  EXPECT_STREQ(rs.m_Kurz, "EUR");
  EXPECT_EQ(rs.m_Datum, QlbDate(2024, 2, 29));
  EXPECT_FALSE(rs.IsFieldNull(&rs.m_Zahl));

  rs.MoveNext();
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_EQ(rs.m_Nr, 2);
  // A field is identified by the address of its bound member. The values checked below could also
  // be stored zeros or empty texts, so only IsFieldNull tells a null apart. m_Kurz is an array and
  // needs no address operator.
  for (const void* field : std::vector<const void*>{&rs.m_Zahl, &rs.m_Betrag, &rs.m_Flag, &rs.m_Text, rs.m_Kurz,
                                                    &rs.m_Datum})
    EXPECT_TRUE(rs.IsFieldNull(field));
  EXPECT_EQ(rs.m_Zahl, 0);
  EXPECT_EQ(rs.m_Betrag, 0);
  EXPECT_EQ(rs.m_Flag, FALSE);
  EXPECT_TRUE(rs.m_Text.IsEmpty());
  EXPECT_STREQ(rs.m_Kurz, "");
  EXPECT_TRUE(rs.m_Datum.IsNull());
}

TEST_F(ValueTest, TextsAreCutToTheirLengthInCharactersNeverInsideACharacter) {
  // Text holds 10 characters; Kurz a buffer of 5 bytes, that is 4 bytes of text.
  exec("INSERT INTO Werte (Nr, Text, Kurz) VALUES (1, 'Grüße aus Köln', 'äöü')");
  ValueSet rs(&db);
  ASSERT_TRUE(rs.Open());
  // The first ten characters include the trailing space and take 12 bytes in UTF-8, so a limit
  // counted in bytes would cut earlier. In the next check 'äöü' has 6 bytes, of which the 4 that
  // fit are exactly two characters.
  EXPECT_STREQ(rs.m_Text, "Grüße aus ");
  EXPECT_STREQ(rs.m_Kurz, "äö");
}

TEST_F(ValueTest, FilterSortAndParametersSelectRows) {
  exec("INSERT INTO Werte (Nr, Zahl, Text) VALUES (1, 30, 'b'), (2, 10, 'a'), (3, 20, 'c'), (4, 10, 'O''Brien')");
  struct Case {
    const char* filter;
    const char* sort;
    const char* parameter;
    std::vector<LONG> expected;
  };
  // In the first case Zahl 30 comes first, then 20, and the two rows with 10 follow by Nr, which
  // gives 1, 3, 2, 4. The parameters with quotes and SQL in them are compared as whole texts and
  // match no row.
  const Case cases[] = {
      {"", "Zahl DESC, Nr", "", {1, 3, 2, 4}},
      {"Zahl = 10", "Nr DESC", "", {4, 2}},
      {"[Text] = ?", "", "O'Brien", {4}},
      {"[Text] = ?", "", "x' OR '1'='1", {}},
      {"[Text] = ?", "", "a'; DELETE FROM Werte; --", {}},
      {"[Text] <> ?", "[Nr]", "c", {1, 2, 4}},
  };
  ValueSet rs(&db);
  for (const Case& c : cases) {
    rs.m_strFilter = c.filter;
    rs.m_strSort = c.sort;
    rs.m_Suche = c.parameter;
    // The first case opens the set and the later ones requery it, which also shows that a changed
    // filter or sort takes effect on a set that is already open.
    ASSERT_TRUE(rs.IsOpen() ? rs.Requery() : rs.Open()) << rs.LastError();
    EXPECT_EQ(numbers(rs), c.expected) << c.filter << " / " << c.parameter;
  }
  QlbDBCountSet count(&db, "Werte");
  EXPECT_EQ(count.GetNumRecords(), 4) << "a parameter never changes what the statement does";
}

TEST_F(ValueTest, QuotedTextInAFilterStaysData) {
  exec("INSERT INTO Werte (Nr, Text) VALUES (1, 'it''s'), (2, 'x')");
  ValueSet rs(&db);
  // SqlQuote supplies the surrounding quotes as well as handling the one inside, so the filter
  // text must not add its own.
  rs.m_strFilter = CString("[Text] = ") + SqlQuote("it's");
  ASSERT_TRUE(rs.Open());
  EXPECT_EQ(numbers(rs), std::vector<LONG>{1});
  rs.m_strFilter = CString("[Text] = ") + SqlQuote("x' OR '1'='1");
  ASSERT_TRUE(rs.Requery());
  EXPECT_TRUE(rs.IsEOF());
}

TEST_F(ValueTest, AddEditDeleteWriteTheRowAndRecordSuccess) {
  ValueSet rs(&db);
  ASSERT_TRUE(rs.Open());
  // On an empty set both ends are true at once, which is how a caller recognises that there is no
  // current row.
  EXPECT_TRUE(rs.IsBOF() && rs.IsEOF());

  rs.AddNew();
  ASSERT_TRUE(rs.Succeeded());
  rs.m_Nr = 5;
  rs.m_Zahl = 0;
  rs.m_Betrag = 19.99;
  // Any nonzero value stands for true; the row read back below holds TRUE, not 7.
  rs.m_Flag = 7;
  rs.m_Text = "neu";
  std::strcpy(rs.m_Kurz, "DEM");
  rs.m_Datum = QlbDate(2023, 12, 31);
  EXPECT_TRUE(rs.Update());
  EXPECT_TRUE(rs.Succeeded());

  // Reads the new row back from the database, so the checks below see what was stored and not what
  // is left in the members.
  ASSERT_TRUE(rs.Requery());
  ASSERT_FALSE(rs.IsEOF());
  EXPECT_EQ(rs.m_Nr, 5);
  EXPECT_FALSE(rs.IsFieldNull(&rs.m_Zahl)) << "a number set to 0 is written as 0";
  EXPECT_EQ(rs.m_Flag, TRUE);
  EXPECT_EQ(rs.m_Datum, QlbDate(2023, 12, 31));

  // Edit has to come before the members are changed, and Update then writes the changes. The null
  // is set through the member's address, as assigning an empty text would not say null.
  rs.Edit();
  rs.m_Betrag = 20.5;
  rs.SetFieldNull(&rs.m_Text);
  EXPECT_TRUE(rs.Update());
  // Counted by a separate query on the table itself. The condition on Kurz shows that a column the
  // edit did not touch kept its value.
  QlbDBCountSet changed(&db, "Werte", "*", "Betrag = 20.5 AND Text IS NULL AND Kurz = 'DEM'");
  EXPECT_EQ(changed.GetNumRecords(), 1);

  // A second key 5 is refused by the database; the set says so and goes on.
  rs.AddNew();
  rs.m_Nr = 5;
  EXPECT_FALSE(rs.Update());
  EXPECT_FALSE(rs.Succeeded());
  EXPECT_FALSE(rs.LastError().IsEmpty());

  // Returns to the stored row after the refused insert, so that Delete has a current row to work
  // on.
  ASSERT_TRUE(rs.Requery());
  rs.Delete();
  EXPECT_TRUE(rs.Succeeded());
  // Delete does not move on: the set stays on the deleted row until the caller moves.
  EXPECT_TRUE(rs.IsDeleted());
  QlbDBCountSet left(&db, "Werte");
  EXPECT_EQ(left.GetNumRecords(), 0);

  // Deleting a row that is gone already is a recorded failure.
  rs.Delete();
  EXPECT_FALSE(rs.Succeeded());
}

// A set opened append-only writes its rows and keeps none of them, so a run
// that adds many rows does not hold them all.
TEST_F(ValueTest, AnAppendOnlySetWritesRowsAndKeepsNone) {
  exec("INSERT INTO Werte (Nr, Zahl) VALUES (1, 10)");
  ValueSet rs(&db);
  ASSERT_TRUE(rs.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, CRecordset::appendOnly));
  // Append-only permits AddNew but no changes to existing rows, so this is false although the loop
  // below can write.
  EXPECT_FALSE(rs.CanUpdate());
  for (LONG nr : {2, 3}) {
    rs.AddNew();
    ASSERT_TRUE(rs.Succeeded());
    rs.m_Nr = nr;
    rs.m_Zahl = 20;
    EXPECT_TRUE(rs.Update());
  }
  // The one row read by Open is still counted, while the two added ones are not. They are found
  // only by the separate count at the end.
  EXPECT_EQ(rs.GetRecordCount(), 1);
  EXPECT_EQ(numbers(rs), std::vector<LONG>{1});
  QlbDBCountSet written(&db, "Werte", "*", "Zahl = 20");
  EXPECT_EQ(written.GetNumRecords(), 2);
}

TEST_F(ValueTest, ChangingOneColumnLeavesADateTheSetCannotReadAsItIs) {
  // Dates written by an outside program in a form of its own read as no date;
  // an edit of another column must not wipe them.
  exec("INSERT INTO Werte (Nr, Zahl, Datum) VALUES (1, 0, '05.01.2024'), (2, 0, '2024-1-5'), (3, 0, 45000), "
       "(4, 0, '2024-03-01 10:30:00'), (5, 0, NULL), (6, 0, '31.12.2023')");
  // Binds the date to a TIMESTAMP_STRUCT instead of a QlbDate, so both ways of exchanging a date
  // go through the same test.
  class StampSet : public QlbDBRecSet {
   public:
    using QlbDBRecSet::QlbDBRecSet;
    CString GetDefaultSQL() override { return "[Werte]"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[Nr]", nr);
      RFX_Int(pFX, "[Zahl]", zahl);
      RFX_Date(pFX, "[Datum]", stamp);
    }
    LONG nr = 0;
    int zahl = 0;
    TIMESTAMP_STRUCT stamp{};
  };
  // Reads the column as text through a set of its own, which shows the stored form without any
  // conversion to a date. The order by Nr makes two results comparable row by row.
  auto stored = [&] {
    std::vector<std::string> texts;
    QlbDBRecSet rs(&db);
    EXPECT_TRUE(rs.Open(CRecordset::snapshot, "SELECT CAST(Datum AS TEXT) FROM Werte ORDER BY Nr", CRecordset::readOnly));
    for (; !rs.IsEOF(); rs.MoveNext()) {
      CString text;
      rs.GetFieldValue(static_cast<short>(0), text);
      texts.push_back(text.str());
    }
    return texts;
  };
  const std::vector<std::string> before = stored();

  ValueSet dates(&db);
  StampSet stamps(&db);
  for (QlbDBRecSet* rs : std::vector<QlbDBRecSet*>{&dates, &stamps}) {
    rs->m_strSort = "Nr";
    ASSERT_TRUE(rs->Open());
    for (; !rs->IsEOF(); rs->MoveNext()) {
      rs->Edit();
      // The base pointer cannot reach the counter of the derived set, so the address decides which
      // of the two is raised.
      ++(rs == &dates ? dates.m_Zahl : stamps.zahl);
      ASSERT_TRUE(rs->Update()) << rs->LastError();
    }
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(QlbDBCountSet(&db, "Werte", "*", "Zahl = 0").GetNumRecords(), 0) << "the other column is written";
  }
  // A date the user sets is written, also over one the set could not read.
  ASSERT_TRUE(dates.Requery());
  // The requery went back to the first row, and the sort by Nr set earlier still holds. The edited
  // row is therefore the one stored() returns first.
  dates.Edit();
  dates.m_Datum = QlbDate(2025, 1, 2);
  ASSERT_TRUE(dates.Update());
  EXPECT_EQ(stored().front(), "2025-01-02");
}

TEST_F(ValueTest, ADayTheMonthDoesNotHaveReadsAsNoDate) {
  // Only the third date exists, as 2024 is a leap year and 2025 is not. The others must not roll
  // over into the following month.
  exec("INSERT INTO Werte (Nr, Datum) VALUES (1, '2026-02-31'), (2, '2025-02-29'), (3, '2024-02-29'), (4, '2026-04-31')");
  ValueSet rs(&db);
  rs.m_strSort = "Nr";
  ASSERT_TRUE(rs.Open());
  std::vector<QlbDate> read;
  for (; !rs.IsEOF(); rs.MoveNext()) read.push_back(rs.m_Datum);
  EXPECT_EQ(read, (std::vector<QlbDate>{QlbDate(), QlbDate(), QlbDate(2024, 2, 29), QlbDate()}));
}

TEST_F(ValueTest, ARowChangedAwayByAnotherWriterIsReportedNotSilentlyLost) {
  exec("INSERT INTO Werte (Nr, Zahl) VALUES (1, 1)");
  ValueSet rs(&db);
  ASSERT_TRUE(rs.Open());
  // The set still holds the row it has read, so Edit has something to work on. Only the write can
  // find out that no such row is left.
  exec("DELETE FROM Werte");
  rs.Edit();
  rs.m_Zahl = 2;
  EXPECT_FALSE(rs.Update());
  EXPECT_FALSE(rs.Succeeded());
}

TEST_F(ValueTest, EveryMoveSkipsDeletedRows) {
  exec("INSERT INTO Werte (Nr) VALUES (1), (2), (3), (4), (5), (6)");
  ValueSet rs(&db);
  rs.m_strSort = "Nr";
  ASSERT_TRUE(rs.Open());
  // Open stands on the first row, so one step forward reaches Nr 2.
  rs.Move(1);  // row 2
  rs.Delete();
  rs.MoveNext();
  EXPECT_EQ(rs.m_Nr, 3);
  rs.MovePrev();
  EXPECT_EQ(rs.m_Nr, 1);
  rs.MoveLast();
  rs.Delete();  // 6
  rs.MovePrev();
  EXPECT_EQ(rs.m_Nr, 5);
  rs.MoveFirst();
  rs.Delete();  // 1
  rs.MoveFirst();
  EXPECT_EQ(rs.m_Nr, 3);
  rs.MoveLast();
  EXPECT_EQ(rs.m_Nr, 5);
  // Rows 2, 6 and 1 are deleted by now and no longer counted, which leaves 3, 4 and 5 for the
  // steps below.
  EXPECT_EQ(rs.GetRecordCount(), 3);

  struct Step {
    long absolute;
    LONG expected;
  };
  // Positions count from 1 over the remaining rows only, and negative ones count from the end. The
  // position read back is always the positive one: with three rows, -1 becomes 4 - 1 = 3 and -3
  // becomes 4 - 3 = 1.
  for (Step s : {Step{1, 3}, Step{2, 4}, Step{3, 5}, Step{-1, 5}, Step{-3, 3}}) {
    rs.SetAbsolutePosition(s.absolute);
    EXPECT_EQ(rs.m_Nr, s.expected) << s.absolute;
    EXPECT_EQ(rs.GetAbsolutePosition(), s.absolute > 0 ? s.absolute : 4 + s.absolute);
  }
  // One past the three remaining rows, which puts the set at its end instead of on the last row.
  rs.SetAbsolutePosition(4);
  EXPECT_TRUE(rs.IsEOF());
  rs.SetAbsolutePosition(1);
  rs.Move(2);
  EXPECT_EQ(rs.m_Nr, 5);
  rs.Move(-2);
  EXPECT_EQ(rs.m_Nr, 3);
  // One step before the first row is a position of its own, from which MoveNext comes back to the
  // first row. The end behaves the same way with MovePrev.
  rs.Move(-1);
  EXPECT_TRUE(rs.IsBOF());
  rs.MoveNext();
  EXPECT_EQ(rs.m_Nr, 3);
  rs.Move(5);
  EXPECT_TRUE(rs.IsEOF());
  rs.MovePrev();
  EXPECT_EQ(rs.m_Nr, 5);
}

TEST_F(ValueTest, DeletingEachRowAndReturningToTheFirstEmptiesTheTable) {
  for (int i = 1; i <= 500; ++i) {
    CString sql;
    sql.Format("INSERT INTO Werte (Nr, Zahl) VALUES (%d, %d)", i, i % 7);
    exec(sql);
  }
  ValueSet rs(&db);
  rs.m_strSort = "Zahl, Nr";
  // Begun before the set is opened, so the reading and all 500 deletes belong to one transaction.
  ASSERT_TRUE(db.BeginTrans());
  ASSERT_TRUE(rs.Open());
  long visited = 0;
  long previousKey = -1;
  while (!rs.IsEOF()) {
    // Follows the sort order, since Nr stays below 1000: row 7 with Zahl 0 gives 7, and row 1 with
    // Zahl 1 gives 1001. A key that does not rise would mean a row visited twice or out of order.
    long key = rs.m_Zahl * 1000 + rs.m_Nr;
    EXPECT_GT(key, previousKey);
    previousKey = key;
    rs.Delete();
    ASSERT_TRUE(rs.Succeeded());
    ++visited;
    // Has to skip all rows deleted so far. When none is left it ends at EOF, and that alone stops
    // the loop.
    rs.MoveFirst();
  }
  ASSERT_TRUE(db.CommitTrans());
  EXPECT_EQ(visited, 500);
  EXPECT_TRUE(rs.IsBOF());
  EXPECT_EQ(QlbDBCountSet(&db, "Werte").GetNumRecords(), 0);
}

TEST_F(ValueTest, RequeryReusesThePreparedStatementWithNewParameters) {
  exec("INSERT INTO Werte (Nr, Text) VALUES (1, 'a'), (2, 'b')");
  ValueSet rs(&db);
  rs.m_strFilter = "[Text] = ?";
  rs.m_Suche = "a";
  ASSERT_TRUE(rs.Open());
  // The same handle and the same SQL text after the requery show that only the parameter value was
  // exchanged.
  HSTMT first = rs.m_hstmt;
  CString sql = rs.GetSQL();
  rs.m_Suche = "b";
  ASSERT_TRUE(rs.Requery());
  EXPECT_EQ(rs.m_hstmt, first);
  EXPECT_EQ(rs.GetSQL(), sql);
  EXPECT_EQ(numbers(rs), std::vector<LONG>{2});
}

TEST_F(ValueTest, ASetWithoutConnectionUsesTheHostsAndFailsCleanlyWithoutOne) {
  exec("INSERT INTO Werte (Nr) VALUES (1)");
  // Built without a connection, so Open takes the one from the host, which the fixture has pointed
  // at db.
  ValueSet hosted;
  ASSERT_TRUE(hosted.Open());
  EXPECT_EQ(hosted.m_pDatabase, &db);
  EXPECT_EQ(hosted.m_Nr, 1);
  hosted.Close();
  // With no host there is no connection to fall back on, and each call must return false instead
  // of using a null pointer.
  kiv::setHostServices(nullptr);
  ValueSet rs;
  EXPECT_FALSE(rs.Open());
  EXPECT_FALSE(rs.Succeeded());
  EXPECT_FALSE(rs.IsOpen());
  EXPECT_FALSE(rs.Requery());
  EXPECT_FALSE(rs.FetchNext());
}

TEST_F(ValueTest, AMissingTableOrColumnIsAFailedOpenWithTheDriversText) {
  exec("INSERT INTO Werte (Nr, Zahl) VALUES (1, 7)");
  class Missing : public QlbDBRecSet {
   public:
    // Keeps the pointers without copying the texts, which is enough for the string literals used
    // here.
    Missing(CDatabase* db, const char* table, const char* column) : QlbDBRecSet(db), table_(table), column_(column) {}
    CString GetDefaultSQL() override { return table_; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[Nr]", nr);
      RFX_Long(pFX, column_, zahl);
    }
    LONG nr = 0;
    LONG zahl = 0;

   private:
    const char* table_;
    const char* column_;
  };
  struct Case {
    const char* table;
    const char* column;
    const char* filter;
    const char* named;  // what the driver's text names
  };
  // A name in brackets that is no column must never read as a text of its own.
  const Case cases[] = {{"[Gibtsnicht]", "[Zahl]", "", "Gibtsnicht"},
                        {"[Werte]", "[Zhal]", "", "Zhal"},
                        {"[Werte]", "[Zahl]", "[Nmae] = 'Nmae'", "Nmae"}};
  // In the last case, [Nmae] read as a text would equal 'Nmae' for the inserted row, and Open
  // would succeed with a filter that is always true. It has to fail and name the unknown column.
  for (const Case& c : cases) {
    Missing rs(&db, c.table, c.column);
    rs.m_strFilter = c.filter;
    EXPECT_FALSE(rs.Open()) << c.named;
    EXPECT_NE(rs.LastError().Find(c.named), -1) << rs.LastError().c_str();
  }
}

TEST_F(ValueTest, JoinedTablesAreReadButNotWritten) {
  exec("CREATE TABLE Zweite (Kto INTEGER PRIMARY KEY, Wert DOUBLE PRECISION)");
  exec("INSERT INTO Werte (Nr, Zahl) VALUES (1, 10), (2, 20)");
  exec("INSERT INTO Zweite VALUES (2, 2.5)");
  class JoinSet : public QlbDBRecSet {
   public:
    using QlbDBRecSet::QlbDBRecSet;
    // Two tables without a condition would give every pair of rows; the filter set below joins
    // them and leaves only Nr 2.
    CString GetDefaultSQL() override { return "[Werte],[Zweite]"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[Nr]", nr);
      RFX_Double(pFX, "[Wert]", wert);
    }
    LONG nr = 0;
    double wert = 0;
  } rs(&db);
  rs.m_strFilter = "Nr = Kto";
  ASSERT_TRUE(rs.Open());
  EXPECT_EQ(rs.nr, 2);
  EXPECT_DOUBLE_EQ(rs.wert, 2.5);
  rs.Edit();
  // The row comes from two tables, so the set refuses to start an edit at all, before any value is
  // changed.
  EXPECT_FALSE(rs.Succeeded());
}

TEST_F(ValueTest, PlainSetsReadColumnsByPosition) {
  exec("INSERT INTO Werte (Nr, Text) VALUES (1, 'Herr'), (2, NULL)");
  QlbDBRecSet rs(&db);
  ASSERT_TRUE(rs.Open(CRecordset::snapshot, "SELECT * FROM Werte", CRecordset::readOnly));
  CDBVariant v;
  // The cast picks the overload by position, since a plain 0 could also be taken as a null pointer
  // to a column name. Positions start at 0, so 4 below is Text.
  rs.GetFieldValue(static_cast<short>(0), v);
  EXPECT_EQ(v.m_dwType, static_cast<DWORD>(DBVT_LONG));
  EXPECT_EQ(v.m_lVal, 1);
  rs.GetFieldValue("Text", v);
  ASSERT_EQ(v.m_dwType, static_cast<DWORD>(DBVT_STRING));
  EXPECT_STREQ(*v.m_pstring, "Herr");
  rs.MoveNext();
  rs.GetFieldValue(static_cast<short>(4), v);
  EXPECT_EQ(v.m_dwType, static_cast<DWORD>(DBVT_NULL));

  QlbDBRecSet count(&db);
  ASSERT_TRUE(count.Open(CRecordset::snapshot, "SELECT COUNT(Nr) FROM Werte"));
  count.GetFieldValue(static_cast<short>(0), v);
  EXPECT_EQ(v.m_lVal, 2);
}

}  // namespace
