#pragma once
// The floor of the account statements: the journal rows of the customers of
// a range read by one raw-ODBC query in account order, and for each account
// the same document, pages and lines drawn through the print library into
// the output folder of `company`.
#include <string>

struct Drawn {
  long documents = 0;
  long pages = 0;
  long rows = 0;
};

// Throws std::runtime_error on any failure.
Drawn drawBaseline(const std::string& company, long firstAccount, long lastAccount, int firstPeriod, int lastPeriod);
