#pragma once
// The where clauses of the form print: one document, the next document of a
// range, and the range the print-forms dialog proposes and searches.
#include <string>

#include "JoinInfo.h"

class PfrmFilter {
 public:
  explicit PfrmFilter(const JoinInfo& entry) : entry_(&entry) {}

  // number with " > " (greater) or " = "; year < 0 means the entry's year,
  // 0 any year; yearGreater asks for the same number in a later year.
  void Build(std::string& filter, long number, bool greater, long year, bool yearGreater,
             bool withoutLineFilter) const;

  // Appends "column operator value"; a value text other than NULL becomes a
  // quoted literal, without one the long value is written.
  static void Add(std::string& filter, bool andJoin, bool openParenthesis, const char* column, const char* op,
                  const char* value, long number, bool closeParenthesis);

 private:
  const JoinInfo* entry_;
};
