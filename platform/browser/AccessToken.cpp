/*
 * Makes the access token, finds the one a request carries and compares the two. The server makes
 * one at its start and passes each request through requestToken and then sameToken.
 */
#include "AccessToken.h"

#include <sys/random.h>

#include <cstdio>
#include <stdexcept>

namespace kiv::browser {

namespace {

// The value of `name=` in a list of "name=value" pairs split by `separator`.
std::string_view pairValue(std::string_view list, std::string_view name, char separator) {
  // The first match wins. The '=' must follow the name directly, so "tokens=1" is no match for
  // "token"; leading blanks are dropped because cookies are split by "; ".
  while (!list.empty()) {
    size_t end = list.find(separator);
    std::string_view pair = list.substr(0, end);
    while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
    if (pair.size() > name.size() && pair.substr(0, name.size()) == name && pair[name.size()] == '=')
      return pair.substr(name.size() + 1);
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return {};
}

}  // namespace

std::string newAccessToken() {
  unsigned char bytes[16];
  if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
    throw std::runtime_error("Der Zufallsgenerator des Systems liefert keinen Zugangsschlüssel.");
  std::string token;
  // Two digits and the terminating zero; 16 bytes give 32 digits.
  char hex[3];
  for (unsigned char b : bytes) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    token += hex;
  }
  return token;
}

bool sameToken(std::string_view given, std::string_view expected) {
  // An empty expected token matches nothing, not even an empty given one.
  if (given.size() != expected.size() || expected.empty()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

std::string requestToken(std::string_view target, std::string_view cookieHeader) {
  size_t query = target.find('?');
  if (query != std::string_view::npos) {
    std::string_view value = pairValue(target.substr(query + 1), "token", '&');
    // An empty `token=` falls through to the cookie.
    if (!value.empty()) return std::string(value);
  }
  return std::string(pairValue(cookieHeader, kTokenCookie, ';'));
}

}  // namespace kiv::browser
