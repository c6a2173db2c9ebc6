/*
 * Implements an edit field that knows what kind of value it holds. The static makers write the
 * settings as a line of key=value words into the dialog template, and the window procedure reads
 * that line back at WM_CREATE into the window's QuelbEdData. The value itself exists only as the
 * field's text: getters parse it and setters format it anew. The parsing and formatting helpers
 * take a window handle, so the DDX functions can use them on plain edit fields too.
 */
#include "QuelbEd.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "AppServices.h"
#include "DateText.h"
#include "EventSink.h"
#include "Money.h"
#include "StandardControls.h"
#include "Window.h"

namespace {

// Extends the edit control's own data, because editProc works on the same window data. The default
// range equals what GetRange reports for a window without settings.
struct QuelbEdData : kiv::EditData {
  QuelbEd::Kind kind = QuelbEd::Kind::Text;
  double min = -1e15, max = 1e15;
  int decimals = 0;
};

QuelbEdData* settings(HWND hwnd) { return kiv::controlData<QuelbEdData>(hwnd); }

// Two decimals when no system information is available.
int moneyDecimals() {
  const QLB_SYS_INFO* info = Qlb_SysInfo(-2);
  return info ? info->moneyDecimals : 2;
}

// Settings as the template carries them: "kind=number min=1 max=25 value=1".
void readSettings(QuelbEdData& d, const char* text, std::string& initial) {
  std::istringstream in(text ? text : "");
  std::string word;
  // Words end at white space, so a value cannot contain a blank; words without '=' are skipped.
  while (in >> word) {
    size_t eq = word.find('=');
    if (eq == std::string::npos) continue;
    std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "kind") {
      d.kind = value == "number" ? QuelbEd::Kind::Number
               : value == "float" ? QuelbEd::Kind::Float
               : value == "amount" ? QuelbEd::Kind::Amount
               : value == "date" ? QuelbEd::Kind::Date
                                 : QuelbEd::Kind::Text;
      // Words take effect in order, so a "decimals" after the kind replaces this default.
      if (d.kind == QuelbEd::Kind::Amount) d.decimals = moneyDecimals();
    } else if (key == "min") {
      d.min = std::strtod(value.c_str(), nullptr);
    } else if (key == "max") {
      d.max = std::strtod(value.c_str(), nullptr);
    } else if (key == "decimals") {
      d.decimals = std::atoi(value.c_str());
    } else if (key == "limit") {
      d.limit = std::atoi(value.c_str());
    } else if (key == "value") {
      initial = value;
    }
  }
}

LRESULT quelbEdProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Creation is handled entirely here and not passed to editProc, so that the window's data is a
  // QuelbEdData from the start.
  if (message == WM_CREATE) {
    auto data = std::make_unique<QuelbEdData>();
    std::string initial;
    readSettings(*data, static_cast<const char*>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams), initial);
    hwnd->data = std::move(data);
    if (!initial.empty()) hwnd->text = initial;
    return 0;
  }
  LRESULT result = kiv::editProc(hwnd, message, wParam, lParam);
  // Handling the typed text may have destroyed the window, so it is checked before the event is
  // fired.
  if (message == EM_KIV_TYPED && IsWindow(hwnd)) kiv::fireEvent(hwnd, QUELBED_EVENT_CHANGE);
  return result;
}

}  // namespace

void registerQuelbEd() {
  kiv::registerWindowClass(QUELBED_CLASS, quelbEdProc, "Edit");
  kiv::registerWrapper(QUELBED_CLASS, [] { return static_cast<CWnd*>(new QuelbEd); });
}

