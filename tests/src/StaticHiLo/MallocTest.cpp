/*
 * Forces allocation requests to fail and checks that the caller gets null plus one report in the
 * transcript. Whether a module set is open decides which store words that report.
 */
#include <cstring>

#include "HiLoFixture.h"
#include "QlbModMsg.h"
#include "Qlb_Malloc.h"

namespace {

using hilotest::HiLoTest;

class MallocTest : public HiLoTest {
 protected:
  // The module set and the armed failure are global, so both are reset before the base class takes
  // the message folder away.
  void TearDown() override {
    Qlb_ModMsgTerm();
    kiv::failNextAllocations(0);
    HiLoTest::TearDown();
  }
};

TEST_F(MallocTest, AFailedRequestGivesNullAndExactlyOneReport) {
  struct Case {
    const char* set;  // null: the common store
    bool zeroed;
    std::string text;
  };
  const Case cases[] = {
      {"TESTMOD", false, "\"Testmodul: kein Speicher mehr\""},
      {"TESTMOD", true, "\"Testmodul: kein Speicher mehr\""},
      {nullptr, false, "\"Allgemein: kein Speicher mehr\""},
      {nullptr, true, "\"Allgemein: kein Speicher mehr\""},
  };
  for (const Case& c : cases) {
    kiv::Transcript::instance().clear();
    if (c.set) ASSERT_TRUE(Qlb_ModMsgInit(c.set));
    else Qlb_ModMsgTerm();
    // Armed after the set is opened, so the opening cannot use up the single failure.
    kiv::failNextAllocations(1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.zeroed ? Qlb_Calloc(32) : Qlb_Malloc(32), nullptr);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0], "internal-error source=\"StaticHiLo\\\\Qlb_Malloc\" line=28 text=" + c.text);
    EXPECT_TRUE(desktop.shown.empty());
  }
}

TEST_F(MallocTest, BlocksOtherwiseComeWithoutReport) {
  auto* block = static_cast<unsigned char*>(Qlb_Calloc(100));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(block[i], 0);
  Qlb_Free(block);
  // A request for zero bytes still yields a block that must be freed.
  void* empty = Qlb_Malloc(0);
  EXPECT_NE(empty, nullptr);
  Qlb_Free(empty);
  Qlb_Free(nullptr);
  EXPECT_TRUE(reports().empty());
}

}  // namespace
