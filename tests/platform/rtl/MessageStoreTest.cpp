#include <gtest/gtest.h>

#include <cstring>

#include "AppServices.h"
#include "MessageStore.h"
#include "RtlFixtures.h"
#include "Transcript.h"

namespace {

using kivtest::AnsweringDesktop;
using kivtest::TempDir;

// A kind of -1 leaves the choice of buttons to the message; 0 and above ask for certain buttons.
template <typename... A>
QLB_RESP box(QLB_MSG handle, intptr_t reference, int kind, const A&... values) {
  return Qlb__Msg(handle, reference, kiv::messageArgs(values...), 0, kind);
}

template <typename... A>
const char* sprintfText(QLB_MSG handle, intptr_t reference, const A&... values) {
  return Qlb__MsgSprintf(handle, reference, nullptr, kiv::messageArgs(values...));
}

template <typename... A>
unsigned sprintfInto(QLB_MSG handle, intptr_t reference, char* buffer, const A&... values) {
  return Qlb_MsgH_vsprintf(handle, reference, buffer, kiv::messageArgs(values...));
}

// The reference argument carries either a message number or the address of a text, so a text has
// to travel as an integer. The characters must outlive the call; the tests pass literals or table
// entries.
intptr_t text(const char* t) { return reinterpret_cast<intptr_t>(t); }

class MessageStoreTest : public ::testing::Test {
 protected:
  // The files are written before the folder is announced. Clearing the transcript comes last, so
  // that a test finds just the reports of its own calls.
  void SetUp() override {
    // The file is spelled Testset while the tests ask for TESTSET, which makes each lookup a test
    // of case as well. Fields are separated by tabs: number, style mark, button code, text; "-"
    // stands for no style.
    folder.write("messages/Testset.msg",
                 "# the test module's own texts\n"
                 "\n"
                 "10\t?\tyn\tSoll Periode %ld gebucht werden?\n"
                 "11\t-\tok\tZeile eins\\nZeile zwei\\tmit Tab \\\\ Ende\n"
                 "12\t!\tokc\tModul-Text für 12\n");
    // Number 12 exists here and in the module's file, to show which one wins. 20 and 30 are in the
    // common folder alone, in two files, so both files must have been read.
    folder.write("messages/common/A.msg", "12\ti\tok\tAllgemeiner Text für 12\n20\t#\tari\tNur allgemein\n");
    folder.write("messages/common/B.msg", "30\ti\tync\tAus der zweiten Datei\n");
    kiv::setMessageFolder(folder.prefix() + "messages");
    kiv::Transcript::instance().clear();
  }
  // Folder and title outlive the fixture. Without this a later test would look into a folder that
  // is gone, or show a foreign title.
  void TearDown() override {
    kiv::setMessageFolder("");
    Qlb_MsgSetTitle(nullptr);
  }

