/*
 * Takes today's date from the host on request, else stays null.
 */
#include "QlbDate.h"

#include "Today.h"

QlbDate::QlbDate(bool today) : QlbDate() {
  if (today) *this = kiv::today();
}
