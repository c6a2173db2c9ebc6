// The definitions files of the import and export: what a section says, and
// every way a file can be wrong, named by file and line.
#include <string>

#include "Definitions.h"
#include "kivtest/kivtest.h"

using ::testing::HasSubstr;

namespace {

using kiv::dbexchange::DefinitionError;
using kiv::dbexchange::ImportMode;
using kiv::dbexchange::readDefinitions;

}  // namespace

TEST(Definitions, SectionsWithTheirTableModeCodePageAndColumnsInOrder) {
  kivtest::TempDir temp;
  // Deliberately uneven input: a byte order mark, both comment signs, blanks around names and
  // values, one CRLF line end and a section name in small letters. None of it may show up in the
  // values read.
  std::string file = temp.write("DBImport.ini",
                                "\xEF\xBB\xBF; comment\n# another\n\n[KUNDEN]\n Tabelle = Kunden \nModus = Ersetzen\n"
                                "Codepage = 850\nSpalte = KUNDNR , Nr\nSpalte = NAME1, Name1\r\n[artikel]\nTabelle=Artikel\n"
                                "Spalte=NR,Nr\n");
  auto d = readDefinitions(file, true);
  ASSERT_EQ(d.tables.size(), 2u);
  // Lookup ignores case in both directions: [KUNDEN] is found as "kunden" here, and [artikel] as
  // "ARTIKEL" below.
  const auto* kunden = d.find("kunden");
  ASSERT_NE(kunden, nullptr);
  EXPECT_EQ(kunden->companyTable, "Kunden");
  EXPECT_EQ(kunden->mode, ImportMode::replace);
  EXPECT_EQ(kunden->codePage, "850");
  ASSERT_EQ(kunden->columns.size(), 2u);
  // The name left of the comma is the foreign column, the one right of it the company's.
  EXPECT_EQ(kunden->columns[0].foreign, "KUNDNR");
  EXPECT_EQ(kunden->columns[0].company, "Nr");
  EXPECT_EQ(kunden->columns[1].foreign, "NAME1");
  // The section has no Modus line, so it falls back to adding.
  EXPECT_EQ(d.find("ARTIKEL")->mode, ImportMode::add);
  EXPECT_EQ(d.find("LIEFER"), nullptr);
}

TEST(Definitions, AFileThatIsWrongIsNamedWithItsLine) {
  struct Case {
    const char* text;
    bool import;
    const char* message;
  } cases[] = {
      {"Tabelle = Kunden\n", true, "Zeile 1: vor dem ersten Abschnitt"},
      {"[KUNDEN\nTabelle = Kunden\n", true, "Zeile 1: der Abschnitt \"[KUNDEN\" endet nicht"},
      {"[ ]\n", true, "Zeile 1: der Abschnitt nennt keine Tabelle"},
      {"[K]\nTabelle = Kunden\nSpalte = A, B\n[k]\n", true, "Zeile 4: die Tabelle k ist schon beschrieben"},
      {"[K]\nTabelle Kunden\n", true, "Zeile 2: \"Tabelle Kunden\" ist keine Angabe"},
      {"[K]\nTabelle =\n", true, "Zeile 2: der Schlüssel Tabelle hat keinen Wert"},
      {"[K]\nTabelle = Kunden\nTabelle = Artikel\n", true, "Zeile 3: die Firmentabelle ist schon genannt"},
      {"[K]\nTabelle = Kunden\nModus = mischen\n", true, "Zeile 3: der Modus \"mischen\""},
      {"[K]\nTabelle = Kunden\nModus = ersetzen\n", false, "Zeile 3: den Schlüssel \"Modus\" gibt es nicht"},
      {"[K]\nTabelle = Kunden\nSpalte = NR\n", true, "Zeile 3: die Spalte \"NR\" ist nicht in der Form"},
      {"[K]\nTabelle = Kunden\nSpalte = NR, \n", true, "Zeile 3: die Spalte \"NR,\" nennt nicht beide"},
      {"[K]\nTabelle = Kunden\nSpalte = NR, Nr\nSpalte = nr, Name1\n", true, "Zeile 4: die Fremdspalte nr ist schon"},
      {"[K]\nTabelle = Kunden\nSpalte = NR, Nr\nSpalte = NAME, nr\n", true, "Zeile 4: die Firmenspalte nr ist schon"},
      {"[K]\nSpalte = NR, Nr\n[L]\nTabelle = Artikel\nSpalte = NR, Nr\n", true,
       "Zeile 1: die Tabelle K nennt keine Firmentabelle"},
      {"[K]\nTabelle = Kunden\n", true, "Zeile 1: die Tabelle K ordnet keine Spalte zu"},
      {"; nothing\n", true, "beschreibt keine Tabelle"},
  };
  kivtest::TempDir temp;
  // Every case overwrites the same file, and the trace prints its text when a check fails.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string file = temp.write("DBImport.ini", c.text);
    try {
      readDefinitions(file, c.import);
      ADD_FAILURE() << "accepted";
    } catch (const DefinitionError& e) {
      // The full path has to be in the message as well as the line.
      EXPECT_THAT(e.what(), HasSubstr(file));
      EXPECT_THAT(e.what(), HasSubstr(c.message));
    }
  }
  // A file that cannot be read has no line to name, so it stands apart from the table and only its
  // name is checked.
  try {
    readDefinitions(temp / "fehlt.ini", true);
    ADD_FAILURE() << "accepted";
  } catch (const DefinitionError& e) {
    EXPECT_THAT(e.what(), HasSubstr("fehlt.ini fehlt oder kann nicht gelesen werden"));
  }
}
