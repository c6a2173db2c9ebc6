#include "RFX_Date.h"

#include <cstdio>
#include <string>

namespace {

// Accepts "YYYY-MM-DD", a timestamp beginning with it, and "YYYYMMDD".
bool parseDate(std::string_view text, QlbDate& date) {
  std::string s(text);
  int y = 0, m = 0, d = 0;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 &&
      !(s.size() >= 8 && std::sscanf(s.c_str(), "%4d%2d%2d", &y, &m, &d) == 3))
    return false;
  if (y <= 0 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  date = QlbDate(y, m, d);
  return true;
}

class DateCodec final : public kiv::afxdb::FieldCodec {
 public:
  kiv::afxdb::CellKind kind() const override { return kiv::afxdb::CellKind::Text; }
  SQLSMALLINT parameterType() const override { return SQL_TYPE_DATE; }
  void clear(void* m, int) const override { *static_cast<QlbDate*>(m) = QlbDate(); }
  void load(void* m, int64_t, double, std::string_view s, int) const override {
    QlbDate date;
    parseDate(s, date);
    *static_cast<QlbDate*>(m) = date;
  }
  bool save(const void* m, kiv::afxdb::CellValue& out, int) const override {
    const QlbDate& date = *static_cast<const QlbDate*>(m);
    if (date.IsNull()) return false;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    out.s = text;
    return true;
  }
  void normalise(std::string& text, int) const override {
    QlbDate date;
    kiv::afxdb::CellValue v;
    if (parseDate(text, date) && save(&date, v, 0)) text = v.s;
  }
};

const DateCodec dateCodec;

}  // namespace

void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, QlbDate& value) { pFX->Field(szName, &value, dateCodec, 0); }
