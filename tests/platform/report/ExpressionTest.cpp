/*
 * Parses and evaluates report expressions through the engine's public calls and compares the
 * printed results. Each test gets a new job holding variables of several types and one field, and
 * most go through eval, which turns a parse error, an evaluation error or a value into one string.
 * Parsing settles names, functions and argument counts; types and arithmetic are checked on
 * evaluation. The current day is global to the process, so the test that sets it also resets it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Job.h"
#include "QlbDate.h"
#include "ReportEngine.h"
#include "Today.h"

namespace {

// A job with one name of each type; the field is not a variable.
class ExpressionTest : public ::testing::Test {
 protected:
  // Later tests rely on these definitions: six variables, and a field that can be used only when
  // the parser is told to allow fields.
  void SetUp() override {
    job = LlJobOpen(0);
    ASSERT_GT(job, 0);
    LlDefineVariableStart(job);
    LlDefineFieldStart(job);
    LlDefineVariableA(job, "Firma.Name1", "Muster GmbH");
    LlDefineVariableExtA(job, "Betrag", "1234.5", LL_NUMERIC, nullptr);
    LlDefineVariableExtA(job, "Datum", "2024-03-05", LL_DATE, nullptr);
    LlDefineVariableExtA(job, "Leer", "", LL_DATE, nullptr);
    LlDefineVariableExtA(job, "Bezahlt", "1", LL_BOOLEAN, nullptr);
    LlDefineVariableA(job, "Größe", "Straße");
    LlDefineFieldExtA(job, "Buchungsnr", "17", LL_NUMERIC, nullptr);
  }
  void TearDown() override { LlJobClose(job); }

  // The value, or "error: ..." with the parse or evaluation error.
  std::string eval(const char* text, bool fields = false) {
    // A null handle means the text did not parse, and the reason is then fetched from the job.
    // Otherwise the result code is kept, and the expression is freed before the code is looked at,
    // so neither outcome leaks it.
    HLLEXPR e = LlExprParseA(job, text, fields);
    char buffer[400];
    if (!e) {
      LlExprErrorA(job, buffer, sizeof buffer);
      return std::string("error: ") + buffer;
    }
    int rc = LlExprEvaluate(job, e, buffer, sizeof buffer);
    LlExprFree(job, e);
    return rc == 0 ? std::string(buffer) : "eval error " + std::to_string(rc);
  }
  int job = 0;
};

TEST_F(ExpressionTest, ValuesOperatorsAndFunctions) {
  // Fixes the current day for the Today cases; the empty date at the end undoes it for later
  // tests.
  kiv::setToday(QlbDate(2024, 12, 24));
  // Some cases pin down rules that are easy to break. Cond evaluates only the chosen branch, so
  // the 1 / 0 does no harm. Text functions count characters, not bytes: "Straße" has length 6 and
  // ß is its fifth. Halves round away from zero, and 2.675 gives 2.68 although its binary value
  // lies slightly below. An impossible date becomes empty instead of an error, and an empty date
  // sorts before a real one.
  struct Case {
    const char* text;
    const char* value;
  } cases[] = {
      {"1 + 2 * 3", "7"}, {"(1 + 2) * 3", "9"}, {"7 / 2", "3.5"}, {"-Betrag + 0.5", "-1234"},
      {"Betrag", "1234.5"}, {"\"Journal \" + Firma.Name1", "Journal Muster GmbH"},
      {"1 < 2 and not (2 <= 1)", "True"}, {"1 = 2 or False", "False"}, {"\"a\" <> \"b\"", "True"},
      {"Bezahlt", "True"}, {"Datum", "2024-03-05"}, {"Leer", ""}, {"Datum > Leer", "True"},
      {"Datum + 30", "2024-04-04"}, {"DATE(\"01.01.2000\")", "2000-01-01"}, {"DATE(\"2000-02-30\")", ""},
      {"DATE(\"1/1/2000\")", ""}, {"Day(Datum) + Month(Datum) * 100 + Year(Datum) * 10000", "20240305"},
      {"Date$(Datum)", "05.03.2024"}, {"Date$(Datum, \"yyyy/mm\")", "2024/03"}, {"Date$(Leer)", ""},
      {"Today", "2024-12-24"}, {"Today()", "2024-12-24"},
      {"Cond(Betrag > 1000, \"viel\", \"wenig\")", "viel"}, {"Cond(False, 1 / 0, 2)", "2"},
      {"Str$(Betrag)", "1234,5"}, {"Str$(2.5, 6, 2)", "  2,50"}, {"FStr$(Betrag, \"#,##0.00\")", "1.234,50"},
      {"FStr$(-0.5, \"#,##0.00\")", "-0,50"}, {"FStr$(1234567, \"#,##0\")", "1.234.567"},
      {"FStr$(5, \"000 Stk.\")", "005 Stk."},
      {"Left$(Größe, 4)", "Stra"}, {"Right$(Größe, 2)", "ße"}, {"Mid$(Größe, 5, 1)", "ß"}, {"Mid$(Größe, 9)", ""},
      {"Len(Größe)", "6"}, {"Upper$(\"käse\")", "KÄSE"}, {"Lower$(\"ÄRGER\")", "ärger"},
      {"Val(\"1.234,75\") + 1", "1235.75"}, {"Round(2.675, 2)", "2.68"}, {"Round(-2.5)", "-3"},
      {"Empty(\"  \")", "True"}, {"Empty(Leer)", "True"}, {"Empty(Firma.Name1)", "False"},
  };
  for (const Case& c : cases) EXPECT_EQ(eval(c.text), c.value) << c.text;
  kiv::setToday(QlbDate());
}

TEST_F(ExpressionTest, DecimalCharOfTheJob) {
  // Setting the decimal character also swaps the thousands separator, for output as well as for
  // the text that Val reads.
  LlSetDecimalCharA(job, '.');
  EXPECT_EQ(eval("Str$(Betrag)"), "1234.5");
  EXPECT_EQ(eval("FStr$(Betrag, \"#,##0.00\")"), "1,234.50");
  EXPECT_EQ(eval("Val(\"1,234.75\")"), "1234.75");
  // The plain value keeps its point whatever the job prints.
  LlSetDecimalCharA(job, ',');
  EXPECT_EQ(eval("Betrag / 2"), "617.25");
}

TEST_F(ExpressionTest, ErrorsSayWhy) {
  // Only a part of each message is compared, so the wording around it can change.
  struct Case {
    const char* text;
    const char* part;
  } cases[] = {
      {"Unbekannt + 1", "unbekannter Name \"Unbekannt\""}, {"Buchungsnr", "unbekannter Name \"Buchungsnr\""},
      {"Foo(1)", "unbekannte Funktion \"Foo\""}, {"Left$(\"a\")", "nimmt 2 Werte"}, {"1 +", "endet zu früh"},
      {"\"offen", "nicht geschlossen"}, {"1 2", "unerwartetes \"2\""}, {"3 # 4", "unbekanntes Zeichen"},
      {"(1", "\")\" erwartet"},
  };
  for (const Case& c : cases) {
    std::string result = eval(c.text);
    EXPECT_NE(result.find(c.part), std::string::npos) << c.text << " gave " << result;
  }
  // With fields allowed the same name resolves: 17 + 1 = 18.
  EXPECT_EQ(eval("Buchungsnr + 1", true), "18");
  // Types are checked when the expression is evaluated.
  EXPECT_EQ(eval("1 + \"a\""), "eval error " + std::to_string(LL_ERR_EXPRESSION));
  EXPECT_EQ(eval("1 / 0"), "eval error " + std::to_string(LL_ERR_EXPRESSION));
  EXPECT_EQ(eval("Left$(1, 2)"), "eval error " + std::to_string(LL_ERR_EXPRESSION));
}

TEST_F(ExpressionTest, ADefinitionMadeAgainShowsItsNewValue) {
  // The expression is parsed while Betrag is 1234.5 and evaluated after it has become 10. The
  // result of 20 shows that it refers to the definition and does not keep the value from parsing.
  HLLEXPR e = LlExprParseA(job, "Betrag * 2", false);
  ASSERT_NE(e, nullptr);
  char buffer[40];
  LlDefineVariableExtA(job, "Betrag", "10", LL_NUMERIC, nullptr);
  ASSERT_EQ(LlExprEvaluate(job, e, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "20");
  LlExprFree(job, e);
  // A freed handle is recognised and gives an error code.
  EXPECT_EQ(LlExprEvaluate(job, e, buffer, sizeof buffer), LL_ERR_PARAMETER);
  const kiv::report::JobDefinitions* defs = kiv::report::definitions(job);
  ASSERT_NE(defs, nullptr);
  // Still the six of SetUp: defining a name again replaces its entry. The lookup below finds
  // "Betrag" in lower case, so names ignore case.
  EXPECT_EQ(defs->variables.size(), 6u);
  EXPECT_EQ(defs->variable("betrag")->contents, "10");
}

}  // namespace
