// The class library's database classes over a real SQLite file: moves over
// a result with deleted rows against a plain model, exceptions, bulk rows,
// forward-only sets, statement hook, SQL text helpers.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "afxdb.h"

namespace {

// The set used by the tests below, bound to the two columns of Zahlen. It also keeps each
// statement handle passed to OnSetOptions, so a test can count the statements and compare handles.
class Numbers : public CRecordset {
 public:
  using CRecordset::CRecordset;
  CString GetDefaultSQL() override { return "[Zahlen]"; }
  void DoFieldExchange(CFieldExchange* pFX) override {
    RFX_Long(pFX, "[Nr]", nr);
    RFX_Text(pFX, "[Name]", name, 20);
  }
  void OnSetOptions(HSTMT hstmt) override {
    CRecordset::OnSetOptions(hstmt);
    hooked.push_back(hstmt);
  }
  LONG nr = 0;
  CString name;
  std::vector<HSTMT> hooked;
};

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An array and not a pointer to the literal, because mkdtemp writes the final name over the X
    // characters.
    char pattern[] = "/tmp/kiv-afxdb-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::string connect = "DRIVER=SQLite3;Database=" + dir + "/t.db;Timeout=1000;";
    db.OpenEx(connect.c_str());
    db.ExecuteSQL("CREATE TABLE Zahlen (Nr INTEGER NOT NULL PRIMARY KEY, Name VARCHAR(20))");
  }
  void TearDown() override {
    // The connection is closed before its file is removed. A test may have closed it already, so a
    // second Close has to be harmless.
    db.Close();
    std::filesystem::remove_all(dir);
  }
  // Writes the rows 1 to n with the names n1 to n(n). Tests rely on both: the number is the
  // zero-based index plus one, and names up to n9 are two characters long.
  void fill(int n) {
    // One transaction for all rows spares SQLite a commit per insert, which counts with 1000 of
    // them.
    db.BeginTrans();
    for (int i = 1; i <= n; ++i) {
      CString sql;
      sql.Format("INSERT INTO Zahlen VALUES (%d, 'n%d')", i, i);
      db.ExecuteSQL(sql);
    }
    db.CommitTrans();
  }
  std::string dir;
  CDatabase db;
};

// The moves of a recordset, replayed on a list of live flags.
struct Model {
  std::vector<bool> live;
  long cur = -1;  // -1 before the first row, live.size() after the last
  // Both are set together just for a result without live rows; otherwise at most one of them is.
  bool bof = false, eof = false;

  std::vector<long> liveRows() const {
    std::vector<long> rows;
    for (long i = 0; i < static_cast<long>(live.size()); ++i)
      if (live[static_cast<size_t>(i)]) rows.push_back(i);
    return rows;
  }
  // Takes an index among the live rows, not among the stored ones. Anything below 0 ends before
  // the first row and anything from the live count upwards after the last, so callers may pass
  // sums without checking them.
  void placeIndex(long index) {
    std::vector<long> rows = liveRows();
    if (rows.empty()) {
      bof = eof = true;
      cur = -1;
    } else if (index < 0) {
      bof = true, eof = false, cur = -1;
    } else if (index >= static_cast<long>(rows.size())) {
      // One past the last stored row, so that before() counts every live row from here.
      eof = true, bof = false, cur = static_cast<long>(live.size());
    } else {
      bof = eof = false, cur = rows[static_cast<size_t>(index)];
    }
  }
  // Live rows before the current position; a deleted current row lies between.
  long before() const {
    long n = 0;
    for (long i = 0; i < cur && i < static_cast<long>(live.size()); ++i) n += live[static_cast<size_t>(i)];
    return n;
  }
  // The flags are tested first because cur is no valid index at either end.
  bool onLive() const { return !bof && !eof && live[static_cast<size_t>(cur)]; }
  void first() { placeIndex(0); }
  void last() { placeIndex(static_cast<long>(liveRows().size()) - 1); }
  // On a live row the next one has index before() + 1. On a deleted row it is before() itself:
  // with row 3 just deleted, two live rows lie before it, and index 2 is row 4.
  void next() {
    if (eof) return;
    placeIndex(bof ? 0 : before() + (onLive() ? 1 : 0));
  }
  // Deleted or not, the current row does not count in before(), so the previous live row is one
  // less in both cases. On the first live row this gives -1, before the first.
  void prev() {
    if (bof) return;
    if (eof) return last();
    placeIndex(before() - 1);
  }
  void relative(long n) {
    if (n == 0) return;
    // A deleted current row is a gap between two live rows, so the base depends on the direction.
    // With one live row before the gap, a move by 1 starts from 0 and reaches index 1, the row
    // after it; a move by -1 starts from 1 and reaches index 0.
    long base = bof ? -1 : eof ? static_cast<long>(liveRows().size()) : before() - (onLive() ? 0 : (n > 0 ? 1 : 0));
    placeIndex(base + n);
  }
  // Positive positions count from 1, negative ones from the end, and 0 is before the first row.
  // With 60 live rows -1 gives index 59; a negative number beyond the count also ends before the
  // first row.
  void absolute(long n) {
    long count = static_cast<long>(liveRows().size());
    placeIndex(n > 0 ? n - 1 : n == 0 ? -1 : count + n);
  }
};

