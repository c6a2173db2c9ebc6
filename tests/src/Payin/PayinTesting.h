#pragma once
// What the payroll import's tests share: a line of the booking file as the
// payroll program writes it, in UTF-8 (the tests convert it to CP850 where
// they write a file).
#include <cstdio>
#include <string>

namespace payintest {

struct Zeile {
  std::string code = "001";
  std::string text = "Lohn";
  std::string datum = "31.01.24";
  char seite = 'S';
  long konto1 = 341000, konto2 = 317400;
  std::string betrag = "100.00";
  std::string waehrung;  // empty: the line ends at column 62

  // The fixed columns: code 0-2, text 3-23, date 28-35, side 36, accounts
  // 37-44 and 45-52, amount 53-61, currency 62-64.
  std::string text850() const;
};

// UTF-8 to CP850 and back, for the files the tests write and read.
std::string cp850(const std::string& utf8);
std::string utf8(const std::string& cp850);

}  // namespace payintest
