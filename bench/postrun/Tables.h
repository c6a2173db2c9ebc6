#pragma once
// The tables a posting run changes, read back after a run so that the runs
// of the benchmark can be compared row by row and column by column.
#include <string>
#include <vector>

struct PostedTables {
  // One line per row in the order of the table's key, every column in it;
  // amounts as whole cents, so that sums added in another order compare
  // equal while any difference of a cent shows.
  std::vector<std::string> umsatz, journal, primanota, sachkonten;
};

PostedTables readPostedTables(const std::string& databaseFile);
// Empty when both are the same; else the table, the row and both lines of
// the first difference.
std::string firstDifference(const PostedTables& a, const PostedTables& b);
