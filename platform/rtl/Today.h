#pragma once
// Today's date as the host sets it: the calendar date, unless a run fixes
// one (kivhost run --today), so that every module of a run sees the same day.
#include "QlbDate.h"

namespace kiv {

QlbDate today();
void setToday(const QlbDate& date);  // a null date returns to the calendar

}  // namespace kiv
