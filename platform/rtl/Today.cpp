/*
 * Answers with the date given to setToday while that is not null, otherwise with the local
 * calendar date.
 */
#include "Today.h"

#include <ctime>

namespace kiv {

namespace {
QlbDate fixedToday;
}

QlbDate today() {
  if (!fixedToday.IsNull()) return fixedToday;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return QlbDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void setToday(const QlbDate& date) { fixedToday = date; }

}  // namespace kiv