// Plays the same random steps on a recordset and on the model and compares the position after
// every step. A failure names the last operation and the step number.
TEST_F(DatabaseTest, MovesOverDeletedRowsAgreeWithAPlainModel) {
  const int n = 60;
  fill(n);
  // A fixed seed, so a failing sequence comes back in the next run.
  std::mt19937 random(20240611);
  for (int round = 0; round < 4; ++round) {
    db.BeginTrans();
    Numbers rs(&db);
    rs.m_strSort = "Nr";
    rs.Open();
    Model model;
    model.live.assign(n, true);
    model.first();
    for (int step = 0; step < 400; ++step) {
      int op = static_cast<int>(random() % 7);
      // Gives -4 to 4, so moves run past both ends, stand still and cross deleted rows.
      long k = static_cast<long>(random() % 9) - 4;
      std::string what;
      switch (op) {
        case 0: rs.MoveNext(), model.next(), what = "next"; break;
        case 1: rs.MovePrev(), model.prev(), what = "prev"; break;
        case 2: rs.MoveFirst(), model.first(), what = "first"; break;
        case 3: rs.MoveLast(), model.last(), what = "last"; break;
        case 4: rs.Move(k), model.relative(k), what = "move " + std::to_string(k); break;
        case 5: rs.SetAbsolutePosition(k), model.absolute(k), what = "absolute " + std::to_string(k); break;
        default:
          // Delete needs a current row; elsewhere this step changes nothing and the comparison is
          // simply repeated.
          if (model.onLive()) {
            rs.Delete();
            model.live[static_cast<size_t>(model.cur)] = false;
            what = "delete";
          }
      }
      ASSERT_EQ(rs.IsBOF(), model.bof) << what << " at step " << step;
      ASSERT_EQ(rs.IsEOF(), model.eof) << what << " at step " << step;
      ASSERT_EQ(rs.IsDeleted(), !model.bof && !model.eof && !model.onLive()) << what;
      if (model.onLive()) {
        // The sort by Nr makes the stored index and the number agree, index 2 being number 3. The
        // absolute position counts live rows instead: with rows 1 and 2 deleted, number 3 stands
        // at position 1.
        ASSERT_EQ(rs.nr, model.cur + 1) << what << " at step " << step;
        ASSERT_EQ(rs.GetAbsolutePosition(), model.before() + 1) << what;
      }
      ASSERT_EQ(rs.GetRecordCount(), static_cast<long>(model.liveRows().size()));
    }
    rs.Close();
    // Brings the deleted rows back, so the next round starts from all 60 again.
    db.Rollback();
  }
}

