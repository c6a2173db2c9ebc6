// The rules of the booking file's columns, without window or database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Lohnzeile.h"
#include "PayinTesting.h"

namespace {

using payintest::Zeile;

// Takes a line the way of the import: bytes in CP850, leading blanks turned into zeros, then split
// into fields. The year heute decides the century of the two-digit date.
LohnZeile lesen(const Zeile& z, int heute = 2024) {
  return Lohn_Zerlegen(Lohn_FuehrendeNullen(z.text850()), heute);
}

// The text field holds the three-digit code, a blank and 21 characters of text, 25 in all. The
// code " 12" therefore reads as "012 ", and umlauts arrive as UTF-8.
TEST(Lohnzeile, ColumnsReadAsThePayrollProgramWritesThem) {
  Zeile codeMitBlank;
  codeMitBlank.code = " 12";
  EXPECT_EQ(lesen(codeMitBlank).text.substr(0, 4), "012 ");

  Zeile haben;
  haben.seite = 'H';
  haben.konto1 = 345678;
  haben.konto2 = 300100;
  // On an "H" line the first account is the credit account and the second the debit account. On an
  // "S" line it is the other way round.
  EXPECT_EQ(lesen(haben).sollkonto, 300100);
  EXPECT_EQ(lesen(haben).habenkonto, 345678);
  Zeile soll = haben;
  soll.seite = 'S';
  EXPECT_EQ(lesen(soll).sollkonto, 345678);

  Zeile punkt, komma;
  punkt.betrag = "1234.50";
  komma.betrag = "1234,50";
  EXPECT_DOUBLE_EQ(lesen(punkt).betrag, 1234.50);
  EXPECT_DOUBLE_EQ(lesen(komma).betrag, 1234.50);

  Zeile ohneWaehrung, mitWaehrung;
  mitWaehrung.waehrung = "USD";
  // The currency is the last column and may be missing. A line without it ends after 62 bytes and
  // reads as an empty currency.
  EXPECT_EQ(ohneWaehrung.text850().size(), 62u);
  EXPECT_EQ(lesen(ohneWaehrung).waehrung, "");
  EXPECT_EQ(lesen(mitWaehrung).waehrung, "USD");

  Zeile umlaut;
  umlaut.text = "Lohn Jürgen Böß";
  EXPECT_EQ(lesen(umlaut).text, "001 Lohn Jürgen Böß      ");
}

TEST(Lohnzeile, TwoDigitYearsTakeTheCenturyNearestToday) {
  // Seen from 2026, 76 is 1976, 50 years back, while 75 is 2075, as 49 years ahead are nearer than
  // 51 back. At equal distance the past wins. From 2099, 1 leads into the next century, 2101.
  struct Fall {
    int zweiStellen, heute, jahr;
  } faelle[] = {{98, 2026, 1998}, {26, 2026, 2026}, {0, 2026, 2000}, {24, 2024, 2024},
                {76, 2026, 1976}, {77, 2026, 1977}, {75, 2026, 2075}, {1, 2099, 2101}};
  for (const Fall& f : faelle)
    EXPECT_EQ(Lohn_Jahrhundert(f.zweiStellen, f.heute), f.jahr) << f.zweiStellen << " in " << f.heute;

  Zeile z;
  // 2024 is a leap year, so the 29th of February exists and the 30th does not. An impossible date
  // is still read and only DatumGueltig tells.
  z.datum = "29.02.24";
  EXPECT_TRUE(lesen(z).DatumGueltig());
  z.datum = "30.02.24";
  EXPECT_FALSE(lesen(z).DatumGueltig());
  z.datum = "15.13.24";
  EXPECT_FALSE(lesen(z).DatumGueltig());
}

// The name is cut at its first dot, so FIBU.2024.ASC becomes FIBU.$$$. Dots in the folder's name
// do not count.
TEST(Lohnzeile, TheTemporaryFileIsNamedFromTheFilesOwnName) {
  EXPECT_EQ(Lohn_TempDatei("/d/FIBU.ASC"), "/d/FIBU.$$$");
  EXPECT_EQ(Lohn_TempDatei("/d/FIBU"), "/d/FIBU.$$$");
  EXPECT_EQ(Lohn_TempDatei("/d/Lohn.v2/FIBU.ASC"), "/d/Lohn.v2/FIBU.$$$");
  EXPECT_EQ(Lohn_TempDatei("/d/Lohn.v2/FIBU"), "/d/Lohn.v2/FIBU.$$$");
  EXPECT_EQ(Lohn_TempDatei("/d/FIBU.2024.ASC"), "/d/FIBU.$$$");
}

TEST(Lohnzeile, WritingARowBackChangesOnlyItsColumnsAndKeepsTheFilesOrder) {
  Zeile haben;
  haben.seite = 'H';
  haben.konto1 = 317400;
  haben.konto2 = 341000;
  haben.waehrung = "EUR";
  haben.text = "Lohn Müller";
  const std::string vorher = haben.text850();
  const LohnZeile gelesen = lesen(haben);

  // The grid row carries debit and credit accounts already sorted by side, so it needs the "H" to
  // put each back into its own column of the line.
  LohnGridZeile row{gelesen.text, {2024, 1, 31}, gelesen.sollkonto, gelesen.habenkonto, "H"};
  std::string zeile = vorher;
  ASSERT_TRUE(Lohn_Einsetzen(zeile, row, nullptr));
  EXPECT_EQ(zeile, vorher);  // an unchanged row, umlaut included, gives the line back byte for byte

  row.sollkonto = 342000;  // the debit account of an "H" line is the second account
  ASSERT_TRUE(Lohn_Einsetzen(zeile, row, nullptr));
  // The second account fills columns 45 to 52, right-aligned with blanks, so the six digits follow
  // two blanks.
  for (size_t i = 0; i < vorher.size(); ++i)
    if (i < 45 || i > 52) EXPECT_EQ(zeile[i], vorher[i]) << "column " << i;
  EXPECT_EQ(zeile.substr(45, 8), "  342000");

  // The blank after the code belongs to the grid only. In the file the text follows the code
  // directly at column 3 and is cut to 21 characters, each one byte in CP850, so the line keeps
  // its length.
  row.text = "001 Gehalt Ärger mit sehr langem Text";
  row.datum = {1998, 12, 5};
  ASSERT_TRUE(Lohn_Einsetzen(zeile, row, nullptr));
  EXPECT_EQ(payintest::utf8(zeile.substr(3, 21)), "Gehalt Ärger mit sehr");
  EXPECT_EQ(zeile.substr(28, 8), "05.12.98");
  EXPECT_EQ(zeile.size(), vorher.size());

  // A seven-digit account is refused and handed back through the pointer. The calls above may pass
  // null because their accounts fit.
  long zuLang = 0;
  row.habenkonto = 1234567;
  EXPECT_FALSE(Lohn_Einsetzen(zeile, row, &zuLang));
  EXPECT_EQ(zuLang, 1234567);
}

// Point and comma both count as the decimal sign. Reading stops at a second one, so "12.34.56"
// gives 12.34, and an empty field gives 0.
TEST(Lohnzeile, NumbersReadTheSameInAnyLocale) {
  struct Fall {
    const char* feld;
    double wert;
  } faelle[] = {{"  1234.50", 1234.50}, {"  1234,50", 1234.50}, {"   -12,5", -12.5}, {"     0.07", 0.07},
                {"       17", 17},      {"12.34.56", 12.34},   {"", 0}};
  for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(Lohn_Zahl(f.feld), f.wert) << f.feld;
}

}  // namespace
