// The selection dialogs and the dunning-text editor, driven by scripts.
#include <gtest/gtest.h>

#include <algorithm>

#include "Chartbase.h"
#include "kivtest/kivtest.h"
#include "GridControl.h"
#include "QuelbEd.h"
#include "ScriptedDesktop.h"
#include "Transcript.h"

using kivtest::InProcessCompany;

namespace {

// Each test works on a seeded company and passes its user input as script steps to scripted(),
// which swaps the desktop for the length of one call. Database checks come after that call, when
// the company's own desktop is back in place.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    kiv::spread::registerGridControl();
    registerQuelbEd();
    company.seed({"plain-constants"});
    // These two classes decide the account tests below: 384000 is treated as class 8 and leads to
    // "MwSt.", 340000 as class 4 and leads to "VorSt.", while 312000 matches neither.
    company.sql("UPDATE Konstanten SET KontenklasseRA = 8, KontenklasseWE = 4 WHERE Nr = 0");
  }
  void TearDown() override { Kiv_Kons1Init(); }

  // Runs work with the desktop following the steps; false when the script
  // did not match or was not used up.
  template <class Work>
  bool scripted(const std::string& steps, Work&& work) {
    // The header line is added here, so callers pass only the steps, each ended by a newline.
    kiv::ScriptedDesktop desktop(kiv::Script::parse("kiv-script 1\n" + steps, "test"));
    kiv::setDesktop(&desktop);
    // Cleared for every run, so transcriptHas sees only lines written since the latest scripted
    // call began.
    kiv::Transcript::instance().clear();
    bool matched = true;
    try {
      work();
      // Called inside the try block because leftover steps are reported by an exception, just like
      // a step that does not match.
      desktop.finish();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      matched = false;
    }
    // The scripted desktop is a local object, so the global pointer must be set back before it
    // goes out of scope.
    kiv::setDesktop(&company.desktop);
    return matched;
  }
  // Compares whole lines, not parts of them, and prints the full transcript when there is no
  // match.
  static ::testing::AssertionResult transcriptHas(const std::string& line) {
    const auto& lines = kiv::Transcript::instance().lines();
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return ::testing::AssertionSuccess();
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return ::testing::AssertionFailure() << "not in the transcript:\n" << all;
  }
  InProcessCompany company;
};

struct Preselection {
  int bookingType;
  long account1, account2;
  const char* line;
};

// Without a deciding account, types 1 and 2 preselect "MwSt.", 4 and 5 "VorSt.", 0 and 3 "Keine".
// In {4, 384000, 100123} type 4 alone would give "VorSt.", but the single general-ledger account
// is in class 8, so "MwSt." is expected.
TEST_F(Dialogs, VatKindPreselectedByBookingTypeAndAccountClass) {
  const Preselection cases[] = {
      {0, 0, 0, "0: Keine"},
      {1, 0, 0, "1: MwSt."},
      {2, 100123, 0, "1: MwSt."},
      {4, 0, 0, "2: VorSt."},
      {5, 200100, 100123, "2: VorSt."},
      {3, 0, 0, "0: Keine"},
      // one general-ledger account: its class decides over the booking type
      {4, 384000, 100123, "1: MwSt."},
      {1, 200100, 340000, "2: VorSt."},
      {0, 312000, 0, "0: Keine"},
      // two general-ledger accounts: no account test
      {4, 384000, 340000, "2: VorSt."},
  };
  for (const Preselection& c : cases) {
    // The preselected text is checked first; button 2 then cancels, which is why SelectUA must
    // return null in every case.
    std::string steps = "expect-window 28052 caption=Umsatzsteuer-Arten\nexpect-text 1000 \"" + std::string(c.line) +
                        "\"\nclick 2\n";
    EXPECT_TRUE(scripted(steps, [&] {
      Chartbase constants;
      EXPECT_EQ(constants.SelectUA(c.bookingType, c.account1, c.account2), nullptr);
    })) << c.bookingType << " " << c.account1 << " " << c.account2;
  }
}

TEST_F(Dialogs, EqualAccountClassesPreselectInputVat) {
  // Both classes are now 8, so 384000 fits either one. Booking type 1 alone would give "MwSt.", so
  // "VorSt." shows that the input-tax class wins the tie.
  company.sql("UPDATE Konstanten SET KontenklasseWE = 8 WHERE Nr = 0");
  EXPECT_TRUE(scripted("expect-window 28052\nexpect-text 1000 \"2: VorSt.\"\nclick 2\n", [&] {
    Chartbase constants;
    constants.SelectUA(1, 384000, 0);
  }));
}

