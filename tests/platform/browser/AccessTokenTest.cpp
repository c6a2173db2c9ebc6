// The token is all that stands between the company's data and any page of
// the machine: how it is found in a request and compared.
#include "AccessToken.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using kiv::browser::newAccessToken;
using kiv::browser::requestToken;
using kiv::browser::sameToken;

TEST(AccessToken, IsRandomHexOfFullLength) {
  std::string a = newAccessToken(), b = newAccessToken();
  EXPECT_THAT(a, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(a, b);
}

TEST(AccessToken, IsFoundInTheQueryOrTheCookie) {
  struct Case {
    const char* target;
    const char* cookie;
    const char* token;
  } cases[] = {
      {"/?token=abc", "", "abc"},
      {"/?x=1&token=abc&y=2", "", "abc"},
      {"/", "kiv_token=abc", "abc"},
      {"/", "other=1; kiv_token=abc; more=2", "abc"},
      {"/?token=", "kiv_token=abc", "abc"},    // an empty query token does not hide the cookie
      {"/?xtoken=abc", "", ""},                  // only the whole name counts
      {"/", "my_kiv_token=abc", ""},
      {"/ws", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(requestToken(c.target, c.cookie), c.token) << c.target << " | " << c.cookie;
}

TEST(AccessToken, MatchesOnlyWhole) {
  EXPECT_TRUE(sameToken("0123abcd", "0123abcd"));
  EXPECT_FALSE(sameToken("0123abce", "0123abcd"));
  EXPECT_FALSE(sameToken("0123abc", "0123abcd"));
  EXPECT_FALSE(sameToken("0123abcd0", "0123abcd"));
  EXPECT_FALSE(sameToken("", ""));  // a server without a token lets nobody in
}

}  // namespace
