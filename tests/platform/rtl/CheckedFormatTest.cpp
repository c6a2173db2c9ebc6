// Message texts come from files a translator edits; the formatter checks every
// conversion against the values the caller passed, so no text can read memory
// it was not given, and the store reports a text that does not fit once.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <map>
#include <set>

#include "CString.h"
#include "MessageStore.h"
#include "RtlFixtures.h"
#include "TextFormat.h"
#include "Transcript.h"

namespace {

using kiv::MessageArgs;
using kiv::messageArgs;

// The expected text is given for mismatches too, because formatting still yields a full text then;
// fits tells whether the problem report must stay empty.
struct FormatCase {
  const char* format;
  MessageArgs args;
  const char* expected;
  bool fits;
};

TEST(CheckedFormat, ConversionsTakeOnlyValuesOfTheirKind) {
  const CString text("Beleg");
  const std::string stdText("aus std");
  // A conversion that finds no value of its kind stays in the text as typed and uses nothing up:
  // in "%s, dann %d" with the single value 1, %s is left standing and %d still gets the 1. A star
  // takes its number from the values first, so 4, 12 gives "  12" and 2, "xyz" gives "xy". A value
  // left over at the end is a problem as well, even if the text looks complete.
  const FormatCase cases[] = {
      {"Periode %d von %ld", messageArgs(3, 25L), "Periode 3 von 25", true},
      {"%5.2f|%-4s|%03d|%x|%c", messageArgs(3.14159, "ab", 7, 255, 'Z'), " 3.14|ab  |007|ff|Z", true},
      {"%*d|%.*s", messageArgs(4, 12, 2, "xyz"), "  12|xy", true},
      {"Text %s", messageArgs(text), "Text Beleg", true},
      {"Text %s", messageArgs(stdText), "Text aus std", true},
      {"100 %% sicher", {}, "100 % sicher", true},
      // A 32-bit long: -1 shown as an unsigned long is 32 bits wide.
      {"%lx %lu %llx", messageArgs(-1L, -1, -1LL), "ffffffff 4294967295 ffffffffffffffff", true},
      // What a translator may type, and texts that do not fit their values.
      {"zu 100 % sicher", {}, "zu 100 % sicher", false},
      {"zu 100 % nicht %d", messageArgs(5), "zu 100 % nicht 5", false},
      {"Ende mit %", {}, "Ende mit %", false},
      {"Datei %s", messageArgs(42), "Datei %s", false},
      {"Zahl %d", messageArgs("vier"), "Zahl %d", false},
      {"Betrag %.2f", messageArgs(12), "Betrag %.2f", false},
      {"%s und %s", messageArgs("eins"), "eins und %s", false},
      {"%n%n%s", messageArgs("x"), "%n%nx", false},
      {"Ohne Platzhalter", messageArgs(1), "Ohne Platzhalter", false},
      {"%s, dann %d", messageArgs(1), "%s, dann 1", false},
      {"100 % des Betrags: %d", messageArgs(5), "100 % des Betrags: 5", false},
  };
  // The C library accepts a blank as a flag, so "% d" in "100 % des Betrags: %d" would be a
  // conversion there and swallow the 5. Here a percent sign followed by a blank is plain text, the
  // 5 goes to the real %d, and the text still counts as not fitting because a literal percent sign
  // is written %%.
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.format);
    // Declared inside the loop so that it starts empty for each case; an empty string is what
    // stands for a fit.
    std::string problem;
    EXPECT_EQ(kiv::formatText(c.format, c.args, &problem), c.expected);
    EXPECT_EQ(problem.empty(), c.fits) << problem;
  }
}

