/*
 * Runs the volume and file functions against temporary folders. Each test builds a CompanyHost on
 * the folder's prefix, writes an app.ini whose [Laufwerke] section gives drives a folder, and then
 * compares the paths, types and lengths that come back. The ini is written before the first
 * Qlb_Lfn call, since the expected drives come from it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RtlFixtures.h"
#include "Volumes.h"

using rtltest::CompanyHost;
using kivtest::TempDir;

namespace {

// The entries lie in one block, so the address of the first character and the number of entries,
// 8, are enough for the call to fill them.
struct Slots {
  char list[8][QLB_LFN_VOLENTRY];
  int count = 0;
  Slots() { count = Qlb_LfnVolList(&list[0][0], 8); }
};

}  // namespace

// The diskette drives are always the first two entries, set or not.
TEST(Volumes, DisketteDrivesFromTheSettings) {
  struct Case {
    bool a, b;
    int typeA, typeB;
  } cases[] = {
      {true, true, QLB_VOL_DISKETTE, QLB_VOL_DISKETTE},
      {false, true, QLB_VOL_NONE, QLB_VOL_DISKETTE},
      {true, false, QLB_VOL_DISKETTE, QLB_VOL_NONE},
      {false, false, QLB_VOL_NONE, QLB_VOL_NONE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + std::to_string(c.b));
    TempDir company;
    CompanyHost host(company.prefix());
    std::string ini = "[Laufwerke]\n";
    if (c.a) ini += "A=" + company.prefix() + "stick\n";
    if (c.b) ini += "B=" + company.prefix() + "diskette/\n";
    company.write("app.ini", ini);
    Slots s;
    ASSERT_GE(s.count, 3);
    // A is set without a closing slash and B with one, yet both come back ending in a slash. An
    // unset drive leaves an empty entry and does not move the others up, so the root stays at
    // index 2.
    EXPECT_EQ(std::string(s.list[0]), c.a ? company.prefix() + "stick/" : "");
    EXPECT_EQ(std::string(s.list[1]), c.b ? company.prefix() + "diskette/" : "");
    EXPECT_EQ(std::string(s.list[2]), "/");
    EXPECT_EQ(Qlb_LfnVolType(s.list[0]), c.typeA);
    EXPECT_EQ(Qlb_LfnVolType(s.list[1]), c.typeB);
    EXPECT_EQ(Qlb_LfnVolType(s.list[2]), QLB_VOL_FIXED);
  }
}

TEST(Volumes, FindFitAndLength) {
  TempDir company;
  CompanyHost host(company.prefix());
  company.write("app.ini", "[Laufwerke]\nA=" + company.prefix() + "a\n");
  std::string file = company.write("a/DTAUS1", std::string(1000, 'x'));
  EXPECT_TRUE(Qlb_LfnVolFind((company.prefix() + "a").c_str()));
  EXPECT_TRUE(Qlb_LfnVolFind("/"));
  EXPECT_EQ(Qlb_LfnFileLength(file.c_str()), 1000);
  // -1 tells a missing file from an empty one, whose length would be 0.
  EXPECT_EQ(Qlb_LfnFileLength((company.prefix() + "missing").c_str()), -1);
  EXPECT_TRUE(Qlb_LfnFileFitToVol(file.c_str(), (company.prefix() + "a/").c_str()));
  EXPECT_FALSE(Qlb_LfnFileFitToVol(file.c_str(), (company.prefix() + "nowhere/").c_str()));

  char found[QLB_LFN_VOLENTRY] = "";
  // The search ignores case, and the buffer receives the name as it is on disk: dtaus1 finds
  // DTAUS1.
  EXPECT_TRUE(Qlb_LfnFileFindFirst((company.prefix() + "a/dtaus1").c_str(), found, sizeof found));
  EXPECT_EQ(std::string(found), file);
  EXPECT_TRUE(Qlb_LfnFileFindFirst((company.prefix() + "a/DTA*").c_str(), found, sizeof found));
  EXPECT_FALSE(Qlb_LfnFileFindFirst((company.prefix() + "a/DTAUS2").c_str(), found, sizeof found));
}
