// The payment-file run as a user starts it through the host: a company with
// open payments, a script for the dialogs and boxes; then the files, the
// rows and the transcript.
#include "DisclearFixture.h"

using namespace disclear;

// The plain case from start to end: 123.45 + 10 + 0.01 gives the printed sum 133.46, and three
// records of 256 bytes between two of 128 give 1024 bytes. Done means both DruckKopie -1 and
// BtxStatus 0. The drive must hold the same bytes as the work file.
TEST_F(DisclearRun, OneSenderOneFileConfirmed) {
  add({{.nr = 1}, {.nr = 2, .betrag = 10}, {.nr = 3, .betrag = 0.01}});
  auto r = run(1, kChooseAndConfirm);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("entry-end library=Paytrans entry=Disclear result=1")) << r.out;
  EXPECT_EQ(rows("DruckKopie = -1 AND BtxStatus = 0"), 3);

  std::string work = readFile(workFile(r.out, "DTAUS1_A.1"));
  EXPECT_EQ(work.size(), 128u + 3 * 256 + 128);
  EXPECT_EQ(work.substr(0, 7), "0128AGK");
  EXPECT_EQ(readFile(diskA + "DTAUS1"), work);
  struct stat st;
  ASSERT_EQ(stat((company + "/work").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_THAT(r.out, HasSubstr("file-written path=" + diskA + "DTAUS1")) << r.out;

  std::string list = pdfText(r.out, 0);
  EXPECT_THAT(list, HasSubstr("Seite: 1")) << list;
  EXPECT_THAT(list, HasSubstr("BETRAG : 000000123,45")) << list;
  EXPECT_THAT(list, HasSubstr("SUMME BETRÄGE : 00000000133,46")) << list;
  EXPECT_THAT(list, Not(HasSubstr("Seite: 2")));
  EXPECT_THAT(list, HasSubstr("SAMMEL-ÜBERWEISUNGSAUFTRAG")) << list;
  // All three payments are in EUR, so the sum in marks stays at zero while the Euro sum above is
  // filled.
  EXPECT_THAT(list, HasSubstr("SUMME DM DER DATENSÄTZE C 00000000000,00")) << list;
  EXPECT_THAT(list, HasSubstr("07.03.2001")) << list;
}

// Kinds 0, 2, 3 and 4 read Lastschrift1, while kind 1 in the other tests reads Ueberweisung1. All
// four give a file that starts with 0128ALK instead of 0128AGK and has 04 at offset 44 of its
// first payment record.
TEST_F(DisclearRun, DirectDebitsForEveryDebitKind) {
  for (int kind : {0, 2, 3, 4}) {
    SCOPED_TRACE(kind);
    sql("DELETE FROM Lastschrift1");
    // Without this the second pass would find the first one's file and ask 44422, which
    // kChooseAndConfirm does not answer.
    fs::remove(diskA + "DTAUS1");
    add({{.nr = 1}}, "Lastschrift1");
    auto r = run(kind, kChooseAndConfirm);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_THAT(r.out, HasSubstr("result=1")) << r.out;
    EXPECT_EQ(readFile(workFile(r.out, "DTAUS1_A.1")).substr(0, 7), "0128ALK");
    EXPECT_EQ(readFile(workFile(r.out, "DTAUS1_A.1")).substr(128 + 44, 2), "04");
    EXPECT_EQ(rows("DruckKopie = -1", "Lastschrift1"), 1);
    EXPECT_THAT(pdfText(r.out, 0), HasSubstr("SAMMEL-EINZIEHUNGSAUFTRAG"));
  }
}

// Senders differ by bank code, currency or bank account: one file each, in
// the order of the sort.
TEST_F(DisclearRun, EverySenderItsOwnFileInSortOrder) {
  // The files come out as rows 2, 3, 4, 1: bank code first, then currency (DEM before EUR), then
  // account. The rows are inserted in another order so that insertion order cannot pass for the
  // sort.
  add({{.nr = 1, .absBlz = "50010060"},
       {.nr = 2, .absBlz = "37050198", .waehrung = "DEM"},
       {.nr = 3, .absBlz = "37050198"},
       {.nr = 4, .absBlz = "37050198", .absKonto = "7654321"}});
  // All four files go to the same drive folder under the name DTAUS1. So 44421 comes four times,
  // but 44422 only three times, from the second file on.
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44423 text=\"Bitte halten Sie 4 Diskette(n) bereit.\"\n"
               "answer ok number=44421\n"
               "answer ok number=44421\n"
               "answer yes number=44422\n"
               "answer ok number=44421\n"
               "answer yes number=44422\n"
               "answer ok number=44421\n"
               "answer yes number=44422\n"
               "answer yes number=44428\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=4")) << r.out;
  // Accounts are filled with zeros to ten digits. The last byte of the first record tells the
  // currencies apart: blank for the DEM file, 1 for the EUR files.
  struct Expected {
    const char* blz;
    const char* konto;
    char flag;
  } files[] = {{"37050198", "0001234567", ' '}, {"37050198", "0001234567", '1'}, {"37050198", "0007654321", '1'},
               {"50010060", "0001234567", '1'}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    std::string file = readFile(workFile(r.out, "DTAUS1_A." + std::to_string(n)));
    ASSERT_EQ(file.size(), 128u + 256 + 128);
    EXPECT_EQ(file.substr(7, 8), files[n - 1].blz);
    EXPECT_EQ(file.substr(60, 10), files[n - 1].konto);
    EXPECT_EQ(file[127], files[n - 1].flag);
    EXPECT_EQ(file.substr(file.size() - 128, 5), "0128E");
  }
  // a DEM file carries the amount converted into marks
  EXPECT_EQ(readFile(workFile(r.out, "DTAUS1_A.1")).substr(128 + 50, 11), "00000024145");
  EXPECT_EQ(rows("DruckKopie = -1"), 4);
}

