#pragma once
// Expressions of the report engine: numbers, texts in double quotes, True
// and False, the names a job defined, + - * / (+ also joins texts),
// = <> < <= > >=, and, or, not, parentheses and the functions of
// docs/report-engine.md. Names are checked when an expression is parsed;
// their values are read when it is evaluated, so a name defined again shows
// its new contents.
#include <memory>
#include <string>
#include <vector>

#include "Job.h"
#include "Value.h"

namespace kiv::report {

struct Node;

class Expression {
 public:
  // Null when the text does not parse; `error` says why. With `fields` the
  // expression may name the job's fields as well as its variables.
  static std::unique_ptr<Expression> parse(const std::string& text, const JobDefinitions& defs, bool fields,
                                           std::string& error);
  ~Expression();

  // False when a value does not suit its operator or function; `error` says why.
  bool evaluate(const Job& job, Value& out, std::string& error) const;

 private:
  explicit Expression(std::unique_ptr<Node> root, bool fields);
  std::unique_ptr<Node> root_;
  bool fields_;
};

// The value of a definition's contents, read by its type.
Value valueOf(const Definition& d);

}  // namespace kiv::report
