/*
 * Drives the module-level message functions against two scratch sets and the common store, reading
 * the results from the answering desktop or from returned texts. One handle is shared by these
 * functions: Qlb_ModMsgInit sets it, Qlb_ModMsgTerm clears it, and while it is null the common
 * store answers. Tests that expect the module's own wording therefore open a set first. Boxes,
 * titles, plain texts and formatted texts are covered in turn, with attention to who frees a block
 * and where a text is cut.
 */
#include <malloc.h>

#include <cstring>

#include "HiLoFixture.h"
#include "QlbModMsg.h"
#include "Qlb_Malloc.h"

namespace {

using hilotest::HiLoTest;

class ModMsgTest : public HiLoTest {
 protected:
  // Closes the set even when a test stopped halfway, since the handle would otherwise carry over
  // into the next test.
  void TearDown() override {
    Qlb_ModMsgTerm();
    HiLoTest::TearDown();
  }
  // Valid only once a box has been shown, because back() on an empty list is undefined.
  const kiv::MessageBoxRequest& last() const { return desktop.shown.back(); }
};

TEST_F(ModMsgTest, TheCommonStoreAnswersBeforeInitAndAfterTerm) {
  EXPECT_EQ(Qlb_ModMsgHandle(), nullptr);
  Qlb_ModMsg(5L, 1L);
  EXPECT_EQ(last().text, "Allgemein: Meldung 1");
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  EXPECT_NE(Qlb_ModMsgHandle(), nullptr);
  Qlb_ModMsg(5L, 2L);
  EXPECT_EQ(last().text, "Testmodul: Frage 2?");
  EXPECT_EQ(last().set, "TESTMOD");
  Qlb_ModMsgTerm();
  EXPECT_EQ(Qlb_ModMsgHandle(), nullptr);
  Qlb_ModMsg(5L, 3L);
  EXPECT_EQ(last().text, "Allgemein: Meldung 3");
  // Ready does not mean that a module set is open: the handle is null here and the common store
  // suffices.
  EXPECT_TRUE(Qlb_ModMsgIsReady());
}

TEST_F(ModMsgTest, ASetThatCannotBeOpenedLeavesTheCommonStore) {
  EXPECT_FALSE(Qlb_ModMsgInit("FEHLT"));
  EXPECT_EQ(Qlb_ModMsgHandle(), nullptr);
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  // A failed opening also drops the set that was open before, so a caller cannot count on the old
  // handle staying in place.
  EXPECT_FALSE(Qlb_ModMsgInit("FEHLT"));
  EXPECT_EQ(Qlb_ModMsgHandle(), nullptr);
}

TEST_F(ModMsgTest, ASecondInitReplacesTheHandleWithoutClosingTheFirstSet) {
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  QLB_MSG first = Qlb_ModMsgHandle();
  ASSERT_TRUE(Qlb_ModMsgInit("OTHER"));
  EXPECT_NE(Qlb_ModMsgHandle(), first);
  EXPECT_STREQ(Qlb_ModMsgGet(5L), "Anderes Modul");
  // The first handle is still readable after the second init, so replacing it does not invalidate
  // copies a caller kept.
  EXPECT_STREQ(Qlb__MsgGet(first, 5, nullptr, 0), "Testmodul: Frage %ld?");
}

TEST_F(ModMsgTest, EachBoxFunctionPassesItsKind) {
  using NumberBox = QLB_RESP (*)(long, const long&);
  using TextBox = QLB_RESP (*)(const char*, const long&);
  using NumberBoxEx = QLB_RESP (*)(long, long, const long&);
  using TextBoxEx = QLB_RESP (*)(long, const char*, const long&);
  // The box functions are overloaded on number and text. The pointer type of the member picks the
  // overload, so a row names the same function twice.
  struct Case {
    NumberBox number;
    TextBox text;
    NumberBoxEx numberEx;
    TextBoxEx textEx;
    int kind;
  };
  const Case cases[] = {
      {Qlb_ModMsg, Qlb_ModMsg, Qlb_ModMsgEx, Qlb_ModMsgEx, -1},
      {Qlb_ModMsgYesNo, Qlb_ModMsgYesNo, Qlb_ModMsgExYesNo, Qlb_ModMsgExYesNo, 4},
      {Qlb_ModMsgYesNoCancel, Qlb_ModMsgYesNoCancel, Qlb_ModMsgExYesNoCancel, Qlb_ModMsgExYesNoCancel, 3},
      {Qlb_ModMsgOk, Qlb_ModMsgOk, Qlb_ModMsgExOk, Qlb_ModMsgExOk, 0},
      {Qlb_ModMsgOkCancel, Qlb_ModMsgOkCancel, Qlb_ModMsgExOkCancel, Qlb_ModMsgExOkCancel, 1},
      {Qlb_ModMsgRetryCancel, Qlb_ModMsgRetryCancel, Qlb_ModMsgExRetryCancel, Qlb_ModMsgExRetryCancel, 5},
      {Qlb_ModMsgAbortRetryIgnore, Qlb_ModMsgAbortRetryIgnore, Qlb_ModMsgExAbortRetryIgnore,
       Qlb_ModMsgExAbortRetryIgnore, 2},
  };
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  // Kind -1 shows the buttons the message defines: yes and no for message 5
  // and for the inline text's "yn".
  for (const Case& c : cases) {
    int expected = c.kind < 0 ? 4 : c.kind;
    SCOPED_TRACE(c.kind);
    c.number(5L, 9L);
    EXPECT_EQ(last().kind, expected);
    EXPECT_EQ(last().text, "Testmodul: Frage 9?");
    // The inline text carries its own header: an icon character, then the button code, then the
    // words. From "?ynInline %ld" with 9 the box shows "Inline 9".
    c.text("?ynInline %ld", 9L);
    EXPECT_EQ(last().kind, expected);
    EXPECT_EQ(last().text, "Inline 9");
    c.numberEx(0, 5L, 8L);
    EXPECT_EQ(last().kind, expected);
    EXPECT_EQ(last().text, "Testmodul: Frage 8?");
    // Here the text starts directly with the button code, without the icon character that the
    // plain form has.
    c.textEx(0, "ynInline %ld", 8L);
    EXPECT_EQ(last().kind, expected);
    EXPECT_EQ(last().text, "Inline 8");
  }
}

TEST_F(ModMsgTest, AnInlineYesNoQuestionAnswersOneOrSeven) {
  // The answers are used up in order. IDYES comes back as 1, not as its own value 6, while IDNO
  // and IDCANCEL keep 7 and 2.
  desktop.answers = {IDYES, IDNO, IDCANCEL};
  EXPECT_EQ(Qlb_ModMsg("ynSoll die Buchung Nr %ld gelöscht werden?", 4711L), 1);
  EXPECT_EQ(last().text, "Soll die Buchung Nr 4711 gelöscht werden?");
  EXPECT_EQ(Qlb_ModMsg("ynSoll die Buchung Nr %ld gelöscht werden?", 4711L), 7);
  EXPECT_EQ(Qlb_ModMsgYesNoCancel("?Weiter?"), 2);
}

TEST_F(ModMsgTest, TitleByIdZeroReturnsToTheDefault) {
  kiv::setAppVersion("Kiv Test", 1, 1);
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  EXPECT_STREQ(Qlb_ModSetTitle(6), "Titel des Testmoduls");
  Qlb_ModMsgOk(5L, 1L);
  EXPECT_EQ(last().title, "Titel des Testmoduls");
  EXPECT_STREQ(Qlb_ModSetTitle("Eigener Titel"), "Eigener Titel");
  // Zero is no message number here but brings back the application's name as the title. Both the
  // int and the long overload have to treat it so.
  EXPECT_STREQ(Qlb_ModSetTitle(0), "Kiv Test");
  EXPECT_STREQ(Qlb_ModSetTitle(6L), "Titel des Testmoduls");
  EXPECT_STREQ(Qlb_ModSetTitle(0L), "Kiv Test");
  // The application name is global and TearDown does not restore it, so the test does.
  kiv::setAppVersion("Kiv", 0, 1);
}

TEST_F(ModMsgTest, TextsWithoutABufferComeInAFreshZeroedBlock) {
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  EXPECT_STREQ(Qlb_ModMsgGet(6), "Titel des Testmoduls");
  EXPECT_STREQ(Qlb_ModMsgGet(5L), "Testmodul: Frage %ld?");

  const char* text = Qlb_ModMsgGetBuf(6L, nullptr, 0);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "Titel des Testmoduls");
  EXPECT_GE(malloc_usable_size(const_cast<char*>(text)), 400u);
  // Checks the tail behind the text up to byte 400, so a caller may rely on zeros there and not
  // just on one terminator.
  for (size_t i = std::strlen(text); i < 400; ++i) ASSERT_EQ(text[i], '\0') << i;
  Qlb_Free(const_cast<char*>(text));

