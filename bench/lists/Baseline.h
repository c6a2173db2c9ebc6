#pragma once
// The floor of the journal list: the journal's rows read by one raw-ODBC
// query in the list's sort order, each row's texts formatted, measured and
// drawn at the list's places on A4 pages across through platform/gdi into
// one PDF file.
#include <string>

struct Drawn {
  long rows = 0;
  long pages = 0;
};

// Throws std::runtime_error or DatabaseError on any failure.
Drawn drawBaseline(const std::string& database, const std::string& pdf);