// With 360 KB a file takes a further record only while its size plus 896
// stays below 362,496 bytes: 1412 records of 256 bytes, then the next file.
TEST_F(DisclearRun, DisketteCapacity) {
  // Before record 1412 the file has 128 + 1411 * 256 = 361,344 bytes; plus 896 that is 362,240, so
  // the record fits. Before record 1413 it has 361,600, and plus 896 that is exactly 362,496,
  // which is no longer below the limit. One payment more than fits therefore shows the boundary,
  // with a single record in the second file.
  std::vector<Zahlung> many;
  for (int i = 1; i <= 1413; ++i) many.push_back({.nr = i});
  add(many);
  auto r = run(1,
               "expect-window 30001\n"
               "click 5\n"
               "click 1\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer ok number=44421\n"
               "answer yes number=44422\n"
               "answer yes number=44428\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=2")) << r.out;
  EXPECT_EQ(readFile(workFile(r.out, "DTAUS1_A.1")).size(), 128u + 1412 * 256 + 128);
  EXPECT_EQ(readFile(workFile(r.out, "DTAUS1_A.2")).size(), 128u + 256 + 128);
  EXPECT_EQ(rows("DruckKopie = -1"), 1413);
}

// Rows 2 to 9 and 11 each break one rule, which makes the nine in the box. Rows 9 and 10 stand on
// both sides of the largest amount: 999,999,999.99 is 99999999999 cents and just fills eleven
// digits, while 1,000,000,000 needs twelve. Row 11 is within the limit in Euro, but 600,000,000
// times 1.95583 is about 1,173 million marks and exceeds it.
TEST_F(DisclearRun, RowsThatDoNotQualifyAreCountedAndStayOpen) {
  add({{.nr = 1},
       {.nr = 2, .waehrung = "USD"},
       {.nr = 3, .empfBlz = "91234567"},
       {.nr = 4, .betrag = 0},
       {.nr = 5, .betrag = -5},
       {.nr = 6, .empfKonto = "12345678901"},
       {.nr = 7, .empfName = ""},
       {.nr = 8, .absKonto = "123456789012"},
       {.nr = 9, .betrag = 1000000000},
       {.nr = 10, .betrag = 999999999.99},
       // a sender whose every payment is left out gets no file
       {.nr = 11, .waehrung = "DEM", .betrag = 600000000}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44431 text=\"9 Zahlung(en) konnten nicht übernommen werden und bleiben offen.\\n"
               "Bitte prüfen Sie dort Bankleitzahl, Kontonummer, Name, Betrag und Währung.\"\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer yes number=44428\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=1")) << r.out;
  EXPECT_EQ(rows("(Nr = 1 OR Nr = 10) AND DruckKopie = -1"), 2);
  EXPECT_EQ(rows("Nr <> 1 AND Nr <> 10 AND DruckKopie = 0 AND BtxStatus = 3"), 9);
  std::string file = readFile(workFile(r.out, "DTAUS1_A.1"));
  ASSERT_EQ(file.size(), 128u + 2 * 256 + 128);
  // The second payment record starts at 128 + 256, so this is the amount of row 10 with every
  // digit used.
  EXPECT_EQ(file.substr(128 + 256 + 79, 11), "99999999999");
  // The DEM sender would sort before the EUR one, yet it takes no file number: the EUR file is
  // number 1 and there is no number 2.
  EXPECT_EQ(workFile(r.out, "DTAUS1_A.2"), "");
}