TEST_F(DatabaseTest, FailuresThrowWithTheDriversText) {
  fill(2);
  class Missing : public Numbers {
   public:
    using Numbers::Numbers;
    CString GetDefaultSQL() override { return "[Fehlt]"; }
  };
  Missing missing(&db);
  try {
    missing.Open();
    FAIL() << "open of a missing table";
  } catch (const CDBException& e) {
    EXPECT_NE(e.m_strError.Find("Fehlt"), -1) << e.m_strError.c_str();
    EXPECT_NE(e.m_strStateNativeOrigin.Find("State:"), -1);
  }
  // A failed Open must leave the set closed, not half open.
  EXPECT_FALSE(missing.IsOpen());

  Numbers rs(&db);
  // With two rows in the table the filter matches none, so the set opens without error but has no
  // current row to edit or delete.
  rs.m_strFilter = "Nr > 5";
  rs.Open();
  EXPECT_THROW(rs.Edit(), CDBException) << "no current row";
  EXPECT_THROW(rs.Delete(), CDBException);
  rs.Close();
  EXPECT_THROW(rs.Requery(), CDBException) << "closed";
  // Without the filter there is a current row again, so the refusals that follow come from
  // readOnly alone.
  rs.m_strFilter.Empty();
  rs.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
  EXPECT_FALSE(rs.CanUpdate());
  EXPECT_THROW(rs.Edit(), CDBException);
  EXPECT_THROW(rs.AddNew(), CDBException);
  // Number 1 exists since fill(2), so the primary key rejects the insert.
  EXPECT_THROW(db.ExecuteSQL("INSERT INTO Zahlen VALUES (1, 'doppelt')"), CDBException);
}

TEST_F(DatabaseTest, ClosingTheConnectionClosesItsRecordsets) {
  fill(3);
  Numbers rs(&db);
  rs.Open();
  db.Close();
  EXPECT_FALSE(rs.IsOpen());
  EXPECT_THROW(rs.Requery(), CDBException);
}

TEST_F(DatabaseTest, TheHookSeesEachStatementBeforeItRuns) {
  fill(3);
  Numbers rs(&db);
  rs.Open();
  // Opening runs one statement, and its handle is the one the set keeps in m_hstmt.
  ASSERT_EQ(rs.hooked.size(), 1u);
  EXPECT_EQ(rs.hooked[0], rs.m_hstmt);
  rs.Edit();
  rs.name = "geändert";
  rs.Update();
  EXPECT_EQ(rs.hooked.size(), 2u) << "the update statement is one more";
  // The second update goes to another row, which shows that the prepared statement is reused with
  // new values and not just for the same row.
  rs.MoveNext();
  rs.Edit();
  rs.name = "auch";
  rs.Update();
  EXPECT_EQ(rs.hooked.size(), 2u) << "and it is prepared once";
}