namespace {

kiv::ControlTemplate field(int id, kiv::DialogUnits rect, const std::string& settings) {
  return kiv::dlg::control(QUELBED_CLASS, id, "", rect, WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL)
      .withData(settings);
}

// Seventeen significant digits let a double survive the way through the template text: 0.1 becomes
// 0.10000000000000001 and reads back as the same value.
std::string number(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

// "1.3.2024", "01.03.24": day, month and year; a two-digit year lies in 1950 to 2049.
bool parseDate(std::string text, QlbDate& date) {
  // A text of blanks only becomes empty and then fails at the first search for a dot.
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  int parts[3];
  size_t start = 0;
  size_t yearDigits = 0;
  for (int i = 0; i < 3; ++i) {
    size_t end = i < 2 ? text.find('.', start) : text.size();
    if (end == std::string::npos || end == start || end - start > (i < 2 ? 2u : 4u)) return false;
    for (size_t k = start; k < end; ++k)
      if (text[k] < '0' || text[k] > '9') return false;
    parts[i] = std::atoi(text.substr(start, end - start).c_str());
    yearDigits = end - start;
    start = end + 1;
  }
  int d = parts[0], m = parts[1], y = parts[2];
  // The typed digits decide, not the value: "24" becomes 2024 and "75" becomes 1975, while "0024"
  // stays year 24.
  if (yearDigits <= 2) y += y < 50 ? 2000 : 1900;
  if (!kiv::isValidDate(y, m, d)) return false;
  date = QlbDate(y, m, d);
  return true;
}

// The field's values, also for a plain edit field that a dialog exchanges as
// a date or an amount.
bool valueOf(HWND field, double& value) {
  return Qlb_FloatFromStr(&value, kiv::windowText(field).c_str(), -1);
}

bool dateOf(HWND field, QlbDate& date) {
  // parseDate leaves its result alone on failure, so the date is cleared first.
  date = QlbDate();
  return parseDate(kiv::windowText(field), date);
}

void showDate(HWND field, const QlbDate& date) {
  char text[16] = "";
  // The null date shows as an empty field; 1 March 2024 shows as "01.03.2024".
  if (!date.IsNull()) std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  SetWindowText(field, text);
}

int decimalsOf(HWND field) {
  QuelbEdData* d = settings(field);
  // A plain edit field has no settings and is shown with the money decimals.
  return d ? d->decimals : moneyDecimals();
}

void showNumber(HWND field, double value, int decimals) {
  char text[64];
  Qlb_FloatToStr(text, sizeof text, value, decimals, true);
  SetWindowText(field, text);
}

}  // namespace

kiv::ControlTemplate QuelbEd::Text(int id, kiv::DialogUnits rect, int limit) {
  return field(id, rect, "kind=text limit=" + std::to_string(limit));
}

kiv::ControlTemplate QuelbEd::Number(int id, kiv::DialogUnits rect, long min, long max, long initial) {
  return field(id, rect, "kind=number min=" + std::to_string(min) + " max=" + std::to_string(max) +
                             " value=" + std::to_string(initial));
}

kiv::ControlTemplate QuelbEd::Float(int id, kiv::DialogUnits rect, int decimals, double min, double max) {
  return field(id, rect, "kind=float decimals=" + std::to_string(decimals) + " min=" + number(min) + " max=" + number(max));
}

kiv::ControlTemplate QuelbEd::Amount(int id, kiv::DialogUnits rect, double min, double max) {
  return field(id, rect, "kind=amount min=" + number(min) + " max=" + number(max));
}

kiv::ControlTemplate QuelbEd::Date(int id, kiv::DialogUnits rect) { return field(id, rect, "kind=date"); }

QuelbEd::Kind QuelbEd::GetKind() const {
  QuelbEdData* d = settings(m_hWnd);
  return d ? d->kind : Kind::Text;
}

void QuelbEd::SetRange(double min, double max) {
  // Changes only the limits that IsValid compares with; the text stays, even if it is now out of
  // range.
  if (QuelbEdData* d = settings(m_hWnd)) {
    d->min = min;
    d->max = max;
  }
}

void QuelbEd::GetRange(double& min, double& max) const {
  QuelbEdData* d = settings(m_hWnd);
  min = d ? d->min : -1e15;
  max = d ? d->max : 1e15;
}

int QuelbEd::GetDecimals() const {
  QuelbEdData* d = settings(m_hWnd);
  return d ? d->decimals : 0;
}

void QuelbEd::SetDecimals(int decimals) {
  if (QuelbEdData* d = settings(m_hWnd)) d->decimals = decimals;
}

bool QuelbEd::GetValue(double& value) const { return valueOf(m_hWnd, value); }

double QuelbEd::GetValue() const {
  double value = 0;
  GetValue(value);
  return value;
}

void QuelbEd::SetValue(double value) {
  Kind kind = GetKind();
  // Number and text fields take a whole number, with halves rounded away from zero: 2.5 is written
  // as "3" and -2.5 as "-3". Other kinds are formatted with the field's decimals.
  if (kind == Kind::Number || kind == Kind::Text) {
    SetLong(static_cast<long>(std::llround(value)));
    return;
  }
  showNumber(m_hWnd, value, GetDecimals());
}

long QuelbEd::GetLong() const { return static_cast<long>(std::llround(GetValue())); }

void QuelbEd::SetLong(long value) { SetWindowText(std::to_string(value).c_str()); }

bool QuelbEd::GetDate(QlbDate& date) const { return dateOf(m_hWnd, date); }

void QuelbEd::SetDate(const QlbDate& date) { showDate(m_hWnd, date); }

bool QuelbEd::IsValid() const {
  switch (GetKind()) {
    case Kind::Text: return true;
    case Kind::Date: {
      QlbDate date;
      return GetDate(date);
    }
    default: {
      double value, min, max;
      if (!GetValue(value)) return false;
      // "2.5" reads as a number, but its floor is 2, so a whole-number field rejects it.
      if (GetKind() == Kind::Number && value != std::floor(value)) return false;
      GetRange(min, max);
      // Both limits belong to the range: with 1 to 25, 25 is valid and 26 is not.
      return value >= min && value <= max;
    }
  }
}

// Writes the date to the field, or reads it back when m_bSaveAndValidate is set. An empty field
// fails the reading, although a null date is shown as one.
void DDX_QlbDate(CDataExchange* dx, int id, QlbDate& value) {
  HWND field = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    showDate(field, value);
    return;
  }
  QlbDate read;
  if (!dateOf(field, read)) {
    AfxMessageBox("Bitte geben Sie ein Datum in der Form TT.MM.JJJJ ein.", MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
  value = read;
}

void DDX_Amount(CDataExchange* dx, int id, double& value) {
  HWND field = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    showNumber(field, value, decimalsOf(field));
    return;
  }
  // Read into a local first, so the caller's value is replaced only by an amount that parsed.
  double read;
  if (!valueOf(field, read)) {
    AfxMessageBox("Bitte geben Sie einen Betrag ein.", MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  }
  value = read;
}
