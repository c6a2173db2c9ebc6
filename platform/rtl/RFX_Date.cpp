#include "RFX_Date.h"

#include <string>

#include "DateText.h"

namespace {

// Digits of text[from, from + count) as a number; -1 when one is no digit.
int digits(std::string_view text, size_t from, size_t count) {
  if (text.size() < from + count) return -1;
  int value = 0;
  for (size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Accepts "YYYY-MM-DD", a timestamp beginning with it, and "YYYYMMDD".
bool parseDate(std::string_view text, QlbDate& date) {
  bool dashed = text.size() >= 10 && text[4] == '-' && text[7] == '-';
  int y = digits(text, 0, 4);
  int m = digits(text, dashed ? 5 : 4, 2);
  int d = digits(text, dashed ? 8 : 6, 2);
  if (!kiv::isValidDate(y, m, d)) return false;
  date = QlbDate(y, m, d);
  return true;
}

// "YYYY-MM-DD" into a buffer of at least 11 bytes.
void formatDate(const QlbDate& date, char* out) {
  int parts[3] = {date.year, date.month, date.day};
  int widths[3] = {4, 2, 2};
  char* p = out;
  for (int k = 0; k < 3; ++k) {
    if (k) *p++ = '-';
    for (int w = widths[k] - 1, v = parts[k]; w >= 0; --w, v /= 10) p[w] = static_cast<char>('0' + v % 10);
    p += widths[k];
  }
  *p = '\0';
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
    char text[16];
    formatDate(date, text);
    out.s = text;
    return true;
  }
  // A stored text that is no date loads as the empty date; a member that
  // still holds it was not changed, and the text stays as it is.
  bool matches(const void* m, int64_t, double, std::string_view s, int) const override {
    QlbDate stored;
    parseDate(s, stored);
    return *static_cast<const QlbDate*>(m) == stored;
  }
  void normalise(std::string& text, int) const override {
    QlbDate date;
    if (!parseDate(text, date)) return;
    char canonical[16];
    formatDate(date, canonical);
    if (text != canonical) text = canonical;
  }
};

const DateCodec dateCodec;

}  // namespace

void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, QlbDate& value) { pFX->Field(szName, &value, dateCodec, 0); }
