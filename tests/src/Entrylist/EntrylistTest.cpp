// The list of unposted bookings driven through kivhost: the window lists
// Primanota in booking order, and deleting a booking removes its rows,
// rebuilds the list and makes an invoice of the daily closing bookable again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Bookings 3 (two rows), 7 (two rows) and 9 (one row), written out of order.
const char* const kBuchungen =
    "INSERT INTO Primanota (Nr, Buchungsnr, Position, Buchungsperiode, BK, Buchungstext, Belegdatum, Sollkonto, "
    "Sollbetrag, Habenkonto, Habenbetrag, UStArt) VALUES "
    "(1, 7, 1, 3, '  ', 'Miete Teil 2', '2024-03-02', 342000, 50, 312000, 50, '-'),"
    "(2, 3, 0, 3, '  ', 'Porto', '2024-03-01', 348000, 10, 310000, 10, '-'),"
    "(3, 7, 0, 3, '  ', 'Miete', '2024-03-02', 342000, 800, 312000, 800, '-'),"
    "(4, 3, 1, 3, '  ', 'Porto 2', '2024-03-01', 348000, 5, 310000, 5, '-'),"
    "(5, 9, 0, 3, '  ', 'Strom', '2024-03-05', 343000, 99, 312000, 99, '-');";

// The row is the 1-based place in the grid, counted in booking order, and not Primanota.Nr or the
// booking number. With the fixture's five entries row 3 is booking 7, position 0, and row 5 is
// booking 9. The cell click has to come before the tool, because the selected row decides which
// booking the question names; the answer then goes to that question.
kivtest::Fragment deleteRow(int row, const char* answer) {
  return {"delete the booking of row " + std::to_string(row),
          {"expect-window 101", "cell-click 1001 row=" + std::to_string(row) + " col=1", "tool 29998 102",
           std::string("answer ") + answer}};
}
// Puts the state of the grid into the transcript. It belongs after the deletion and before
// closeWindow, or there are no grid lines of the rebuilt list to compare.
const kivtest::Fragment showList{"show the list", {"grid-show 1001"}};
const kivtest::Fragment closeWindow{"close the list", {"tool 29998 101"}};

// Reads the table and not the window, so a deletion is checked apart from what the grid shows. A
// row comes back as its columns joined by a space, such as "7 1".
std::vector<std::string> bookingNumbers(kivtest::Company& firma) {
  return firma.rows("SELECT Buchungsnr, Position FROM Primanota ORDER BY Buchungsnr, Position");
}

class Entrylist : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a deletion in one test does not shift the
  // row numbers the next one relies on.
  void SetUp() override { firma.sql(kBuchungen); }
  kivtest::Company firma;
};

TEST_F(Entrylist, DeletingABookingRemovesItsRowsAndKeepsTheRememberedRow) {
  // Row 3 is just one of booking 7's two rows; the question names the booking, and position 1 has
  // to go along with position 0.
  auto lauf = kivtest::ModuleRun(firma, 10057).script({deleteRow(3, "yes"), showList, closeWindow}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("text=\"Soll die Buchung Nr 7 gelöscht werden?\" buttons=yn answer=yes")));
  EXPECT_THAT(bookingNumbers(firma), ElementsAre("3 0", "3 1", "9 0"));
  // Row 3 was booking 7's first row; the list now has three rows and row 3 holds booking 9.
  EXPECT_THAT(lauf.lines, Contains("grid id=1001 rows=3 cols=14 top=1 active=3,1")) << lauf;
  // Cells 1 to 3 match the number 9, position 0 and period 3 of the entry 'Strom', so the row was
  // refilled and not merely kept active.
  EXPECT_THAT(lauf.lines, Contains(HasSubstr("grid-row id=1001 row=3 1=9 2=0 3=3"))) << lauf;
}

TEST_F(Entrylist, DeletingTheLastRowLeavesTheActiveCellOnTheNewLastRow) {
  // Row 5 is the single row of booking 9. After the deletion the remembered row 5 lies beyond the
  // four that remain, so the active cell has to move up to row 4.
  auto lauf = kivtest::ModuleRun(firma, 10057).script({deleteRow(5, "yes"), showList, closeWindow}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(bookingNumbers(firma), ElementsAre("3 0", "3 1", "7 0", "7 1"));
  EXPECT_THAT(lauf.lines, Contains("grid id=1001 rows=4 cols=14 top=1 active=4,1")) << lauf;
}

TEST_F(Entrylist, AnsweringNoOrTheDeleteKeyOnAnEmptyListDeletesNothing) {
  auto nein = kivtest::ModuleRun(firma, 10057).script({deleteRow(1, "no"), showList, closeWindow}).run();
  ASSERT_EQ(nein.status, 0) << nein;
  EXPECT_EQ(bookingNumbers(firma).size(), 5u);
  EXPECT_THAT(nein.lines, Contains("grid id=1001 rows=5 cols=14 top=1 active=1,1")) << nein;

  // A second company that does not get kBuchungen, so its list has no row to stand on.
  kivtest::Company leer;
  // The key still brings up the question, with booking number 0. The "yes" answers it and the "ok"
  // closes the message that the booking cannot be deleted; both answers are needed before the
  // window can be closed.
  auto taste = kivtest::ModuleRun(leer, 10057)
                   .script({{"press delete", {"expect-window 101", "grid-key 1001 delete", "answer yes", "answer ok"}}, closeWindow})
                   .run();
  ASSERT_EQ(taste.status, 0) << taste;
  EXPECT_THAT(taste.lines, Contains(HasSubstr("text=\"Soll die Buchung Nr 0 gelöscht werden?\"")));
  EXPECT_THAT(taste.lines, Contains(HasSubstr("Die Buchung Nr 0 kann nicht gelöscht werden"))) << taste;
}

TEST_F(Entrylist, ABookingOfTheDailyClosingMakesItsInvoiceBookableAgain) {
  // Two invoices share the number 4711 and differ in the year, so the number alone cannot pick the
  // right one; the receipt date of 2024 has to count as well. Booking 11 sorts behind booking 9,
  // which puts its first entry on grid row 6.
  firma.sql(
      "INSERT INTO Rechnung1 (Nr, Jahr, Datum, Relation, Gebucht, SchonGebucht, GesamtBruttobetrag) VALUES "
      "(4711, 2024, '2024-03-04', 'RA', 1, 200, 200), (4711, 2023, '2023-03-04', 'RA', 1, 50, 50);"
      "INSERT INTO Primanota (Nr, Buchungsnr, Position, BK, Belegnr, Belegdatum, Sollkonto, Sollbetrag, Habenkonto, "
      "Habenbetrag) VALUES (10, 11, 0, 'RA', 4711, '2024-03-04', 10001, 119, 380000, 100),"
      "(11, 11, 1, 'RA', 4711, '2024-03-04', 10001, 0, 376000, 19);");
  auto lauf = kivtest::ModuleRun(firma, 10057).script({deleteRow(6, "yes"), closeWindow}).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota WHERE Buchungsnr = 11"), "0");
  // The booking carried 119 of the 200 booked so far; the invoice of the other year is not touched.
  EXPECT_THAT(firma.rows("SELECT Jahr, Gebucht, SchonGebucht FROM Rechnung1 ORDER BY Jahr"),
              ElementsAre("2023 1 50", "2024 0 81"));
}

}  // namespace