TEST_F(Dialogs, ChosenVatKindIsTheKindAtThatLine) {
  EXPECT_TRUE(scripted("expect-window 28052\ndouble-click 1000 index=1\n", [&] {
    Chartbase constants;
    KIV_UA_STRUCT* ua = constants.SelectUA(4, 0, 0);
    ASSERT_NE(ua, nullptr);
    EXPECT_EQ(ua->Nr, 1);
    EXPECT_EQ(ua->Kennz, 'M');
    EXPECT_STREQ(ua->Kurztext, "MwSt.");
  }));
  EXPECT_TRUE(transcriptHas("window-close id=28052 result=1"));
  EXPECT_TRUE(scripted("expect-window 28052\nselect 1000 index=0\nclick 1\n", [&] {
    Chartbase constants;
    KIV_UA_STRUCT* ua = constants.SelectUA(4, 0, 0);
    ASSERT_NE(ua, nullptr);
    EXPECT_EQ(ua->Kennz, '-');
  }));
}

TEST_F(Dialogs, ChosenVatKeyIsTheWholeKeyEvenWithGapsAndDecimals) {
  // Emptying key 2 leaves a hole before key 5, so a position in the list cannot stand for the key
  // number. The rate 10.7 is listed as "10,70" but must come back as the unrounded number.
  company.sql("UPDATE Konstanten SET Steuersatz = 0, MwStKto = 0 WHERE Nr = 2");
  company.sql("UPDATE Konstanten SET Steuersatz = 10.7, MwStKto = 317750, VStKto = 315750, "
               "SkontoaufwandKto = 340750 WHERE Nr = 5");
  EXPECT_TRUE(scripted("expect-window 28053 caption=Umsatzsteuer-Schlüssel\nexpect-text 1000 \"1:\\t16,00\"\n"
                       "select 1000 text=\"5:\\t10,70\"\nclick 1\n",
                       [&] {
                         Chartbase constants;
                         KIV_US_STRUCT* us = constants.SelectUS();
                         ASSERT_NE(us, nullptr);
                         EXPECT_EQ(us->Nr, 5);
                         EXPECT_EQ(us->Steuersatz, 10.7);
                         EXPECT_EQ(us->MwStKto, 317750);
                         EXPECT_EQ(us->SkontoaufwandKto, 340750);
                       }));
  EXPECT_TRUE(scripted("expect-window 28053\nkey escape\n", [&] {
    Chartbase constants;
    EXPECT_EQ(constants.SelectUS(), nullptr);
  }));
}

// Each level owns four rows, shown in controls 1017 to 1020. The argument counts from 0: level 2
// has the caption "Mahntext 3" and rows 9 to 12, so control 1018 edits row 2 * 4 + 2 = 10.
TEST_F(Dialogs, DunningTextsOfOneLevel) {
  for (int nr = 1; nr <= 12; ++nr)
    company.sql("UPDATE Konstanten SET Mahntext = 'Text " + std::to_string(nr) + "' WHERE Nr = " + std::to_string(nr));
  // Two characters more than are kept: the row is expected to hold the first 78.
  std::string longText(80, 'y');
  std::string steps = "expect-window 28051 caption=\"Mahntext 3\"\nexpect-text 1017 \"Text 9\"\n"
                      "expect-text 1020 \"Text 12\"\nset 1018 \"Letzte Mahnung\"\nset 1020 " + longText + "\nclick 1\n";
  EXPECT_TRUE(scripted(steps, [&] {
    Chartbase constants;
    EXPECT_EQ(constants.EditMahntext(2), 1);
  }));
  EXPECT_EQ(company.value("SELECT Mahntext FROM Konstanten WHERE Nr = 9"), "Text 9");
  EXPECT_EQ(company.value("SELECT Mahntext FROM Konstanten WHERE Nr = 10"), "Letzte Mahnung");
  EXPECT_EQ(company.value("SELECT Mahntext FROM Konstanten WHERE Nr = 12"), std::string(78, 'y'));
  EXPECT_EQ(company.value("SELECT Mahntext FROM Konstanten WHERE Nr = 8"), "Text 8");

  // Button 2 discards the edit: the result is 0 and row 1 keeps its text.
  EXPECT_TRUE(scripted("expect-window 28051 caption=\"Mahntext 1\"\nset 1017 Neu\nclick 2\n", [&] {
    Chartbase constants;
    EXPECT_EQ(constants.EditMahntext(0), 0);
  }));
  EXPECT_EQ(company.value("SELECT Mahntext FROM Konstanten WHERE Nr = 1"), "Text 1");
}

