// What a booking row holds is never changed or lost by the posting run: a
// document date the run cannot read goes to the journal as it is stored, and
// a row whose amount or account is no number stops the run before anything
// is written, naming the booking.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PostrunTesting.h"

namespace {

using postruntest::Firma;
using postruntest::insertRows;
using postruntest::periodeBuchen;
using ::testing::Contains;
using ::testing::HasSubstr;

// Booking 1 has a day that does not exist, booking 2 a date in German notation; booking 3 keeps
// the readable 2024-03-10 of insertRows for comparison.
TEST(StoredValues, UnreadableDatesGoToTheJournalAsStored) {
  Firma firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 10.00, 384000, 10.00},
                        {2, 1, 3, "RA", 100002, 20.00, 384000, 20.00},
                        {3, 1, 3, "RA", 100002, 30.00, 384000, 30.00}}) +
            "UPDATE Primanota SET Belegdatum = '2026-02-31' WHERE Buchungsnr = 1;"
            "UPDATE Primanota SET Belegdatum = '05.11.2026' WHERE Buchungsnr = 2;");
  const auto lauf = firma.run(periodeBuchen(3));
  ASSERT_EQ(lauf.status, 0) << lauf;
  // Without coalesce a NULL date would turn the whole concatenated text into NULL and hide which
  // booking lost its date.
  EXPECT_EQ(firma.rows("SELECT Buchungsnr || ' ' || coalesce(Belegdatum, 'NULL') FROM Journal WHERE Buchungsnr > 0 "
                       "ORDER BY Buchungsnr"),
            (std::vector<std::string>{"1 2026-02-31", "2 05.11.2026", "3 2024-03-10"}));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
}

// The name becomes part of the test name, so it may hold only letters and digits. The text in says
// is put between quotes in a script step, which is why its own quotes and line breaks are escaped
// once more.
struct UnreadableCase {
  const char* name;
  const char* change;
  const char* says;
};

class UnreadableNumbers : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableNumbers, StopTheRunBeforeAnythingIsWritten) {
  Firma firma;
  // Booking 1 is valid and is inserted before the damaged booking 7, so a run that wrote booking
  // by booking could leave booking 1 posted; the comparison below would show it.
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 10.00, 384000, 10.00},
                        {7, 1, 3, "RA", 100002, 20.00, 384000, 20.00},
                        {7, 2, 3, "RA", 100002, 0.00, 377600, 3.80}}) +
            GetParam().change);
  // The bytes of the whole database file are kept, so a change in any table counts, not only one
  // in Primanota or Journal.
  const std::string vorher = kivtest::readFile(firma.database());
  // The run stops while its progress dialog opens.
  const auto lauf = firma.run(
      {postruntest::periodeStarten(3),
       {"the box naming the booking", {std::string("answer ok set=POSTRUN number=27 text=\"") + GetParam().says + "\""}},
       postruntest::fortschrittOffen, {"the status line", {"show 9"}}, postruntest::beideSchliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("control id=9 text=\"Die Verarbeitung ist fehlgeschlagen. Es wurde nichts gebucht.\""));
  // Comparing inside EXPECT_TRUE keeps the contents of two database files out of the failure
  // message.
  EXPECT_TRUE(kivtest::readFile(firma.database()) == vorher) << "the database changed";
}

// Each case damages one column of booking 7 after the rows are in. The account 384OOO ends in
// three letters O, not zeros, so it looks like a number but is none.
const UnreadableCase kUnreadable[] = {
    {"BetragIstText", "UPDATE Primanota SET Sollbetrag = 'zwölf' WHERE Buchungsnr = 7 AND Position = 1;",
     "In der Buchung Nr. 7, Position 1, ist Sollbetrag keine Zahl: \\\"zwölf\\\".\\nBitte berichtigen Sie die Buchung; "
     "es wurde nichts gebucht."},
    {"HabenbetragMitKomma", "UPDATE Primanota SET Habenbetrag = '3,80' WHERE Buchungsnr = 7 AND Position = 2;",
     "In der Buchung Nr. 7, Position 2, ist Habenbetrag keine Zahl: \\\"3,80\\\".\\nBitte berichtigen Sie die Buchung; "
     "es wurde nichts gebucht."},
    {"KontoIstText", "UPDATE Primanota SET Habenkonto = '384OOO' WHERE Buchungsnr = 7 AND Position = 1;",
     "In der Buchung Nr. 7, Position 1, ist Habenkonto keine Zahl: \\\"384OOO\\\".\\nBitte berichtigen Sie die "
     "Buchung; es wurde nichts gebucht."},
};

INSTANTIATE_TEST_SUITE_P(Buchungslauf, UnreadableNumbers, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