  TempDir folder;
  AnsweringDesktop desktop;
};

TEST_F(MessageStoreTest, OpensSetsByNameWithoutRegardToCase) {
  // A second opening under another spelling must give the same handle, not a second copy of the
  // set.
  QLB_MSG set = Qlb_AppMsgInit("TESTSET");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(Qlb_AppMsgInit("testset"), set);
  EXPECT_EQ(Qlb_AppMsgInit("NOSUCHSET"), nullptr);
  EXPECT_EQ(Qlb_AppMsgInit(""), nullptr);
  // Taken as a path this would lead back to the existing file, so the null shows that a name with
  // folders in it is refused, not merely not found.
  EXPECT_EQ(Qlb_AppMsgInit("../messages/TESTSET"), nullptr);
  // The handle is passed by address because closing also sets the caller's variable to null.
  Qlb_AppMsgTerm(&set);
  EXPECT_EQ(set, nullptr);
}

TEST_F(MessageStoreTest, BoxesCarryTextStyleKindAndAnswer) {
  QLB_MSG set = Qlb_AppMsgInit("TESTSET");
  struct Case {
    const char* name;
    QLB_MSG handle;
    intptr_t reference;
    int kind;
    int button;
    std::string set, text;
    char style;
    int shownKind;
    QLB_RESP answer;
  };
  // The file's codes arrive as the Windows button kinds: ok 0, okc 1, ari 2, ync 3, yn 4. The
  // answer is not simply the button's id: IDYES comes back as 1, just like IDOK, while IDCANCEL,
  // IDRETRY and IDNO keep their ids 2, 4 and 7.
  const Case cases[] = {
      {"own number, buttons of the file", set, 10, -1, IDNO, "TESTSET", "Soll Periode 7 gebucht werden?", '?', 4, 7},
      {"own number, caller's buttons", set, 10, 0, IDOK, "TESTSET", "Soll Periode 7 gebucht werden?", '?', 0, 1},
      {"own text wins over the common one", set, 12, -1, IDCANCEL, "TESTSET", "Modul-Text für 12", '!', 1, 2},
      {"common store without a set", nullptr, 12, -1, IDOK, "", "Allgemeiner Text für 12", 'i', 0, 1},
      {"set falls back on the common store", set, 20, -1, IDRETRY, "", "Nur allgemein", '#', 2, 4},
      {"second common file", set, 30, -1, IDYES, "", "Aus der zweiten Datei", 'i', 3, 1},
      {"style none and escapes", set, 11, -1, IDOK, "TESTSET", "Zeile eins\nZeile zwei\tmit Tab \\ Ende", 0, 0, 1},
      {"unknown kind uses the file's", set, 10, 9, IDYES, "TESTSET", "Soll Periode 7 gebucht werden?", '?', 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop.answers = {c.button};
    // The value 7 goes along in each case. Texts without a placeholder ignore it; "Soll Periode
    // %ld" becomes "Soll Periode 7".
    EXPECT_EQ(box(c.handle, c.reference, c.kind, 7L), c.answer);
    const kiv::MessageBoxRequest& r = desktop.shown.back();
    // The record names the set where the text was found, not the one that was asked: number 20
    // asked through TESTSET is recorded without a set name.
    EXPECT_EQ(r.set, c.set);
    EXPECT_EQ(r.number, c.reference);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.style, c.style);
    EXPECT_EQ(r.kind, c.shownKind);
  }
}

TEST_F(MessageStoreTest, InlineTextsReadStyleMarkAndButtonCode) {
  struct Case {
    const char* inlineText;
    int kind;
    int button;
    std::string text;
    char style;
    int shownKind;
    QLB_RESP answer;
  };
  // For "!okcWeiter mit %ld?" the mark gives style '!', the code okc gives kind 1, and the rest is
  // formatted to "Weiter mit 42?". The longer codes must be tried before ok and yn, or a stray "c"
  // would stay in the text. In "ynFrage" the caller's kind 0 wins, yet the code is still taken
  // off.
  const Case cases[] = {
      {"?ynSoll die Buchung Nr %ld gelöscht werden?", -1, IDYES, "Soll die Buchung Nr 42 gelöscht werden?", '?', 4, 1},
      {"?ynSoll die Buchung Nr %ld gelöscht werden?", -1, IDNO, "Soll die Buchung Nr 42 gelöscht werden?", '?', 4, 7},
      {"ynSoll die Buchung Nr %ld gelöscht werden?", -1, IDYES, "Soll die Buchung Nr 42 gelöscht werden?", 0, 4, 1},
      {"#Eine Sitzung ist bereits aktiv.\n\nBitte schließen Sie sie.", -1, IDOK,
       "Eine Sitzung ist bereits aktiv.\n\nBitte schließen Sie sie.", '#', 0, 1},
      {"iSize of field is %ld", -1, IDOK, "Size of field is 42", 'i', 0, 1},
      {"!okcWeiter mit %ld?", -1, IDCANCEL, "Weiter mit 42?", '!', 1, 2},
      {"yncÄnderungen speichern?", -1, IDCANCEL, "Änderungen speichern?", 0, 3, 2},
      {"ynFrage", 0, IDOK, "Frage", 0, 0, 1},
      {"Text ohne Zeichen", -1, IDOK, "Text ohne Zeichen", 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inlineText);
    desktop.answers = {c.button};
    EXPECT_EQ(box(nullptr, text(c.inlineText), c.kind, 42L), c.answer);
    const kiv::MessageBoxRequest& r = desktop.shown.back();
    EXPECT_EQ(r.set, "");
    // A text handed over directly has no number, which the record shows as 0.
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.style, c.style);
    EXPECT_EQ(r.kind, c.shownKind);
  }
}