TEST_F(Dialogs, DunningTextsAreWrittenAllOrNone) {
  // Level 1 covers rows 5 to 8. With row 8 gone the set cannot be written completely, so the edit
  // to row 5 must not remain either; the step "answer ok" closes the box that reports it.
  company.sql("DELETE FROM Konstanten WHERE Nr = 8");
  EXPECT_TRUE(scripted("expect-window 28051 caption=\"Mahntext 2\"\nset 1017 Neu\nclick 1\n"
                       "answer ok\n",
                       [&] {
                         Chartbase constants;
                         EXPECT_EQ(constants.EditMahntext(1), 0);
                       }));
  EXPECT_EQ(company.value("SELECT COALESCE(Mahntext, '') FROM Konstanten WHERE Nr = 5"), "");
}

TEST_F(Dialogs, DunningTextsThatCannotBeCommittedAreReported) {
  company.reconnect(100);
  EXPECT_TRUE(scripted("expect-window 28051\nset 1017 Neu\nclick 1\nanswer ok\n", [&] {
    Chartbase constants;
    // Declared inside the lambda so that it blocks the commit during the edit and is gone before
    // the query below checks row 1.
    kivtest::ReadLock reader(company);
    EXPECT_EQ(constants.EditMahntext(0), 0);
  }));
  EXPECT_EQ(company.value("SELECT COALESCE(Mahntext, '') FROM Konstanten WHERE Nr = 1"), "");
}

class StandardBookings : public Dialogs {
 protected:
  void SetUp() override {
    // The base set-up comes first because it seeds the company that the insert below writes to.
    Dialogs::SetUp();
    company.sql("INSERT INTO Buchungstexte (Nr, Buchungstext, Sollkonto, Habenkonto, GeldKtoJN) VALUES "
                 "(1, 'Miete Büro', 342100, 312000, 1), (2, 'Porto', 349100, 310000, 0), "
                 "(3, 'Privatentnahme', 318000, 312000, 1)");
  }
};

TEST_F(StandardBookings, DoubleClickTakesTheRow) {
  CHARTBASE_STDBUCH booking;
  // Grid rows count from 1, so row 2 is "Porto". Its GeldKtoJN of 0 arrives as GeldKto 0, while
  // the 1 in the first row is shown as [x].
  EXPECT_TRUE(scripted("expect-window 28054 caption=Standardbuchungen\ngrid-show 1001\n"
                       "cell-double-click 1001 row=2 col=1\n",
                       [&] {
                         Chartbase constants;
                         EXPECT_TRUE(constants.GetStdBuchung(booking));
                       }));
  EXPECT_EQ(booking.Buchungstext.str(), "Porto");
  EXPECT_EQ(booking.Sollkonto, 349100);
  EXPECT_EQ(booking.Habenkonto, 310000);
  EXPECT_EQ(booking.GeldKto, 0);
  EXPECT_TRUE(transcriptHas("grid-row id=1001 row=1 1=\"Miete Büro\" 2=342100 3=312000 4=[x]"));

  // Here a single click only picks the row and button 1 confirms it. The same booking object is
  // reused, so its old values must be overwritten.
  EXPECT_TRUE(scripted("expect-window 28054\ncell-click 1001 row=3 col=2\nclick 1\n", [&] {
    Chartbase constants;
    EXPECT_TRUE(constants.GetStdBuchung(booking));
  }));
  EXPECT_EQ(booking.Buchungstext.str(), "Privatentnahme");
  EXPECT_EQ(booking.GeldKto, 1);
}

TEST_F(StandardBookings, EmptyTableShowsAnEmptyGrid) {
  company.sql("DELETE FROM Buchungstexte");
  CHARTBASE_STDBUCH booking;
  booking.Buchungstext = "vorher";
  // Button 1 must leave the dialog open when there is no row to take; otherwise the following
  // click on button 2 would find no window. The caller's record stays untouched.
  EXPECT_TRUE(scripted("expect-window 28054\ngrid-show 1001\nclick 1\nclick 2\n", [&] {
    Chartbase constants;
    EXPECT_FALSE(constants.GetStdBuchung(booking));
  }));
  EXPECT_TRUE(transcriptHas("grid id=1001 rows=0 cols=4 top=1 active=1,1"));
  EXPECT_EQ(booking.Buchungstext.str(), "vorher");
}

TEST_F(StandardBookings, MissingTableEndsTheDialogAtOnce) {
  company.sql("ALTER TABLE Buchungstexte RENAME TO Weg");
  CHARTBASE_STDBUCH booking;
  // The script has no window step, only the answer to one box, so a dialog that stayed open would
  // not fit it.
  EXPECT_TRUE(scripted("answer ok\n", [&] {
    Chartbase constants;
    EXPECT_FALSE(constants.GetStdBuchung(booking));
  }));
  company.sql("ALTER TABLE Weg RENAME TO Buchungstexte");
}

}  // namespace
