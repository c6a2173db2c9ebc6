/*
 * Checks how script text becomes a list of steps and how broken text is refused. A script begins
 * with its version line; after it each step has a line of its own, with a word for its kind, then
 * a target or value, then key=value options. Script::parse either returns all the steps or throws
 * a ScriptError that carries the line number and a message. The second argument of parse is the
 * name that stands at the front of that message.
 */
#include <gtest/gtest.h>

#include "Script.h"

using kiv::Script;
using kiv::ScriptError;
using Kind = kiv::ScriptStep::Kind;

TEST(ScriptFormat, ReadsStepsWithQuotedTextsAndOptions) {
  // The text mixes what an editor may leave behind: a byte-order mark, a comment, a blank line, an
  // indented step and one line ending in CR LF. None of these may become a step or part of a
  // value.
  Script script = Script::parse(
      "\xEF\xBB\xBF# a comment before the version, behind a byte-order mark\n"
      "kiv-script 1\n"
      "\n"
      "  expect-window 10601 caption=\"Verarbeiten Buchungen\"\n"
      "set 1001 \"Zeile \\\"eins\\\"\\nzwei\"\n"
      "select 1003 text=DEM\n"
      "answer no set=POSTRUN number=23 text=\"Bitte 1 bis 25.\"\r\n"
      "advance 10000\n");
  const auto& steps = script.steps();
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[0].kind, Kind::ExpectWindow);
  // The number after the step word goes to a different member by kind: a window id or a time to
  // amount, a control id to control.
  EXPECT_EQ(steps[0].amount, 10601);
  EXPECT_EQ(steps[0].option("caption"), "Verarbeiten Buchungen");
  EXPECT_EQ(steps[0].line, 4);
  // Inside quotes, a backslash before a quote gives the quote itself, and backslash n gives a line
  // break.
  EXPECT_EQ(steps[1].value, "Zeile \"eins\"\nzwei");
  EXPECT_EQ(steps[2].control, 1003);
  EXPECT_EQ(steps[2].option("text"), "DEM");
  EXPECT_EQ(steps[3].value, "no");
  EXPECT_EQ(steps[3].option("number"), "23");
  // The source keeps the line as written, quotes included, but without its CR LF.
  EXPECT_EQ(steps[3].source, "answer no set=POSTRUN number=23 text=\"Bitte 1 bis 25.\"");
  EXPECT_EQ(steps[4].amount, 10000);
}

TEST(ScriptFormat, RefusesWhatIsNoStepNamingTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* error;
  } cases[] = {
      {"", 0, "s: empty script (it must begin with \"kiv-script 1\")"},
      {"click 1\n", 1, "s line 1: a script begins with \"kiv-script 1\""},
      {"kiv-script 2\n", 1, "s line 1: script version 2 is not known (this program reads version 1)"},
      {"kiv-script 1\npress 1\n", 2, "s line 2: unknown step \"press\""},
      {"kiv-script 1\nclick OK\n", 2, "s line 2: click needs a control id"},
      {"kiv-script 1\nset 1001\n", 2, "s line 2: set needs a value"},
      {"kiv-script 1\nkey F5\n", 2, "s line 2: unknown key \"F5\""},
      {"kiv-script 1\nanswer maybe\n", 2, "s line 2: unknown answer \"maybe\""},
      {"kiv-script 1\nadvance -5\n", 2, "s line 2: advance needs a number"},
      {"kiv-script 1\nselect 1003\n", 2, "s line 2: select needs text= or index="},
      {"kiv-script 1\nselect 1003 index=x\n", 2, "s line 2: index= needs a line number from 0"},
      {"kiv-script 1\nset 1001 \"open\n", 2, "s line 2: a quoted text is not closed"},
      {"kiv-script 1\nclick 1 now\n", 2, "s line 2: \"now\" is not key=value"},
      {"kiv-script 1\ndefaults yes\n", 2, "s line 2: defaults takes on or off"},
      {"kiv-script 1\nanswer yes nummer=23\n", 2, "s line 2: answer takes no nummer="},
      {"kiv-script 1\nclick 1 text=OK\n", 2, "s line 2: click takes no text="},
      {"kiv-script 1\nprinter cancel=no\n", 2, "s line 2: printer needs one of text=, index= or cancel=yes"},
      {"kiv-script 1\nactivate\n", 2, "s line 2: activate needs caption="},
      {"kiv-script 1\nedit-file path=a\n", 2, "s line 2: edit-file takes no path="},
      {"kiv-script 1\nclose text=x\n", 2, "s line 2: close takes no text="},
      {"kiv-script 1\nclick 1\nscreen width=800\n", 3, "s line 3: screen stands once, before the first step"},
      {"kiv-script 1\nscreen\nscreen\n", 3, "s line 3: screen stands once, before the first step"},
      {"kiv-script 1\nexpect-state 1020 selected\n", 2,
       "s line 2: expect-state takes shown, hidden, checked, unchecked, enabled or disabled"},
      {"kiv-script 1\nscreen depth=8\n", 2, "s line 2: screen takes no depth="},
      {"kiv-script 1\nscreen width=0\n", 2, "s line 2: width= needs a number of pixels from 1"},
      {"kiv-script 1\nscreen height=600 work-height=740\n", 2, "s line 2: the work area is larger than the screen"},
  };
  for (const Case& c : cases) {
    try {
      Script::parse(c.text, "s");
      // Reached only if parse accepted the text. Without it such a case would pass unnoticed,
      // since the checks stand in the catch block.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text;
      // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST(ScriptFormat, MissingFileIsAScriptError) {
  // A file that cannot be read throws the same type as a faulty script, so a caller needs only one
  // handler for both.
  EXPECT_THROW(Script::load("/nonexistent/run.kivs"), ScriptError);
}
