// The expression calls of the engine's interface over kiv::report::Expression.
#include <map>
#include <memory>

#include "Expression.h"
#include "Utf8.h"

namespace {

using kiv::report::Expression;

// Expressions handed out, so that a stale or foreign handle is refused
// instead of followed.
std::map<HLLEXPR, std::unique_ptr<Expression>>& live() {
  // The table owns the expressions; each key is the address of the expression it maps to.
  static std::map<HLLEXPR, std::unique_ptr<Expression>> table;
  return table;
}

}  // namespace

// A null text is parsed as an empty one, which fails. Clearing expressionError first keeps an
// older message from outliving a successful parse.
HLLEXPR LlExprParseA(int job, const char* text, bool fields) {
  kiv::report::Job* j = kiv::report::openJob(job);
  if (!j) return nullptr;
  j->expressionError.clear();
  std::unique_ptr<Expression> e = Expression::parse(text ? text : "", j->definitions, fields, j->expressionError);
  if (!e) return nullptr;
  // Taken before the move, which leaves e null.
  HLLEXPR handle = e.get();
  live()[handle] = std::move(e);
  return handle;
}

int LlExprErrorA(int job, char* buffer, unsigned size) {
  kiv::report::Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  if (!buffer || size == 0) return LL_ERR_PARAMETER;
  kiv::copyBounded(buffer, size, j->expressionError);
  return 0;
}

int LlExprEvaluate(int job, HLLEXPR expression, char* buffer, unsigned size) {
  kiv::report::Job* j = kiv::report::openJob(job);
  if (!j) return LL_ERR_BAD_JOBHANDLE;
  auto at = live().find(expression);
  // The null handle of a failed parse is never in the table, so it is refused here too.
  if (at == live().end() || !buffer || size == 0) return LL_ERR_PARAMETER;
  kiv::report::Value v;
  std::string error;
  if (!at->second->evaluate(*j, v, error)) {
    // Kept in the job for LlExprErrorA, since the return code only says that evaluation failed.
    j->expressionError = error;
    kiv::copyBounded(buffer, size, "");
    return LL_ERR_EXPRESSION;
  }
  kiv::copyBounded(buffer, size, kiv::report::plainText(v));
  return 0;
}

// Erasing destroys the expression; a handle not in the table changes nothing.
void LlExprFree(int, HLLEXPR expression) { live().erase(expression); }
