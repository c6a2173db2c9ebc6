/*
 * Checks what an internal error leaves behind and how the heap calls behave when memory is made to
 * run out. Reports go both to the transcript, which is cleared before each report test, and to the
 * error stream, which is captured to keep the test output readable. Forced allocation failures are
 * a process-wide count that has to be used up or reset.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Heap.h"
#include "InternalError.h"
#include "Transcript.h"

namespace {

class ReportsTest : public ::testing::Test {
 protected:
  void SetUp() override { kiv::Transcript::instance().clear(); }
  const std::vector<std::string>& lines() { return kiv::Transcript::instance().lines(); }
};

TEST_F(ReportsTest, InternalErrorsAreReportedOnlyWhenTheConditionHolds) {
  // The call returns its condition, so it can stand inside an if; a false condition must leave no
  // line.
  EXPECT_FALSE(Qlb__InternalError(false, 1000, "Gridlink", 1215));
  EXPECT_TRUE(lines().empty());
  testing::internal::CaptureStderr();
  EXPECT_TRUE(Qlb__InternalError(true, 1000, "Gridlink", 1215));
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(lines().size(), 1u);
  EXPECT_EQ(lines()[0], "internal-error source=Gridlink line=1215 text=\"Fehlercode 1000\"");
  EXPECT_NE(err.find("Gridlink"), std::string::npos);
  EXPECT_NE(err.find("1215"), std::string::npos);
}

TEST_F(ReportsTest, MessageErrorsCarryBothTextsWithoutTheStyleMark) {
  struct Case {
    const char* text;
    const char* second;
    std::string expected;
  };
  // The marks '#' and '!' are cut off, but the "i" of "iSize" stays here, unlike in a message box.
  // A second text follows after a line break, which the transcript writes as \n; a null second
  // text adds no break.
  const Case cases[] = {
      {"#Interner Fehler: Das Feld 'x' fehlt.", nullptr, "\"Interner Fehler: Das Feld 'x' fehlt.\""},
      {"!Internal Error: SORT style must not be used!", "", "\"Internal Error: SORT style must not be used!\""},
      {"Währung fehlt", "Hauswährung 3", "\"Währung fehlt\\nHauswährung 3\""},
      {"iSize of field", nullptr, "\"iSize of field\""},
      {nullptr, nullptr, "\"\""},
  };
  testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    kiv::Transcript::instance().clear();
    EXPECT_TRUE(Qlb__MsgErr("LIB\\Chartbase\\Chartbase", 159, c.text, c.second, 0));
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], "internal-error source=\"LIB\\\\Chartbase\\\\Chartbase\" line=159 text=" + c.expected);
  }
  testing::internal::GetCapturedStderr();
}

TEST(HeapTest, ForcedFailuresHitExactlyTheNextRequests) {
  kiv::failNextAllocations(2);
  // Both kinds of request draw on the same count, so one of each uses up the two failures.
  EXPECT_EQ(Qlb_HeapAlloc(10), nullptr);
  EXPECT_EQ(Qlb_HeapCalloc(10), nullptr);
  // A request for 0 bytes still returns a pointer, so callers can treat null as failure.
  void* a = Qlb_HeapAlloc(0);
  ASSERT_NE(a, nullptr);
  auto* z = static_cast<unsigned char*>(Qlb_HeapCalloc(64));
  ASSERT_NE(z, nullptr);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(z[i], 0);
  Qlb_HeapFree(a);
  Qlb_HeapFree(z);
  Qlb_HeapFree(nullptr);
  kiv::failNextAllocations(3);
  // Setting 0 cancels the three pending failures; otherwise they would hit whatever allocates
  // next.
  kiv::failNextAllocations(0);
  void* b = Qlb_HeapAlloc(1);
  EXPECT_NE(b, nullptr);
  Qlb_HeapFree(b);
}

}  // namespace
