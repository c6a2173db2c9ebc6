// The main dialog and the progress dialog as a user meets them: the
// proposed period, the refusals before any window, wrong periods, a period
// without rows, and a progress dialog that only its close button closes.
#include "PostrunTesting.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

using postruntest::Firma;
using postruntest::insertRows;

struct Vorschlag {
  const char* name;
  const char* heute;
  // A double because the stored value may have decimals, which the proposal drops: 13.9 gives
  // period 13.
  double ersteOffene;  // number range 12
  const char* periode;
};

// March of the first year is period 3 and stays 3 while nothing later is the first open one; an
// open period of 5 raises it to 5. December of the following year is 13 + 12 = 25, since that
// year's months are numbered from 14.
const Vorschlag kVorschlaege[] = {
    {"Heute", "2024-03-15", 0, "3"},
    {"ErsteOffenePeriode", "2024-03-15", 5, "5"},
    {"ErsteOffeneMitNachkommastellen", "2024-03-15", 13.9, "13"},
    {"FolgendesGeschaeftsjahr", "2025-12-15", 0, "25"},
};

void PrintTo(const Vorschlag& c, std::ostream* out) { *out << c.name; }

class ProposedPeriod : public ::testing::TestWithParam<Vorschlag> {};

TEST_P(ProposedPeriod, IsTodaysRaisedToTheFirstOpenOne) {
  const Vorschlag& v = GetParam();
  Firma firma;
  firma.sql("UPDATE Konstanten SET Nummernkreis = " + std::to_string(v.ersteOffene) + " WHERE Nr = 12;");
  // The field is shown before anything is typed into it, so the value is the dialog's own
  // proposal. Button 2 then leaves the dialog without a run.
  const auto lauf = firma.run(
      {{"Vorschlag zeigen", {"expect-window 10601 caption=\"Verarbeiten Buchungen\"", "show 1001", "click 2"}}}, v.heute);
  ASSERT_EQ(lauf.status, 0) << lauf;
  // Contains compares whole lines, so an expected 3 is not satisfied by a field that shows 3
  // followed by another digit.
  EXPECT_THAT(lauf.lines, Contains(std::string("control id=1001 text=") + v.periode));
}

INSTANTIATE_TEST_SUITE_P(Buchungslauf, ProposedPeriod, ::testing::ValuesIn(kVorschlaege),
                         [](const auto& info) { return std::string(info.param.name); });

struct Verweigerung {
  const char* name;
  const char* heute;
  std::string sql;
  // Given in the order in which the messages appear.
  std::vector<std::string> answers;
};

// The dates lie just outside the two financial years that periods 1 to 25 cover, one after them
// and one before. A missing start of the year brings two messages in turn, the first of them
// answered by its number alone. Deleting every Nr above 8 leaves rows 0 to 8 of Konstanten, which
// is where the case gets its name.
const Verweigerung kVerweigerungen[] = {
    {"NachDemFolgendenGeschaeftsjahr", "2026-01-10", "", {"answer ok set=POSTRUN number=15"}},
    {"VorDemGeschaeftsjahr", "2023-12-10", "", {"answer ok set=POSTRUN number=16"}},
    {"OhneBeginnDesGeschaeftsjahres", "2024-03-15", "UPDATE Konstanten SET BeginnPeriode = 0, BeginnJahr = 0;",
     {"answer ok number=2004", "answer ok set=POSTRUN number=16"}},
    {"NeunZeilenKonstanten", "2024-03-15", "DELETE FROM Konstanten WHERE Nr > 8;",
     {"answer ok set=POSTRUN number=14"}},
};

void PrintTo(const Verweigerung& c, std::ostream* out) { *out << c.name; }

class RefusedDialog : public ::testing::TestWithParam<Verweigerung> {};

// A refusal has to show in two ways: no window opens at any time, not even briefly, and the module
// still ends in an orderly way with result 0.
TEST_P(RefusedDialog, OpensNoWindow) {
  const Verweigerung& v = GetParam();
  Firma firma;
  firma.sql(v.sql);
  const auto lauf = firma.run({{"Meldungen beantworten", v.answers}}, v.heute);
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("window-open")));
  EXPECT_THAT(lauf.lines, Contains("module-end id=10058 result=0"));
}

INSTANTIATE_TEST_SUITE_P(Buchungslauf, RefusedDialog, ::testing::ValuesIn(kVerweigerungen),
                         [](const auto& info) { return std::string(info.param.name); });

