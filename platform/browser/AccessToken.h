#pragma once
// The token that lets a browser in: random, in the address the server
// prints, then kept in a cookie of the page. A request without it gets
// nothing of the company.
#include <string>
#include <string_view>

namespace kiv::browser {

// 32 hexadecimal digits from the system's random source.
std::string newAccessToken();

// Compares in time independent of where the texts differ.
bool sameToken(std::string_view given, std::string_view expected);

// The token a request carries: `token=` in the query, else the cookie.
std::string requestToken(std::string_view target, std::string_view cookieHeader);

inline constexpr std::string_view kTokenCookie = "kiv_token";

}  // namespace kiv::browser