// Gives each test its own message folder, a desktop that keeps what was shown, and an empty
// transcript. The message folder, the desktop and the transcript are process-wide, so SetUp points
// them at the fixture and TearDown detaches the first two while the fixture's members still exist.
class CheckedMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Columns are separated by tabs, with the message number first and the text last. Message 1
    // holds a lone percent sign, message 2 wants a string, and message 3 is correct for one
    // integer.
    folder.write("messages/TESTSET.msg",
                 "1\ti\tok\tZu 100 % sicher, Periode %d\n"
                 "2\ti\tok\tDatei %s fehlt\n"
                 "3\ti\tok\tPeriode %d\n");
    folder.write("messages/common/A.msg", "9\ti\tok\tAllgemein\n");
    kiv::setMessageFolder(folder.prefix() + "messages");
    kiv::setDesktop(&desktop);
    // The transcript is a single instance that keeps lines from earlier tests; without clearing it
    // the exact error counts below would depend on test order.
    kiv::Transcript::instance().clear();
  }
  void TearDown() override {
    kiv::setDesktop(nullptr);
    kiv::setMessageFolder("");
  }
  // Picks the transcript lines that begin with the internal-error mark; rfind with start position
  // 0 can match only at the beginning, so the words further inside a line do not count.
  static std::vector<std::string> errors() {
    std::vector<std::string> lines;
    for (const std::string& line : kiv::Transcript::instance().lines())
      if (line.rfind("internal-error ", 0) == 0) lines.push_back(line);
    return lines;
  }

  kivtest::TempDir folder;
  kivtest::AnsweringDesktop desktop;
};

TEST_F(CheckedMessages, AMismatchShowsTheTextAsItStandsAndIsReportedOnceNamingSetAndNumber) {
  QLB_MSG set = Qlb_AppMsgInit("TESTSET");
  ASSERT_NE(set, nullptr);
  // An integer meets %s three times. Each call still shows the raw text, but only one report may
  // be written for this message.
  for (int i = 0; i < 3; ++i) Qlb__Msg(set, 2, messageArgs(4711), 0, QLB_MSG_DEFINED);
  EXPECT_EQ(desktop.shown.back().text, "Datei %s fehlt");
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("Meldung 2 (Meldungsgruppe TESTSET)"), std::string::npos) << errors()[0];

  // A different message gets its own report, which raises the count to 2. Its %d is still filled
  // in, since only the lone percent sign is at fault.
  Qlb__Msg(set, 1, messageArgs(3), 0, QLB_MSG_DEFINED);
  EXPECT_EQ(desktop.shown.back().text, "Zu 100 % sicher, Periode 3");
  EXPECT_EQ(errors().size(), 2u);

  // The text fits, so the count stays at 2. With a null buffer the function still returns a usable
  // text.
  EXPECT_STREQ(Qlb__MsgSprintf(set, 3, nullptr, messageArgs(7)), "Periode 7");
  EXPECT_EQ(errors().size(), 2u);
}