TEST_F(MessageStoreTest, MissingNumberStillShowsABoxThatNamesIt) {
  QLB_MSG set = Qlb_AppMsgInit("TESTSET");
  // The caller's kind 4 is kept even though there is no text to show.
  EXPECT_EQ(box(set, 999, 4), 1);
  EXPECT_EQ(desktop.shown.back().number, 999);
  EXPECT_EQ(desktop.shown.back().set, "TESTSET");
  EXPECT_NE(desktop.shown.back().text.find("999"), std::string::npos);
  EXPECT_NE(desktop.shown.back().text.find("TESTSET"), std::string::npos);
  EXPECT_EQ(desktop.shown.back().kind, 4);
  // Number 10 is in the module's file only, so the common store misses it. With -1 there are no
  // buttons of a file to use and the box falls back on kind 0. The blank after 10 in the search
  // keeps a longer number from matching.
  box(nullptr, 10, -1);
  EXPECT_NE(desktop.shown.back().text.find("Nr. 10 "), std::string::npos);
  EXPECT_EQ(desktop.shown.back().kind, 0);
  EXPECT_STREQ(Qlb__MsgGet(set, 999, nullptr, 0), "");
}

// Where long has 64 bits, a plain %ld would read more than a 32-bit caller passed. Both widths
// must print the same negative number, and the escaped %%ld must come through as a literal %ld.
TEST_F(MessageStoreTest, LongPlaceholdersTakeThirtyTwoBitValues) {
  int32_t narrow = -123456;
  long wide = -123456;
  EXPECT_STREQ(sprintfText(nullptr, text("%ld|%ld|%lu|%lx|%5ld|%%ld|%s"), narrow, wide, 7u, 255, 12, "x"),
               "-123456|-123456|7|ff|   12|%ld|x");
}

TEST_F(MessageStoreTest, FetchedTextsBelongToTheStoreOrAreCopiedBounded) {
  QLB_MSG set = Qlb_AppMsgInit("TESTSET");
  // Without a buffer the pointer leads into the store. Fetching another number in between must not
  // overwrite it, as a single shared buffer would.
  const char* own = Qlb__MsgGet(set, 12, nullptr, 0);
  EXPECT_STREQ(own, "Modul-Text für 12");
  Qlb__MsgGet(set, 10, nullptr, 0);
  EXPECT_STREQ(own, "Modul-Text für 12");
  EXPECT_STREQ(Qlb_MsgHGet(nullptr, 12, nullptr, 0), "Allgemeiner Text für 12");
  // Fetching takes off the mark and the button code but does not format: %ld stays in the text.
  EXPECT_STREQ(Qlb__MsgGet(nullptr, text("?ynFrage %ld"), nullptr, 0), "Frage %ld");

  char small[8];
  // With a buffer the result is the buffer itself. Eight bytes hold seven characters and the
  // terminator, hence "Modul-T".
  EXPECT_EQ(Qlb_MsgHGet(set, 12, small, sizeof small), small);
  EXPECT_STREQ(small, "Modul-T");
  // "für" is cut before its two-byte character rather than inside it.
  char cut[13];
  Qlb_MsgHGet(set, 12, cut, sizeof cut);
  EXPECT_STREQ(cut, "Modul-Text f");
}

TEST_F(MessageStoreTest, SizeZeroMeansTheFourHundredByteBuffer) {
  std::string longText(600, 'x');
  // Replaces two bytes by one two-byte character 300 times, so the text stays 600 bytes long and
  // has a character boundary at each even offset.
  for (size_t i = 0; i < 300; ++i) longText.replace(i * 2, 2, "ä");
  folder.write("messages/LONG.msg", "1\t-\tok\t" + longText + "\n");
  QLB_MSG set = Qlb_AppMsgInit("LONG");
  std::vector<char> buffer(1000, '#');
  Qlb_MsgHGet(set, 1, buffer.data(), 0);
  size_t n = std::strlen(buffer.data());
  // 400 bytes leave 399 for text. A whole number of two-byte characters makes that 398; an odd
  // length would mean a character cut in half. The '#' at index 400 shows that nothing was written
  // behind the limit.
  EXPECT_LE(n, 399u);
  EXPECT_GE(n, 398u);
  EXPECT_EQ(n % 2, 0u);
  EXPECT_EQ(buffer[400], '#');

  std::fill(buffer.begin(), buffer.end(), '#');
  // The formatting call takes no size and has to keep to the same 400 bytes. It returns the length
  // without the terminator.
  unsigned written = sprintfInto(set, 1, buffer.data());
  EXPECT_EQ(written, std::strlen(buffer.data()));
  EXPECT_LE(written, 399u);
  EXPECT_EQ(buffer[400], '#');
}

