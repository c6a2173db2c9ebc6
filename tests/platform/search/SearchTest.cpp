// The search dialog on a real database: which rows it lists, what a typed
// number selects, and what OK and Abbrechen hand back.
#include "QlbSrch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptedDesktop.h"
#include "Transcript.h"
#include "kivtest/kivtest.h"

namespace {

using testing::HasSubstr;

// Five rows in which number 7 stands twice, so only the year tells Bauer from Claus, and 71 begins
// with the same digit as 7.
class Search : public testing::Test {
 protected:
  void SetUp() override {
    company.sql(
        "INSERT INTO Rechnung1 (Nr, Jahr, Relation, RechnungName1, Gedruckt) VALUES"
        " (5, 2000, 'RA', 'Abel', 1), (7, 1999, 'RA', 'Bauer', 0), (7, 2000, 'RA', 'Claus', 0),"
        " (9, 2000, 'RA', 'Dorn', 0), (71, 2000, 'GU', 'Ernst', 0);");
  }

  // Runs the search with the steps given; the record holds number and year.
  BOOL search(const std::string& steps, const char* filter, QLB_SRCH_RESULT& result) {
    // The version line and the check for window 64300 come before the caller's steps, so a step
    // can only act once the search dialog is up.
    kiv::ScriptedDesktop desktop(kiv::Script::parse("kiv-script 1\nexpect-window 64300 caption=Suchen\n" + steps));
    kiv::setDesktop(&desktop);
    BOOL found = Qlb_Search(12, 12, "Rechnung1", filter, nullptr, nullptr, &result, nullptr);
    // The desktop is a local object, so the global pointer to it is cleared before it goes away.
    // finish() then throws if the script failed.
    kiv::setDesktop(nullptr);
    desktop.finish();
    return found;
  }

  // No row has -1 as number or year, so a field that still holds it was not written.
  static QLB_SRCH_RESULT numberAndYear() {
    QLB_SRCH_RESULT result;
    result.field[0] = {"Nr", -1};
    result.field[1] = {"Jahr", -1};
    return result;
  }

  kivtest::Company company;
  // Declared after company because it is built from it; members are destroyed in reverse order, so
  // the host goes first.
  kivtest::FakeHost host{company};
};

TEST_F(Search, ListsTheRowsUnderTheFilterInNumberOrderAndHandsBackTheOneChosen) {
  QLB_SRCH_RESULT result = numberAndYear();
  // The filter leaves 5/2000, 7/1999, 7/2000 and 9/2000. Counted from 0, index 2 is therefore
  // 7/2000, Claus.
  ASSERT_TRUE(search("show 100\nselect 100 index=2\nshow 100\nclick 1\n", "[Relation] = 'RA'", result));
  EXPECT_EQ(result.field[0].value, 7);
  EXPECT_EQ(result.field[1].value, 2000);
  auto shown = kivtest::transcriptLines("control");
  // Control 100 is shown before and after the selection, so the last two lines hold both states.
  // The size is checked first because size() - 2 would wrap round on a shorter list.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_THAT(shown[shown.size() - 2], HasSubstr("5 / 2000   Abel"));
  EXPECT_THAT(shown.back(), HasSubstr("7 / 2000   Claus"));
}

TEST_F(Search, ATypedNumberSelectsTheFirstLineBeginningWithIt) {
  QLB_SRCH_RESULT result = numberAndYear();
  // Without a filter 7/1999, 7/2000 and 71 all begin with 7, and the first in order, 7/1999, wins.
  // Typing 71 leaves one match, and Enter accepts it just as button 1 does.
  ASSERT_TRUE(search("set 101 7\nclick 1\n", nullptr, result));
  EXPECT_EQ(result.field[0].value, 7);
  EXPECT_EQ(result.field[1].value, 1999);
  result = numberAndYear();
  ASSERT_TRUE(search("set 101 71\nkey enter\n", nullptr, result));
  EXPECT_EQ(result.field[0].value, 71);
}

TEST_F(Search, AbbrechenChangesNothing) {
  QLB_SRCH_RESULT result = numberAndYear();
  EXPECT_FALSE(search("click 2\n", nullptr, result));
  EXPECT_EQ(result.field[0].value, -1);
  EXPECT_EQ(result.field[1].value, -1);
}

TEST_F(Search, NamesThatAreNoPlainNamesReadNothing) {
  QLB_SRCH_RESULT result = numberAndYear();
  // The bracket would end a bracketed column name early and let the rest of the text run as SQL.
  result.field[0].column = "Nr] FROM Kunden; --";
  kivtest::AnsweringDesktop desktop;
  EXPECT_FALSE(Qlb_Search(12, 12, "Rechnung1", nullptr, nullptr, nullptr, &result, nullptr));
  EXPECT_FALSE(Qlb_Search(12, 12, "Rechnung1; DROP TABLE Kunden", nullptr, nullptr, nullptr, &result, nullptr));
  EXPECT_EQ(result.field[1].value, -1);
  EXPECT_EQ(company.value("SELECT count(*) FROM Rechnung1"), "5");
}

TEST_F(Search, ABrokenFilterOrAnEmptyListIsToldAndChangesNothing) {
  QLB_SRCH_RESULT result = numberAndYear();
  kivtest::AnsweringDesktop desktop;
  EXPECT_FALSE(Qlb_Search(12, 12, "Rechnung1", "[Gibtsnicht] = 1", nullptr, nullptr, &result, nullptr));
  // This filter is valid SQL but matches nothing, as the highest number is 71. The two failures
  // are told apart by their messages, which ElementsAre expects in call order and with no third
  // one.
  EXPECT_FALSE(Qlb_Search(12, 12, "Rechnung1", "[Nr] > 100", nullptr, nullptr, &result, nullptr));
  EXPECT_THAT(desktop.texts(), testing::ElementsAre(HasSubstr("kann nicht gelesen werden"),
                                                   HasSubstr("keine passenden")));
  EXPECT_EQ(result.field[0].value, -1);
}

}  // namespace