// Seven rows in rowsets of three arrive as 3, 3 and 1. The two columns are bound in different
// ways: the set allocates the arrays for the numbers, while the names go into arrays of this
// class.
TEST_F(DatabaseTest, BulkRowsArriveRowsetByRowset) {
  fill(7);
  class Bulk : public CRecordset {
   public:
    using CRecordset::CRecordset;
    CString GetDefaultSQL() override { return "[Zahlen]"; }
    void DoBulkFieldExchange(CFieldExchange* pFX) override {
      RFX_Long_Bulk(pFX, "[Nr]", &numbers, &numberLengths);
      pFX->Default("[Name]", names, nameLengths, SQL_C_CHAR, sizeof names[0], 0);
    }
    LONG* numbers = nullptr;
    LONG* numberLengths = nullptr;
    // One buffer per row of a rowset, so the first dimension has to be at least the size given to
    // SetRowsetSize.
    char names[3][8] = {};
    LONG nameLengths[3] = {};
  } rs(&db);
  rs.SetRowsetSize(3);
  rs.m_strSort = "Nr";
  rs.Open(CRecordset::snapshot, nullptr, CRecordset::useMultiRowFetch);
  std::vector<DWORD> fetched;
  std::vector<LONG> seen;
  std::string last;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    fetched.push_back(rs.GetRowsFetched());
    // The last rowset fills one row of three; the count fetched has to bound the loop, as the
    // array entries behind it do not belong to this rowset.
    for (DWORD i = 0; i < rs.GetRowsFetched(); ++i) seen.push_back(rs.numbers[i]);
    last = rs.names[rs.GetRowsFetched() - 1];
    EXPECT_EQ(rs.nameLengths[0], 2);
  }
  EXPECT_EQ(fetched, (std::vector<DWORD>{3, 3, 1}));
  EXPECT_EQ(seen, (std::vector<LONG>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(last, "n7");
  EXPECT_FALSE(rs.CanUpdate());
  rs.Close();
  EXPECT_EQ(rs.numbers, nullptr) << "the arrays the set allocated are freed with it";
}

// A forward-only set over more rows than one fetch block holds: bound
// fields, a long text read piecewise, and rowsets of bulk rows.
TEST_F(DatabaseTest, ForwardOnlySetsFetchAsTheyMoveAndRunAgainFromTheFirst) {
  const long n = 1000;
  fill(static_cast<int>(n));
  class Wide : public Numbers {
   public:
    using Numbers::Numbers;
    void DoFieldExchange(CFieldExchange* pFX) override {
      RFX_Long(pFX, "[Nr]", nr);
      // The greater length is what sets this class apart from its base: it makes the column a long
      // text.
      RFX_Text(pFX, "[Name]", name, 5000);
    }
  };
  class Bulk : public CRecordset {
   public:
    using CRecordset::CRecordset;
    CString GetDefaultSQL() override { return "[Zahlen]"; }
    void DoBulkFieldExchange(CFieldExchange* pFX) override { RFX_Long_Bulk(pFX, "[Nr]", &numbers, &lengths); }
    LONG* numbers = nullptr;
    LONG* lengths = nullptr;
  };
  Numbers plain(&db);
  Wide wide(&db);
  Bulk bulk(&db);
  bulk.SetRowsetSize(3);
  struct Case {
    const char* what;
    CRecordset* set;
    DWORD options;
    std::function<std::vector<LONG>()> rows;  // the current rowset's numbers
  };
  const Case cases[] = {
      {"fields", &plain, CRecordset::none, [&] { return std::vector<LONG>{plain.nr}; }},
      {"long text", &wide, CRecordset::none, [&] { return std::vector<LONG>{wide.nr}; }},
      {"bulk", &bulk, CRecordset::useMultiRowFetch,
       [&] { return std::vector<LONG>(bulk.numbers, bulk.numbers + bulk.GetRowsFetched()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case left row 1001 behind, and the first walk of each case expects exactly
    // 1000.
    db.ExecuteSQL("DELETE FROM Zahlen WHERE Nr > 1000");
    c.set->m_strSort = "Nr";
    c.set->Open(CRecordset::forwardOnly, nullptr, c.options);
    EXPECT_FALSE(c.set->CanUpdate());
    // Reads from the current rowset to the end and leaves the set there, so the set must be on its
    // first row beforehand.
    auto walk = [&] {
      std::vector<LONG> seen;
      for (; !c.set->IsEOF(); c.set->MoveNext()) {
        for (LONG nr : c.rows()) seen.push_back(nr);
        // 600 is divisible by the rowset size 3, so the bulk case meets it too, after 200 rowsets.
        // With a size that does not divide it the checks inside would silently be skipped.
        if (seen.size() == 600) {
          CRecordsetStatus status;
          c.set->GetStatus(status);
          EXPECT_FALSE(status.m_bRecordCountFinal) << "the rows after the current ones are not read yet";
          EXPECT_LT(c.set->GetRecordCount(), n);
        }
      }
      return seen;
    };
    std::vector<LONG> all(n);
    for (long i = 0; i < n; ++i) all[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(walk(), all);
    EXPECT_EQ(c.set->GetRecordCount(), n) << "every row seen";
    EXPECT_FALSE(c.set->IsBOF());
    EXPECT_THROW(c.set->MovePrev(), CDBException);
    EXPECT_THROW(c.set->MoveLast(), CDBException);

    // Added after the set has run to its end, so the row can appear in the second walk only if the
    // statement is run again.
    db.ExecuteSQL("INSERT INTO Zahlen VALUES (1001, 'neu')");
    c.set->MoveFirst();
    all.push_back(1001);
    EXPECT_EQ(walk(), all) << "the first row again runs the statement again";
    // The first call restarts from the end of the set; the second finds it on the first row
    // already.
    c.set->MoveFirst();
    c.set->MoveFirst();
    EXPECT_EQ(c.rows().front(), 1) << "on the first row, the first row stays";
    c.set->Close();
  }
}

TEST_F(DatabaseTest, BulkTextsCutToTheirBufferEndOnAWholeCharacter) {
  struct Case {
    const char* stored;
    const char* read;  // into 4 bytes, the terminator included
  };
  // Three bytes remain for text, and in UTF-8 ä takes two and € three. "äöü" would need four for
  // its second letter and is cut to "ä"; "aäb" fits "aä" exactly; "a€" keeps just "a".
  const Case cases[] = {{"äöü", "ä"}, {"aäb", "aä"}, {"a€", "a"}, {"abc", "abc"}, {"ab", "ab"}, {"€€", "€"}};
  int nr = 0;
  for (const Case& c : cases) {
    CString sql;
    sql.Format("INSERT INTO Zahlen VALUES (%d, '%s')", ++nr, c.stored);
    db.ExecuteSQL(sql);
  }
  class Bulk : public CRecordset {
   public:
    using CRecordset::CRecordset;
    CString GetDefaultSQL() override { return "[Zahlen]"; }
    void DoBulkFieldExchange(CFieldExchange* pFX) override { RFX_Text_Bulk(pFX, "[Name]", &names, &lengths, 4); }
    char* names = nullptr;
    LONG* lengths = nullptr;
  } rs(&db);
  // With one row per rowset, names points straight at the text of the current row.
  rs.SetRowsetSize(1);
  rs.m_strSort = "Nr";
  rs.Open(CRecordset::snapshot, nullptr, CRecordset::useMultiRowFetch);
  for (const Case& c : cases) {
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_STREQ(rs.names, c.read) << c.stored;
    rs.MoveNext();
  }
}

TEST_F(DatabaseTest, ACancelledChangeIsNotWrittenByTheNextEdit) {
  fill(2);
  Numbers rs(&db);
  rs.m_strSort = "Nr";
  rs.Open();
  // A cancelled edit and a cancelled insert must both leave nothing behind for the edit that
  // follows.
  for (bool adding : {false, true}) {
    if (adding)
      rs.AddNew();
    else
      rs.Edit();
    rs.name = "verworfen";
    rs.CancelUpdate();
    EXPECT_EQ(rs.name, "n1") << "the fields show the current row again";
    // No field is changed between Edit and Update. If the cancelled text were still held as a
    // change, this update would write it and the filter below would find it.
    rs.Edit();
    EXPECT_TRUE(rs.Update());
  }
  Numbers check(&db);
  check.m_strFilter = "Name = 'verworfen'";
  check.Open();
  EXPECT_TRUE(check.IsEOF());
}

TEST(SqlText, QuotingAndBracketsKeepTextAndNamesApart) {
  struct Quote {
    const char* text;
    const char* quoted;
  };
  // Each single quote inside the text is doubled, so it cannot end the literal early. A null
  // pointer gives the same empty literal as an empty text.
  for (Quote q : {Quote{"", "''"}, Quote{"Müller", "'Müller'"}, Quote{"O'Brien", "'O''Brien'"},
                  Quote{"x' OR '1'='1", "'x'' OR ''1''=''1'"}, Quote{nullptr, "''"}})
    EXPECT_STREQ(SqlQuote(q.text), q.quoted);

  struct Translate {
    const char* sql;
    char quote;
    const char* expected;
  };
  // The second value is the character to put around names: a blank drops the brackets without
  // replacement, and '[' leaves them as they are. Brackets inside a text literal stay, and so does
  // a date in braces.
  for (Translate t : {Translate{"[Nr] = 1", '"', "\"Nr\" = 1"},
                      Translate{"[Nr] = '[kein Name]'", '"', "\"Nr\" = '[kein Name]'"},
                      Translate{"[a]+[b]", ' ', "a+b"},
                      Translate{"[Nr] = '[kein Name]'", '[', "[Nr] = '[kein Name]'"},
                      Translate{"[Sachkonten],[Umsatz]", '`', "`Sachkonten`,`Umsatz`"},
                      Translate{"Datum <= {d '2024-12-31'}", '"', "Datum <= {d '2024-12-31'}"}})
    EXPECT_EQ(kiv::sqltext::translateBrackets(t.sql, t.quote), t.expected);

  // Brackets or blanks around one name are accepted; a list of tables or a whole statement is not
  // a single name.
  EXPECT_TRUE(kiv::sqltext::isSingleName("[Konstanten]"));
  EXPECT_TRUE(kiv::sqltext::isSingleName(" Laender "));
  EXPECT_FALSE(kiv::sqltext::isSingleName("[Sachkonten],[Umsatz]"));
  EXPECT_FALSE(kiv::sqltext::isSingleName("SELECT * FROM x"));
}

}  // namespace