TEST_F(MessageStoreTest, FormattedTextsOfTheStoreOutliveSevenFurtherFormats) {
  QLB_MSG set = Qlb_AppMsgInit("TESTSET");
  const char* first = sprintfText(set, 10, 1L);
  // Values 2 to 8 are seven more results, so at least eight formatted texts must be valid at a
  // time. Callers may rely on that when they pass several of them to one call.
  for (long i = 2; i <= 8; ++i) sprintfText(set, 10, i);
  EXPECT_STREQ(first, "Soll Periode 1 gebucht werden?");
  EXPECT_STREQ(sprintfText(set, 999), "");
}

TEST_F(MessageStoreTest, TitleDefaultsToTheProductName) {
  kiv::setAppVersion("Kiv Buchhaltung", 6, 1);
  box(nullptr, 12, -1);
  EXPECT_EQ(desktop.shown.back().title, "Kiv Buchhaltung");
  // Setting a title returns the title now in force; null goes back to the product name.
  EXPECT_STREQ(Qlb_MsgSetTitle("Buchungslauf"), "Buchungslauf");
  box(nullptr, 12, -1);
  EXPECT_EQ(desktop.shown.back().title, "Buchungslauf");
  EXPECT_STREQ(Qlb_MsgSetTitle(nullptr), "Kiv Buchhaltung");
  box(nullptr, 12, -1);
  EXPECT_EQ(desktop.shown.back().title, "Kiv Buchhaltung");
  // TearDown does not touch the product name, so the test has to set it again itself.
  kiv::setAppVersion("Kiv", 0, 1);
}

TEST_F(MessageStoreTest, ApplicationTextsComeFromTheCommonStore) {
  EXPECT_STREQ(Qlb_AppMsgLoad(30), "Aus der zweiten Datei");
  char buffer[10];
  EXPECT_STREQ(Qlb_AppMsgLoad(30, buffer, sizeof buffer), "Aus der z");
  // Number 10 exists in the module's set only, and this call does not look there.
  EXPECT_STREQ(Qlb_AppMsgLoad(10), "");
}

TEST_F(MessageStoreTest, UnreadableLinesAreReportedAndSkipped) {
  // The first line stands behind a byte-order mark, which is no slip.
  std::string path = folder.write("messages/BROKEN.msg",
                                  "\xEF\xBB\xBF"
                                  "1\t?\tyn\tGute Zeile\n"
                                  "2\t?\tyn\n"
                                  "70000\t?\tyn\tzu groß\n"
                                  "x3\t?\tyn\tkeine Zahl\n"
                                  "4\tQ\tyn\tfalsches Symbol\n"
                                  "5\t?\tja\tfalsche Schaltflächen\n"
                                  "1\t?\tyn\tdoppelt\n"
                                  "6\t-\tok\tNoch gut\r\n");
  // A bad line costs just that line; the set still opens.
  QLB_MSG set = Qlb_AppMsgInit("BROKEN");
  ASSERT_NE(set, nullptr);
  // Number 1 appears twice in the file; the first text stays and the second line is reported.
  EXPECT_STREQ(Qlb__MsgGet(set, 1, nullptr, 0), "Gute Zeile");
  // This line ends in CR LF, and the CR must not become part of the text.
  EXPECT_STREQ(Qlb__MsgGet(set, 6, nullptr, 0), "Noch gut");
  std::vector<std::string> reports;
  for (const auto& line : kiv::Transcript::instance().lines())
    if (line.rfind("internal-error", 0) == 0) reports.push_back(line);
  ASSERT_EQ(reports.size(), 6u);
  for (size_t i = 0; i < reports.size(); ++i) {
    EXPECT_NE(reports[i].find("source=" + path), std::string::npos) << reports[i];
    EXPECT_NE(reports[i].find("line=" + std::to_string(i + 2)), std::string::npos) << reports[i];
  }
}

TEST_F(MessageStoreTest, TheShippedCommonStoreHoldsTheRuntimeTexts) {
  // Leaves the temporary folder for the files in the source tree; TearDown resets the folder
  // afterwards.
  kiv::setMessageFolder(std::string(KIV_SOURCE_DIR) + "/data/messages");
  for (long number : {61000L, 61001L, 61002L, 63001L}) EXPECT_STRNE(Qlb_AppMsgLoad(number), "") << number;
  // Stands after the lookups, so that slips found while the files are read are already in the
  // transcript.
  for (const auto& line : kiv::Transcript::instance().lines()) EXPECT_EQ(line.rfind("internal-error", 0), std::string::npos) << line;
}

}  // namespace