// A currency table without a home currency converts nothing: no amount goes
// out unconverted in another currency, every row is left out and stays open.
TEST_F(DisclearRun, WithoutAHomeCurrencyNothingIsWritten) {
  // Even the EUR row is left out, since no currency is marked as home any more. With nothing left
  // to write the run ends at box 44425, before it asks for a diskette.
  sql("UPDATE Laender SET HauswaehrungJN = 0");
  add({{.nr = 1}, {.nr = 2, .waehrung = "DEM"}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44431 text=\"2 Zahlung(en) konnten nicht übernommen werden und bleiben offen.\\n"
               "Bitte prüfen Sie dort Bankleitzahl, Kontonummer, Name, Betrag und Währung.\"\n"
               "answer ok number=44425\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 2);
}

// Rows a run that was never finished left marked are written again when the
// user says they did not go out; those left out now are open again and are
// not marked done with the others.
TEST_F(DisclearRun, RowsLeftMarkedAndLeftOutNowAreOpenAgain) {
  // All four rows start as -2, the mark of a run that wrote but never finished. Only row 1
  // qualifies, so it alone ends at -1; the others must return to 0, not stay at -2, where the next
  // run would ask about them again. Question 44439 comes before the count of rows left out in
  // 44431.
  add({{.nr = 1, .druckKopie = -2},
       {.nr = 2, .empfBlz = "91234567", .druckKopie = -2},
       {.nr = 3, .betrag = 0, .druckKopie = -2},
       {.nr = 4, .waehrung = "USD", .druckKopie = -2}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer no number=44439\n"
               "answer ok number=44431\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer yes number=44428\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=1")) << r.out;
  EXPECT_EQ(rows("Nr = 1 AND DruckKopie = -1"), 1);
  EXPECT_EQ(rows("Nr <> 1 AND DruckKopie = 0"), 3);
}

// A run the user says did not work is never marked done.
TEST_F(DisclearRun, NotConfirmedRowsGoBackToOpen) {
  // After "no" to 44428, both "no" and "cancel" to 44429 give the run up. Row 2 began as -2 and
  // must end at 0 like the fresh row 1, because the user already said at 44439 that it did not go
  // out.
  for (const char* answer : {"no", "cancel"}) {
    SCOPED_TRACE(answer);
    sql("DELETE FROM Ueberweisung1");
    fs::remove(diskA + "DTAUS1");
    add({{.nr = 1}, {.nr = 2, .druckKopie = -2}});
    auto r = run(1, std::string("expect-window 30001\n"
                                "click 1\n"
                                "answer no number=44439\n"
                                "answer ok number=44423\n"
                                "answer ok number=44421\n"
                                "answer no number=44428\n"
                                "answer ") + answer + " number=44429\n");
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
    EXPECT_EQ(rows("DruckKopie = 0"), 2);
  }
}

// "Yes" to 44429 goes back to the diskette boxes. This time 44422 appears, because the first copy
// is still on the drive. The list is printed twice, but result stays 1: it counts the file, not
// its copies.
TEST_F(DisclearRun, RepeatCopiesAndPrintsAgain) {
  add({{.nr = 1}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer no number=44428\n"
               "answer yes number=44429\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer yes number=44422\n"
               "answer yes number=44428\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=1")) << r.out;
  EXPECT_EQ(count(r.out, "print printer=PDF-Datei"), 2) << r.out;
  EXPECT_EQ(rows("DruckKopie = -1"), 1);
}

// Click 2 cancels right after click 1 has started the writing. Box 44423 must not appear, which
// shows that the run stopped before the copying to diskette began.
TEST_F(DisclearRun, CancelWhileWritingSetsTheMarksBack) {
  add({{.nr = 1}, {.nr = 2}, {.nr = 3}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "click 2\n"
               "answer ok number=44427\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  EXPECT_THAT(r.out, Not(HasSubstr("number=44423"))) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 3);
}

TEST_F(DisclearRun, NoOpenRowsAndNoDrive) {
  auto r = run(1, "expect-window 30001\nclick 1\nanswer ok number=44424\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;

  // The row added here makes sure that result 0 comes from the missing drives and not from an
  // empty table, as in the first half. The script is empty because the run ends before its window
  // opens.
  drives("", "");
  add({{.nr = 1}});
  r = run(1, "");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  EXPECT_THAT(r.out, Not(HasSubstr("window-open"))) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 1);
}

// With only drive B the dialog opens with B chosen and A disabled.
TEST_F(DisclearRun, OnlyDriveB) {
  std::string diskB = temp / "stick/";
  fs::create_directories(diskB);
  drives("", diskB);
  add({{.nr = 1}});
  // Click 3 chooses drive A. As it is disabled, the script cannot go on and the host ends with
  // status 5; the row stays open and the next run can start normally.
  auto refused = run(1, "expect-window 30001\nclick 3\n");
  EXPECT_EQ(refused.status, 5) << refused.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 1);
  auto r = run(1, kChooseAndConfirm);
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_TRUE(fs::exists(diskB + "DTAUS1"));
}

// The folder is removed while app.ini still names it, so drive A can be chosen and the failure
// shows only when the file is copied. Box 44433 tells of it, and the questions 44428 and 44429
// still follow; "no" to both opens the row again.
TEST_F(DisclearRun, ADriveThatCannotBeWrittenIsTold) {
  fs::remove_all(diskA);
  add({{.nr = 1}});
  auto r = run(1,
               "expect-window 30001\n"
               "click 1\n"
               "answer ok number=44423\n"
               "answer ok number=44421\n"
               "answer ok number=44433\n"
               "answer no number=44428\n"
               "answer no number=44429\n");
  ASSERT_EQ(r.status, 0) << r.err << r.out;
  EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
  EXPECT_EQ(rows("DruckKopie = 0"), 1);
}

// The database refusing a change (here a trigger of the test database):
// the marks of the run are undone whole, or, when marking done fails, all
// rows stay as they were, and the user is told.
TEST_F(DisclearRun, ARefusedChangeLeavesNoRowHalfMarked) {
  // The first trigger refuses the mark -2 on row 2 only, so a mark already set on row 1 has to be
  // undone too. The second refuses every -1 after the files went out: the rows keep -2, which lets
  // the next run ask about them instead of paying them again.
  struct Case {
    const char* what;
    const char* when;
    const char* steps;
    const char* rowsAfter;
  } cases[] = {
      {"while writing", "NEW.Nr = 2 AND NEW.DruckKopie = -2",
       "expect-window 30001\nclick 1\nanswer ok number=44426\n", "DruckKopie = 0"},
      {"marking done", "NEW.DruckKopie = -1",
       "expect-window 30001\nclick 1\nanswer ok number=44423\nanswer ok number=44421\nanswer yes number=44428\n"
       "answer ok number=44426\n",
       "DruckKopie = -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sql("DELETE FROM Ueberweisung1");
    sql("DROP TRIGGER IF EXISTS Sperre");
    fs::remove(diskA + "DTAUS1");
    add({{.nr = 1}, {.nr = 2}, {.nr = 3}});
    // Created after add and limited to UPDATE, so neither the inserts nor the DELETE of the next
    // pass is refused. In SQLite, ABORT takes back only the refused statement; marks set by
    // earlier statements go only if the run rolls them back.
    sql(std::string("CREATE TRIGGER Sperre BEFORE UPDATE ON Ueberweisung1 WHEN ") + c.when +
        " BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    auto r = run(1, c.steps);
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_THAT(r.out, HasSubstr("result=0")) << r.out;
    EXPECT_EQ(rows(c.rowsAfter), 3);
  }
}