  // A size counts the terminator: 6 leaves room for the five characters of "Titel". The 12 bytes
  // of the caller's array below hold eleven.
  const char* sized = Qlb_ModMsgGetBuf(6, nullptr, 6);
  EXPECT_STREQ(sized, "Titel");
  Qlb_Free(const_cast<char*>(sized));

  char own[12];
  EXPECT_EQ(Qlb_ModMsgGetBuf(6L, own, sizeof own), own);
  EXPECT_STREQ(own, "Titel des T");

  char* buffer = nullptr;
  EXPECT_EQ(Qlb_ModMsgBuffer(nullptr, 10), nullptr);
  char* made = Qlb_ModMsgBuffer(&buffer, 0);
  EXPECT_EQ(made, buffer);
  // The pointer is already set by the call before, so the same block comes back instead of a
  // second one, and a single free is enough.
  EXPECT_EQ(Qlb_ModMsgBuffer(&buffer, 0), made);
  Qlb_Free(buffer);
}

TEST_F(ModMsgTest, NoBlockGivesNullAndOneReport) {
  kiv::failNextAllocations(1);
  EXPECT_EQ(Qlb_ModMsgGetBuf(6L, nullptr, 0), nullptr);
  EXPECT_EQ(reports().size(), 1u);
}

TEST_F(ModMsgTest, FormattedTexts) {
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  EXPECT_STREQ(Qlb_ModMsgSprintf(5L, 12L), "Testmodul: Frage 12?");
  EXPECT_STREQ(Qlb_ModMsgSprintf("%s-%ld", "A", 3L), "A-3");
  char buffer[QLB_MSG_BUFSIZE];
  EXPECT_EQ(Qlb_ModMsgSprintfBuf(5L, buffer, 123L), std::strlen("Testmodul: Frage 123?"));
  EXPECT_STREQ(buffer, "Testmodul: Frage 123?");
  EXPECT_EQ(Qlb_ModMsgSprintfBuf("Nr %ld", buffer, -5L), 5u);
  EXPECT_STREQ(buffer, "Nr -5");
  std::string longText(600, 'y');
  // The 600 characters do not fit. The result counts what was stored without the terminator, not
  // the length that was wanted.
  EXPECT_EQ(Qlb_ModMsgSprintfBuf("%s", buffer, longText.c_str()), QLB_MSG_BUFSIZE - 1);
}

// Packs typed values into the argument list that the V functions take, and hands it over within
// the same expression so that the temporary list is still alive during the call.
template <typename... A>
const char* viaList(long id, const A&... values) {
  return Qlb_ModMsgVSprintf(id, kiv::messageArgs(values...));
}

template <typename... A>
unsigned viaListBuf(char* buffer, int id, const A&... values) {
  return Qlb_ModMsgVSprintfBuf(id, buffer, kiv::messageArgs(values...));
}

TEST_F(ModMsgTest, FormattedTextsFromAnArgumentList) {
  ASSERT_TRUE(Qlb_ModMsgInit("TESTMOD"));
  EXPECT_STREQ(viaList(5L, 77L), "Testmodul: Frage 77?");
  char buffer[QLB_MSG_BUFSIZE];
  EXPECT_EQ(viaListBuf(buffer, 5, 78L), std::strlen("Testmodul: Frage 78?"));
  EXPECT_STREQ(buffer, "Testmodul: Frage 78?");
}

}  // namespace
