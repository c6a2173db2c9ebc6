// kivhost modules: the table as the deliverables' files give it, and clear
// messages for files that are not a table.
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"

using ::testing::HasSubstr;
using ::testing::Not;

using kivtest::runKivhost;
using kivtest::TempDir;

// The entries stand out of order and across two files, so the expected list proves a merge by id:
// 70002 from Zweite.tsv lands between 70001 and 70003, which both come from Erste.tsv.
TEST(Modules, ListsEveryTableFileInIdOrder) {
  TempDir extra;
  // The comment line, the empty line and the carriage return must leave no trace: the row expected
  // below ends in "Zweites Modul".
  kivtest::writeFile(extra / "Zweite.tsv", "# comment\n\n70002\tZweite\tQuelb_Kiv6_Invoke\tZweites Modul\r\n");
  // Saved by an editor that puts a byte-order mark first; the values an entry takes as the fifth field.
  kivtest::writeFile(extra / "Erste.tsv",
                     "\xEF\xBB\xBF" "70003\tErste\tInit\tDrittes\t0\n70001\tErste\tQuelb_Kiv6_Invoke\tErstes Modul\t1\n");
  // The name does not end in .tsv, so 70004 must be missing from the list.
  kivtest::writeFile(extra / "liesmich.txt", "70004\tKeine\tInit\tkein Tabelleneintrag\n");
  auto modules = runKivhost({"modules"}, {{"KIV_EXTRA_MODULES", extra.path()}});
  ASSERT_EQ(modules.status, 0) << modules.err;
  // A fifth field of 1 is listed like an absent one, while 0 is printed: 70001 loses its 1 and
  // 70003 keeps its 0.
  std::vector<std::string> expected{
      "70001\tErste\tQuelb_Kiv6_Invoke\tErstes Modul",
      "70002\tZweite\tQuelb_Kiv6_Invoke\tZweites Modul",
      "70003\tErste\tInit\tDrittes\t0",
  };
  std::vector<std::string> ours;
  // The list can hold other modules as well, so the comparison is narrowed to the ids written
  // above.
  for (const std::string& line : modules.lines())
    if (line.starts_with("7000")) ours.push_back(line);
  EXPECT_EQ(ours, expected);
}

TEST(Modules, ATestModuleTakesThePlaceOfTheProgramsModuleOfItsId) {
  TempDir extra;
  kivtest::writeFile(extra / "Ersatz.tsv", "10058\tErsatz\tQuelb_Kiv6_Invoke\tBuchungslauf zum Test\n");
  auto modules = runKivhost({"modules"}, {{"KIV_EXTRA_MODULES", extra.path()}});
  ASSERT_EQ(modules.status, 0) << modules.err;
  EXPECT_THAT(modules.out, HasSubstr("10058\tErsatz\tQuelb_Kiv6_Invoke\tBuchungslauf zum Test\n")) << modules.out;
  // Needed beside the check before it, which would also pass if both entries of 10058 were listed.
  EXPECT_THAT(modules.out, Not(HasSubstr("10058\tPostrun"))) << modules.out;
}

TEST(Modules, MalformedTableNamesFileAndLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"70001\tErste\tInit\n", "Fehler.tsv:1: erwartet vier"},
      {"# ok\n70001\tErste\tInit\tName\t0\tstart\textra\n", "Fehler.tsv:2: erwartet vier bis sechs"},
      {"70001\tErste\tInit\tName\t0\textra\n", "\"extra\" im sechsten Feld"},
      {"70001\tErste\tInit\tName\t3\n", "\"3\" ist keine Zahl der Werte"},
      {"70001\tErste\tInit\tName\t\n", "\"\" ist keine Zahl der Werte"},
      {"siebzig\tErste\tInit\tName\n", "\"siebzig\" ist keine Modulnummer"},
      {"0\tErste\tInit\tName\n", "\"0\" ist keine Modulnummer"},
      {"70001\t../../tmp/x\tInit\tName\n", "ist kein Bibliotheksname"},
      {"70001\tErste\tInit()\tName\n", "ist kein Einsprungname"},
      {"70001\tErste\tInit\t\n", "der Name des Moduls fehlt"},
      {"70001\tErste\tInit\tEins\n70001\tZweite\tInit\tZwei\n", "Fehler.tsv:2: Modulnummer 70001 steht schon in"},
  };
  // A fresh folder per case keeps one bad file from causing the message expected of the next.
  for (const Case& c : cases) {
    TempDir extra;
    kivtest::writeFile(extra / "Fehler.tsv", c.text);
    auto modules = runKivhost({"modules"}, {{"KIV_EXTRA_MODULES", extra.path()}});
    EXPECT_EQ(modules.status, 1) << c.message;
    EXPECT_THAT(modules.err, HasSubstr(c.message)) << c.message << ": " << modules.err;
  }
}

TEST(Modules, IdsOfTheTestModulesAreKnownToRun) {
  auto modules = runKivhost({"modules"});
  ASSERT_EQ(modules.status, 0) << modules.err;
  EXPECT_THAT(modules.out, HasSubstr("90001\tHostprobe\tQuelb_Kiv6_Invoke\tSonde\n")) << modules.out;
}
