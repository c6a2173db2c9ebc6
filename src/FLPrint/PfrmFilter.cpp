/*
 * Puts together the where clauses that pick documents for the form print. Build clears the text it
 * is handed and strings its conditions together through Add, which writes AND or OR only when
 * something already stands before the new condition. Conditions on empty column names are left
 * out.
 */
#include "PfrmFilter.h"

#include <cstring>

#include "SqlText.h"

void PfrmFilter::Add(std::string& filter, bool andJoin, bool openParenthesis, const char* column, const char* op,
                     const char* value, long number, bool closeParenthesis) {
  if (!filter.empty()) filter += andJoin ? " AND " : " OR ";
  if (openParenthesis) filter += "( ";
  filter += column;
  filter += op;
  if (!value) filter += std::to_string(number);
  else if (std::strcmp(value, "NULL") == 0) filter += value;
  // The value comes from the join file: as a literal it can never change the statement.
  else filter += SqlQuote(value).str();
  if (closeParenthesis) filter += " )";
}

void PfrmFilter::Build(std::string& filter, long number, bool greater, long year, bool yearGreater,
                       bool withoutLineFilter) const {
  const JoinInfo& e = *entry_;
  if (year < 0) year = e.year;
  const char* numberOp = greater ? " > " : " = ";
  const char* yearOp = yearGreater ? " > " : " = ";
  // The same number in a later year: number 7 with year 2003 gives number = 7 and year > 2003. If
  // either is 0, the operator asked for stands.
  if (yearGreater && number != 0 && year != 0) numberOp = " = ";
  filter.clear();
  Add(filter, true, false, e.tables.MakeFieldName(0, e.numberColumn), numberOp, nullptr, number, false);
  if (e.yearColumn[0] && year > 0) Add(filter, true, false, e.tables.MakeFieldName(0, e.yearColumn), yearOp, nullptr, year, false);
  if (e.relationColumn[0] && e.relation[0])
    Add(filter, true, false, e.tables.MakeFieldName(0, e.relationColumn), " = ", e.relation, 0, false);
  // Both 0 and NULL count as unprinted. The parentheses keep the OR from loosening the conditions
  // before it.
  if (e.printedColumn[0] && e.originals) {
    std::string printed = e.tables.MakeFieldName(0, e.printedColumn);
    Add(filter, true, true, printed.c_str(), " = ", nullptr, 0, false);
    Add(filter, false, false, printed.c_str(), " IS ", "NULL", 0, true);
  }
  // This condition names table 1, so callers that query table 0 alone must leave it out.
  if (!withoutLineFilter && e.secondColumn[0])
    Add(filter, true, false, e.tables.MakeFieldName(1, e.secondColumn), " <> ", nullptr, 0, false);
}