struct Eingabe {
  const char* name;
  const char* periode;
  const char* datum;
  std::string answer;
};

// 0 and 26 are the nearest values outside the range 1 to 25. The date is wrong once by being empty
// and once by naming a day that February 2024, with its 29 days, does not have.
const Eingabe kFalscheEingaben[] = {
    {"Periode0", "0", "15.03.2024",
     "answer ok set=POSTRUN number=23 text=\"Bitte geben Sie eine Periode von 1 bis 25 ein.\""},
    {"Periode26", "26", "15.03.2024", "answer ok set=POSTRUN number=23"},
    {"KeinDatum", "3", "", "answer ok set=POSTRUN number=24"},
    {"KeinTagDesKalenders", "3", "30.02.2024", "answer ok set=POSTRUN number=24"},
};

void PrintTo(const Eingabe& e, std::ostream* out) { *out << e.name; }

class WrongInput : public ::testing::TestWithParam<Eingabe> {};

TEST_P(WrongInput, IsRefusedAndTheDialogStays) {
  const Eingabe& e = GetParam();
  Firma firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 10.00, 384000, 10.00}}));
  // The second step expects window 10601 again after the message has been answered, which shows
  // that the refusal left the dialog open; only button 2 ends it.
  const auto lauf = firma.run({{"falsch eingeben",
                                {"expect-window 10601", std::string("set 1001 ") + e.periode,
                                 std::string("set 1000 \"") + e.datum + "\"", "click 14", e.answer}},
                               {"abbrechen", {"expect-window 10601", "click 2"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("window-open id=10602")));
  // The one row belongs to period 3, which two of the cases ask for, so it would be gone had the
  // run started in spite of the wrong date.
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "1");
}

INSTANTIATE_TEST_SUITE_P(Buchungslauf, WrongInput, ::testing::ValuesIn(kFalscheEingaben),
                         [](const auto& info) { return std::string(info.param.name); });

// The only row is in period 3 while period 7 is started. The script answers the message but never
// closes the progress dialog, and then expects the main dialog again.
TEST(EmptyPeriod, SaysSoAndTheProgressDialogClosesItself) {
  Firma firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 10.00, 384000, 10.00}}));
  const auto lauf = firma.run(
      {postruntest::periodeStarten(7),
       {"keine Buchungen",
        {"answer ok set=POSTRUN number=10 text=\"In der Periode 7 sind keine Buchungen zu verarbeiten.\""}},
       {"abbrechen", {"expect-window 10601", "click 2"}}});
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.lines, Contains("window-close id=10602 result=0"));
  // Both closing texts, for success and for failure, begin with these words, so neither may appear
  // when there was nothing to do.
  EXPECT_THAT(lauf.out, Not(HasSubstr("Die Verarbeitung")));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Journal"), "0");
}

TEST(ProgressDialog, EscapeAfterTheRunLeavesItOpen) {
  Firma firma;
  firma.sql(insertRows({{1, 1, 3, "RA", 100001, 10.00, 384000, 10.00}}));
  // Window 10602 is expected once more after the key, which fails if Escape has closed it.
  const auto lauf = firma.run({postruntest::periodeStarten(3), postruntest::fortschrittOffen,
                               {"Escape", {"show 9", "key escape", "expect-window 10602"}},
                               postruntest::beideSchliessen});
  ASSERT_EQ(lauf.status, 0) << lauf;
  // Result 1 stands for a run that posted; the empty period above closes the same dialog with
  // result 0.
  EXPECT_THAT(lauf.lines, Contains("window-close id=10602 result=1"));
  EXPECT_EQ(firma.value("SELECT count(*) FROM Primanota"), "0");
}

// Without its message set the module could not word a refusal, so it has to end silently. The run
// gets no script, and the output is checked for message boxes as well as for windows.
TEST(MessageSet, MissingGivesZeroWithoutAWindow) {
  Firma firma;
  kivtest::ProgramFolderWithout programm("data/messages/POSTRUN.msg");
  const auto lauf = kivtest::ModuleRun(firma, 10058).environment("KIV_PROGRAM_DIR", programm.path()).run();
  ASSERT_EQ(lauf.status, 0) << lauf;
  EXPECT_THAT(lauf.out, Not(HasSubstr("window-open")));
  EXPECT_THAT(lauf.out, Not(HasSubstr("msgbox")));
  EXPECT_THAT(lauf.lines, Contains("module-end id=10058 result=0"));
}

}  // namespace
