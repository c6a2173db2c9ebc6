// The where clauses of the form print, run against the invoice tables of a
// company: what each one finds is what the print and the dialog go by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "PfrmFilter.h"
#include "kivtest/Company.h"
#include "kivtest/FakeHost.h"

namespace {

using ::testing::ElementsAreArray;

class PfrmFilterBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each row serves a case: 5 is already printed, 7 exists in two years and its 2000 document
    // has one excluded line of two, 8 has nothing but an excluded line, and 6 belongs to another
    // relation.
    firma.sql(
        "INSERT INTO Rechnung1 (Nr, Jahr, Relation, Gedruckt) VALUES (5, 2000, 'RA', 1), (7, 1999, 'RA', 0), "
        "(7, 2000, 'RA', NULL), (8, 2000, 'RA', 0), (9, 2000, 'RA', 0), (6, 2000, 'GU', 0);"
        "INSERT INTO Rechnung2 (Nr, Jahr, Position, Druck) VALUES (5, 2000, 1, 1), (7, 1999, 1, 1), (7, 2000, 1, 1), "
        "(7, 2000, 2, 0), (8, 2000, 1, 0), (9, 2000, 1, 1), (6, 2000, 1, 1);");
    std::strcpy(entry.numberColumn, "Nr");
    std::strcpy(entry.yearColumn, "Jahr");
    std::strcpy(entry.relationColumn, "Relation");
    std::strcpy(entry.relation, "RA");
    std::strcpy(entry.printedColumn, "Gedruckt");
    std::strcpy(entry.secondColumn, "Druck");
    entry.tables.numTables = 2;
    std::strcpy(entry.tables.tableName[0], "Rechnung1");
    std::strcpy(entry.tables.tableName[1], "Rechnung2");
  }

  // The documents (number/year) the clause finds, over heads and lines.
  std::vector<std::string> found(const std::string& where) {
    // The join gives a row for each line of a document, so DISTINCT keeps 7/2000 from appearing
    // twice. Sorting by year before number puts 7/1999 ahead of 5/2000, and the expected lists
    // follow that order.
    return firma.rows(
        "SELECT DISTINCT Rechnung1.Nr || '/' || Rechnung1.Jahr FROM Rechnung1 INNER JOIN Rechnung2 ON "
        "Rechnung1.Nr = Rechnung2.Nr AND Rechnung1.Jahr = Rechnung2.Jahr WHERE " +
        where + " ORDER BY Rechnung1.Jahr, Rechnung1.Nr");
  }

  // Has to be declared before host, which is constructed from it.
  kivtest::Company firma;
  kivtest::FakeHost host{firma};
  JoinInfo entry;
};

TEST_F(PfrmFilterBuild, FindsWhatEachUseAsksFor) {
  struct Case {
    const char* what;
    // With greater set, this is the lower limit and is itself left out: 5 finds 7, 8 and 9, and 0
    // finds every number here.
    long number;
    bool greater;
    // 0 stands for every year and -1 for the year of the entry, which is set to 1999 below. With
    // yearGreater only later years count, so 1999 finds documents of 2000.
    long year;
    bool yearGreater;
    // When this is false, one line with Druck set is enough to keep a document: 7/2000 stays with
    // one of its two lines, and 8/2000 drops out.
    bool withoutLineFilter;
    bool originals;
    std::vector<std::string> documents;
  } cases[] = {
      {"one document of a year", 7, false, 2000, false, false, false, {"7/2000"}},
      {"one number in every year", 7, false, 0, false, true, false, {"7/1999", "7/2000"}},
      {"the next higher numbers of a year", 5, true, 2000, false, true, false, {"7/2000", "8/2000", "9/2000"}},
      {"the same number in a later year", 7, true, 1999, true, true, false, {"7/2000"}},
      {"any number of a later year", 0, true, 1999, true, true, false, {"5/2000", "7/2000", "8/2000", "9/2000"}},
      {"the entry's year", 0, true, -1, false, true, false, {"7/1999"}},
      {"the line filter leaves out a document of excluded lines", 8, false, 2000, false, false, false, {}},
      {"without the line filter the range search finds it", 8, false, 2000, false, true, false, {"8/2000"}},
      {"originals: flag 0 or no value", 0, true, 2000, false, true, true, {"7/2000", "8/2000", "9/2000"}},
      {"originals and the line filter", 0, true, 0, false, false, true, {"7/1999", "7/2000", "9/2000"}},
  };
  entry.year = 1999;
  for (const Case& c : cases) {
    entry.originals = c.originals;
    std::string where;
    PfrmFilter(entry).Build(where, c.number, c.greater, c.year, c.yearGreater, c.withoutLineFilter);
    EXPECT_THAT(found(where), ElementsAreArray(c.documents)) << c.what << ": " << where;
  }
}

TEST_F(PfrmFilterBuild, TheRelationValueIsALiteralWhateverItHolds) {
  std::string where;
  PfrmFilter(entry).Build(where, 0, true, 0, false, true);
  EXPECT_EQ(where, "Rechnung1.Nr > 0 AND Rechnung1.Relation = 'RA'");
  std::strcpy(entry.relation, "GU");
  PfrmFilter(entry).Build(where, 0, true, 0, false, true);
  EXPECT_THAT(found(where), ElementsAreArray({"6/2000"}));
  // A quote in the join file's value cannot end the literal.
  std::strcpy(entry.relation, "x' OR '1");
  // Pasted in unescaped, the value would read Relation = 'x' OR '1', and the relation would no
  // longer limit the result. As one literal it matches no document.
  PfrmFilter(entry).Build(where, 0, true, 0, false, true);
  EXPECT_THAT(found(where), ElementsAreArray(std::vector<std::string>{}));
  // Without a relation column, or a year column, their conditions are left out.
  entry.relationColumn[0] = entry.yearColumn[0] = '\0';
  // The string still holds the previous clause. The exact comparison below shows that Build
  // replaces it, and that the year 2000 has no effect without a year column.
  PfrmFilter(entry).Build(where, 8, false, 2000, false, true);
  EXPECT_EQ(where, "Rechnung1.Nr = 8");
}

}  // namespace
