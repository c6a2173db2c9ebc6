/*
 * Checks how an ODBC connection string is built, pair by pair, in a buffer of the caller. A
 * successful Qlb_ConnectAdd appends "key=value;" and moves the length along, and the first one
 * also writes the "ODBC;" prefix. A refused call must leave text and length as they were and add a
 * report to the shared transcript, which SetUp empties.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Connect.h"
#include "Transcript.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class ConnectAdd : public ::testing::Test {
 protected:
  void SetUp() override { kiv::Transcript::instance().clear(); }
  const std::vector<std::string>& reports() const { return kiv::Transcript::instance().lines(); }
  char text[QLB_CONNECT_SIZE] = "";
  int length = 0;
};

TEST_F(ConnectAdd, BuildsTheStringPairByPairFromAnEmptyText) {
  length = 99;  // an empty text starts again, whatever length it is given
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "SQLite3", "Driver"));
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "", "DBQ"));
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "u", "UID"));
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "/p", "DDFPATH"));
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "/p", "DATAPATH"));
  EXPECT_STREQ(text, "ODBC;Driver=SQLite3;DBQ=;UID=u;DDFPATH=/p;DATAPATH=/p;");
  EXPECT_EQ(length, static_cast<int>(std::string(text).size()));
  // Without a key the value stands alone and only the semicolon is added, five characters here.
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "ohne", nullptr));
  EXPECT_STREQ(text + length - 5, "ohne;");
  EXPECT_TRUE(reports().empty());
}

TEST_F(ConnectAdd, AValueThatWouldPassTheLimitAddsNothing) {
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "SQLite3", "Driver"));  // 20 characters
  // 20 + "DBQ=" + value + ";" = 2046 still fits, one more character does not
  EXPECT_TRUE(Qlb_ConnectAdd(text, length, std::string(2021, 'x').c_str(), "DBQ"));
  EXPECT_EQ(length, QLB_CONNECT_MAX);
  const std::string full = text;
  // Even an empty value without a key needs one character for its semicolon, which would make
  // 2047.
  EXPECT_FALSE(Qlb_ConnectAdd(text, length, "", nullptr));
  EXPECT_EQ(text, full);
  EXPECT_EQ(length, QLB_CONNECT_MAX);
  ASSERT_EQ(reports().size(), 1u);
  EXPECT_THAT(reports()[0], HasSubstr("source=\"StaticLow\\\\Connect\" line=25"));

  char empty[QLB_CONNECT_SIZE] = "";
  int none = 0;
  // Prefix, key, value and semicolon come to 5 + 4 + 2040 + 1 = 2050. The prefix must not remain
  // behind either.
  EXPECT_FALSE(Qlb_ConnectAdd(empty, none, std::string(2040, 'x').c_str(), "DBQ"));
  EXPECT_STREQ(empty, "") << "an empty text stays empty";
  EXPECT_EQ(none, 0);
}

TEST_F(ConnectAdd, ValuesThatWouldEndAValueOrAddAKeyAreRefused) {
  ASSERT_TRUE(Qlb_ConnectAdd(text, length, "SQLite3", "Driver"));
  const std::string before = text;
  // A semicolon would end the value and let the rest pass as a further key, here UID. Braces are
  // ODBC's quoting characters and are refused too.
  for (const char* value : {"/daten/FIBU;UID=admin", "{x}", "a}b"}) {
    EXPECT_FALSE(Qlb_ConnectAdd(text, length, value, "DBQ")) << value;
    EXPECT_EQ(text, before) << value;
  }
  EXPECT_FALSE(Qlb_ConnectAdd(text, length, "x", "DBQ;UID"));
  EXPECT_EQ(text, before);
  EXPECT_EQ(length, static_cast<int>(before.size()));
  // Three values and one key were refused, with one report apiece.
  EXPECT_EQ(reports().size(), 4u);
}

}  // namespace