// What each caller passes with the messages that have placeholders; every
// other message is shown without values. A new message with placeholders
// gets its line here, with values of the kinds its callers pass.
const std::map<std::pair<std::string, long>, MessageArgs>& callerArguments() {
  // The key is the set name, empty for the common messages, and the number. The C++ type of a
  // value matters as much as its count: 12 does not satisfy %.2f, which is why the amounts for
  // DAYCLOSE 36 are written 119.0 and 100.0. If a key is listed twice, std::map silently keeps the
  // first entry, so a second line for the same message has no effect.
  static const std::map<std::pair<std::string, long>, MessageArgs> table = {
      {{"DAYCLOSE", 1}, messageArgs("RA", 5101L)},
      {{"DAYCLOSE", 3}, messageArgs(1, 2026)},
      {{"DAYCLOSE", 17}, messageArgs(2L)},
      {{"DAYCLOSE", 20}, messageArgs(1, "RA", 5101L)},
      {{"DAYCLOSE", 21}, messageArgs(1, "RE", 7101L)},
      {{"DAYCLOSE", 22}, messageArgs(3, "RE", 7101L)},
      {{"DAYCLOSE", 23}, messageArgs(1, "RA", 5101L)},
      {{"DAYCLOSE", 24}, messageArgs(1, "RA", 5101L)},
      {{"DAYCLOSE", 25}, messageArgs(1, "RA", 5101L)},
      {{"DAYCLOSE", 26}, messageArgs("7.00", 16, "RE", 7104L)},
      {{"DAYCLOSE", 30}, messageArgs("7.00", 26, "RE", 7104L)},
      {{"DAYCLOSE", 32}, messageArgs("RA", 5101L, 1, 12, 2025, 11, 11)},
      {{"DAYCLOSE", 33}, messageArgs("XYZ", "RA", 5101L)},
      {{"DAYCLOSE", 34}, messageArgs("RA", 5101L, 12)},
      {{"DAYCLOSE", 35}, messageArgs("RA", 5101L)},
      {{"DAYCLOSE", 36}, messageArgs("RA", 5101L, 119.0, 100.0)},
      {{"DAYCLOSE", 37}, messageArgs("database is locked")},
      {{"DATAPORT", 110}, messageArgs(254, "/d/x.dbf")},
      {{"POSTRUN", 10}, messageArgs(3)},
      {{"REMINDER", 2}, messageArgs(2)},
      {{"REMINDER", 4}, messageArgs(2)},
      {{"REMINDER", 14}, messageArgs(2)},
      {{"REMINDER", 16}, messageArgs(2)},
      {{"REMINDER", 6}, messageArgs(1, 0, 2)},
      {{"REMINDER", 8}, messageArgs(1, 0, 2)},
      {{"REMINDER", 10}, messageArgs(1, 0, 2)},
      {{"REMINDER", 12}, messageArgs(1, 0, 2)},
      {{"POSTRUN", 13}, messageArgs(int32_t{399999})},
      {{"POSTRUN", 21}, messageArgs(2)},
      {{"POSTRUN", 23}, messageArgs(1, 25)},
      {{"LEDGERLIST", 12}, messageArgs(int32_t{100001})},
      {{"LEDGERLIST", 23}, messageArgs(int32_t{300020})},
      {{"LEDGERLIST", 31}, messageArgs(3, 3, int32_t{100001}, int32_t{399999})},
      {{"LEDGERLIST", 35}, messageArgs("die Tabellen der Buchhaltung konnten nicht geöffnet werden", 0)},
      {{"POSTRUN", 25}, messageArgs("[SQLite]database or disk is full")},
      {{"POSTRUN", 27}, messageArgs(7L, 1, "Sollbetrag", "zwölf")},
      {{"PROFITCALC", 15}, messageArgs("no such table: Umsatz")},
      {{"VATPRE", 24}, messageArgs(2)},
      {{"VATPRE", 25}, messageArgs(2)},
      {{"VATPRE", 28}, messageArgs("no such table: Umsatz")},
      {{"PAYIN", 1}, messageArgs(31, 1, 2027)},
      {{"PAYIN", 2}, messageArgs(31, 12, 2023)},
      {{"PAYIN", 3}, messageArgs(2, "30.02.24")},
      {{"PAYIN", 4}, messageArgs(3, 40)},
      {{"PAYIN", 5}, messageArgs(123456L)},
      {{"PAYIN", 6}, messageArgs(1)},
      {{"PAYIN", 7}, messageArgs(1)},
      {{"PAYIN", 8}, messageArgs("/firma/FIBU.ASC")},
      {{"PAYIN", 9}, messageArgs("/firma/FIBU.$$$", "File exists")},
      {{"PAYIN", 15}, messageArgs(1234567L)},
      {{"PAYIN", 16}, messageArgs("database is locked")},
      {{"PAYIN", 17}, messageArgs("/firma/FIBU.ASC", "Permission denied")},
      {{"PAYIN", 18}, messageArgs("/firma/FIBU.ASC", "Permission denied")},
      {{"", 34010}, messageArgs("Benutzerverwaltung")},
      {{"", 34151}, messageArgs("XYZ")},
      {{"", 37041}, messageArgs("PDF-Datei", "/firma/output/")},
      {{"", 37042}, messageArgs("PDF-Datei", "/firma/output/")},
      {{"", 37062}, messageArgs("fRE", "fRE")},
      {{"", 37063}, messageArgs(int32_t{1}, int32_t{9})},
      {{"", 37066}, messageArgs(int32_t{1}, "PDF-Datei", "/firma/output/")},
      {{"", 37067}, messageArgs(int32_t{1}, "PDF-Datei", "/firma/output/")},
      {{"", 37065}, messageArgs("Rechnungen", int32_t{5}, int32_t{9}, "Rechnungen")},
      {{"", 37068}, messageArgs("Rechnungen")},
      {{"", 37069}, messageArgs("Rechnungen", int32_t{1}, int32_t{9})},
      {{"", 37072}, messageArgs(int32_t{32767})},
      {{"", 37073}, messageArgs(int32_t{5}, int32_t{2026}, "database is locked")},
      {{"", 37083}, messageArgs("Journal.l13")},
      {{"", 37085}, messageArgs("no such table: Journal")},
      {{"", 37093}, messageArgs("Etiketten.e01")},
      {{"", 37082}, messageArgs("l13", "l13")},
      {{"", 34153}, messageArgs(1L)},
      {{"", 44421}, messageArgs(1, "Sparkasse", "/media/a/")},
      {{"", 44422}, messageArgs("DTAUS0")},
      {{"", 44423}, messageArgs(2)},
      {{"", 44426}, messageArgs("Es wurde keine Zahlungsdatei geschrieben.", "database is locked")},
      {{"", 44431}, messageArgs(3)},
      {{"", 44433}, messageArgs("/media/a/")},
      {{"", 44439}, messageArgs(2, "1.123,45 EUR")},
      {{"", 44440}, messageArgs(1, "/media/a/", "No space left on device")},
      {{"", 44441}, messageArgs(1, "Not a directory")},
      {{"", 46101}, messageArgs("ust_2026_1")},
      {{"", 46102}, messageArgs("ust_2026_1")},
      {{"", 46103}, messageArgs("Ust-Voranmeldung Vorderseite")},
      {{"", 61000}, messageArgs("/tmp/x", "No such file or directory", 2)},
      {{"", 61001}, messageArgs(100L, 50L)},
      {{"", 61002}, messageArgs(100L, 50L)},
      {{"", 61010}, messageArgs("A", int32_t{259}, "/media/a/")},
  };
  return table;
}

