#pragma once
// The runtime's date record and date class; recordsets bind date columns to it.
#include <cstdint>

struct QLB_DATE {
  int16_t year;
  uint8_t month;
  uint8_t day;
};

class QlbDate : public QLB_DATE {
 public:
  QlbDate() : QLB_DATE{0, 0, 0} {}
  // true: today, as the host's setting gives it
  explicit QlbDate(bool today);
  QlbDate(int y, int m, int d) : QLB_DATE{static_cast<int16_t>(y), static_cast<uint8_t>(m), static_cast<uint8_t>(d)} {}

  bool IsNull() const { return year == 0 && month == 0 && day == 0; }
  friend bool operator==(const QlbDate& a, const QlbDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
  }
};