// Returns bare file names in whatever order the directory gives them. A folder that cannot be
// opened yields an empty list rather than an error, so callers must check that they got something.
std::vector<std::string> messageFiles(const std::string& folder) {
  std::vector<std::string> files;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      std::string name = e->d_name;
      // The length test comes first because substr would throw for names shorter than the suffix;
      // it also drops a file called just ".msg".
      if (name.size() > 4 && name.substr(name.size() - 4) == ".msg") files.push_back(name);
    }
    ::closedir(dir);
  }
  return files;
}

// Takes the number at the start of each message line. Blank lines, lines starting with # and lines
// without a tab are passed over, and std::stol stops at the tab, so a line starting "2", tab, "i"
// gives 2. A line with a tab but no leading number makes std::stol throw, which fails the test.
std::vector<long> numbersIn(const std::string& path) {
  std::vector<long> numbers;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos) numbers.push_back(std::stol(line));
  return numbers;
}

// Formats each shipped text with the values listed for it, or with none, and expects no complaint.
// This catches errors both ways: a placeholder without an entry finds no value, and an entry for a
// text that lost its placeholder leaves a value over.
TEST(ShippedMessages, EveryTextFitsWhatItsCallersPass) {
  const std::string folder = std::string(KIV_PROGRAM_DIR) + "/data/messages/";
  kiv::setMessageFolder(folder);
  std::vector<std::pair<std::string, std::string>> sets;  // set name ("" common), file
  for (const std::string& f : messageFiles(folder)) sets.emplace_back(f.substr(0, f.size() - 4), folder + f);
  for (const std::string& f : messageFiles(folder + "common")) sets.emplace_back("", folder + "common/" + f);
  // Guards against an empty pass: a wrong folder would give no files, and the loops below would
  // then check nothing.
  ASSERT_GE(sets.size(), 2u);
  std::set<std::pair<std::string, long>> seen;
  for (const auto& [name, file] : sets) {
    // A null handle addresses the common messages, which belong to no named set.
    QLB_MSG handle = name.empty() ? nullptr : Qlb_AppMsgInit(name.c_str());
    for (long number : numbersIn(file)) {
      SCOPED_TRACE(file + " " + std::to_string(number));
      auto found = callerArguments().find({name, number});
      const MessageArgs none;
      const MessageArgs& args = found == callerArguments().end() ? none : found->second;
      // Remembers which table entries were met, so the final count can expose those that match no
      // message in the files.
      if (found != callerArguments().end()) seen.insert(found->first);
      std::string problem;
      kiv::formatText(Qlb__MsgGet(handle, number, nullptr, 0), args, &problem);
      EXPECT_EQ(problem, "") << "a text with placeholders needs what its callers pass in callerArguments()";
    }
  }
  // A message the table names that no file holds any more means the table is stale.
  EXPECT_EQ(seen.size(), callerArguments().size());
  // The folder setting is process-wide and would otherwise stay in force for later tests.
  kiv::setMessageFolder("");
}

}  // namespace
