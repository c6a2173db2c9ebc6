/*
 * Moves values between a dialog's controls and an object's members: m_bSaveAndValidate true reads
 * the controls, false fills them. The DDX functions find their control through PrepareCtrl or
 * PrepareEditCtrl, which also remember it as the last one used. The DDV checks, and Fail after
 * them, act on that remembered control, so a check belongs directly after the DDX call for its
 * field. Bad input shows a message and then calls Fail, whose exception leaves DoDataExchange and
 * makes UpdateData return FALSE.
 */
#include "DataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AfxMessageBox.h"
#include "StandardControls.h"
#include "TextCase.h"
#include "Transcript.h"
#include "Utf8.h"
#include "Window.h"

namespace {

std::string textOf(HWND control) { return kiv::windowText(control); }

void tell(const std::string& text) { AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION); }

// A whole number in the field; an empty field or trailing characters are not one.
bool parseInteger(const std::string& field, long long& value) {
  std::string text = kiv::trimmed(field);
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  // Overflow shows in errno, trailing characters in end: "12a" stops at the "a" and is refused.
  return errno == 0 && *end == '\0';
}

// A number as a German user types it: the decimal comma is taken like a point.
bool parseNumber(const std::string& field, double& value) {
  std::string text = kiv::trimmed(field);
  if (text.empty()) return false;
  // Only a single comma in a text without a point is replaced: "3,5" becomes "3.5". "1,2,3" and
  // "1.234,5" stay as they are, and strtod then stops at a comma, so both are refused.
  if (text.find('.') == std::string::npos) {
    size_t comma = text.find(',');
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos) text[comma] = '.';
  }
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return errno == 0 && *end == '\0';
}

template <class Integer>
void exchangeInteger(CDataExchange* dx, int id, Integer& value, long long low, long long high) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    kiv::setWindowText(control, std::to_string(value));
    return;
  }
  long long read;
  // Read as long long, so the limits are tested before narrowing: 40000 for a short exceeds 32767
  // and is refused instead of wrapping. Fail throws, so the member keeps its old value.
  if (!parseInteger(textOf(control), read) || read < low || read > high) {
    tell("Bitte geben Sie eine ganze Zahl ein.");
    dx->Fail();
  }
  value = static_cast<Integer>(read);
}

template <class Floating>
void exchangeFloating(CDataExchange* dx, int id, Floating& value, int digits) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    char text[64];
    // The digits are those the type can hold reliably: a float 0.1 shows as "0.1" with six digits,
    // where fifteen would give 0.100000001490116.
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    kiv::setWindowText(control, text);
    return;
  }
  double read;
  if (!parseNumber(textOf(control), read)) {
    tell("Bitte geben Sie eine Zahl ein.");
    dx->Fail();
  }
  value = static_cast<Floating>(read);
}

std::string lineText(HWND control, int line, bool list) {
  LRESULT length = SendMessage(control, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(line), 0);
  if (length < 0) return {};
  // One byte more than the length, because the control also writes a terminating null; the resize
  // below drops it.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(control, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void rangeFailure(CDataExchange* dx, const std::string& low, const std::string& high) {
  tell("Bitte geben Sie einen Wert zwischen " + low + " und " + high + " ein.");
  dx->Fail();
}

}  // namespace

// A missing control is a mistake in the program, not in the input, so it is logged and not shown
// to the user. It throws directly, since Fail would move the focus to the control exchanged
// before.
HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!control) {
    std::string text = "dialog " + std::to_string(m_pDlgWnd->m_hWnd ? m_pDlgWnd->m_hWnd->resourceId : 0) +
                       " has no control " + std::to_string(id) + " to exchange";
    std::fprintf(stderr, "%s\n", text.c_str());
    kiv::Transcript::instance().record("internal-error", {{"source", "DataExchange"}, {"line", "0"}, {"text", text}});
    throw Failure{};
  }
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  return control;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND control = PrepareCtrl(id);
  // Set after PrepareCtrl, which clears the flag so that a list or button following an edit field
  // is not treated as one.
  m_bEditLastControl = TRUE;
  return control;
}

// Does not return. When reading, it first puts the focus on the offending control and, in an edit
// field, selects the whole text, so that typing replaces it.
void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl);
    if (control) {
      ::SetFocus(control);
      if (m_bEditLastControl) ::SendMessage(control, EM_SETSEL, 0, -1);
    }
  }
  throw Failure{};
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) value = CString(textOf(control));
  else kiv::setWindowText(control, value.str());
}

void DDX_Text(CDataExchange* dx, int id, LPTSTR buffer, int size) {
  HWND control = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) kiv::copyText(textOf(control), buffer, size);
  else kiv::setWindowText(control, buffer ? buffer : "");
}

void DDX_Text(CDataExchange* dx, int id, int& value) { exchangeInteger(dx, id, value, INT_MIN, INT_MAX); }
// The lower limit 0 refuses "-1", which would otherwise turn into a huge unsigned value.
void DDX_Text(CDataExchange* dx, int id, UINT& value) { exchangeInteger(dx, id, value, 0, UINT_MAX); }
void DDX_Text(CDataExchange* dx, int id, long& value) { exchangeInteger(dx, id, value, LONG_MIN, LONG_MAX); }
void DDX_Text(CDataExchange* dx, int id, short& value) { exchangeInteger(dx, id, value, SHRT_MIN, SHRT_MAX); }
void DDX_Text(CDataExchange* dx, int id, double& value) { exchangeFloating(dx, id, value, DBL_DIG); }
void DDX_Text(CDataExchange* dx, int id, float& value) { exchangeFloating(dx, id, value, FLT_DIG); }

// The raw check state is exchanged, so a three-state box can also give 2, indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = static_cast<int>(SendMessage(control, BM_GETCHECK, 0, 0));
  else SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// The id is that of the group's first button, and the value is a position counted among radio
// buttons only: with a radio button, a label and another radio button, the last has index 1. When
// reading, -1 means none is checked; when filling, -1 clears them all.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND first = dx->PrepareCtrl(id);
  // The group runs from the first button to the next control that starts a group.
  std::vector<HWND> group;
  for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    if (h != first && (h->style & WS_GROUP)) break;
    if (kiv::isRadioButton(h)) group.push_back(h);
  }
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < group.size(); ++i)
      if (SendMessage(group[i], BM_GETCHECK, 0, 0) == BST_CHECKED) value = static_cast<int>(i);
    return;
  }
  for (size_t i = 0; i < group.size(); ++i)
    SendMessage(group[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED, 0);
}

namespace {

// An index of -1 stands for no selection both ways: the control reports it, and setting it clears
// the selection.
void exchangeIndex(CDataExchange* dx, int id, int& value, UINT get, UINT set) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = static_cast<int>(SendMessage(control, get, 0, 0));
  else SendMessage(control, set, static_cast<WPARAM>(value), 0);
}

}  // namespace

void DDX_LBIndex(CDataExchange* dx, int id, int& value) { exchangeIndex(dx, id, value, LB_GETCURSEL, LB_SETCURSEL); }
void DDX_CBIndex(CDataExchange* dx, int id, int& value) { exchangeIndex(dx, id, value, CB_GETCURSEL, CB_SETCURSEL); }

namespace {

void exchangeListString(CDataExchange* dx, int id, CString& value, bool list, bool exact) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (list) {
      int line = static_cast<int>(SendMessage(control, LB_GETCURSEL, 0, 0));
      value = CString(line >= 0 ? lineText(control, line, true) : std::string());
    } else {
      value = CString(textOf(control));  // the field, or the chosen line of a list-only combo
    }
    return;
  }
  // The inexact search takes the first line that begins with the text, so "Ber" selects "Berlin";
  // the exact one needs the whole line. Starting at -1 searches from the first line.
  UINT find = list ? (exact ? LB_FINDSTRINGEXACT : LB_FINDSTRING) : (exact ? CB_FINDSTRINGEXACT : CB_FINDSTRING);
  int line = static_cast<int>(SendMessage(control, find, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.c_str())));
  if (line >= 0) {
    SendMessage(control, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(line), 0);
  } else if (list) {
    SendMessage(control, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  } else {
    // A combo with a field shows a text that is not one of its lines; a list-only one shows none.
    SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    // The low two style bits hold the combo's kind as a number, not as flags, so they are compared
    // together.
    if ((control->style & 0x3) != CBS_DROPDOWNLIST) kiv::setWindowText(control, value.str());
  }
}

}  // namespace

void DDX_LBString(CDataExchange* dx, int id, CString& value) { exchangeListString(dx, id, value, true, false); }
void DDX_LBStringExact(CDataExchange* dx, int id, CString& value) { exchangeListString(dx, id, value, true, true); }
void DDX_CBString(CDataExchange* dx, int id, CString& value) { exchangeListString(dx, id, value, false, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { exchangeListString(dx, id, value, false, true); }

// Runs on each exchange in either direction, but subclasses only the first time; an object that
// already has a window is left alone.
void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND hwnd = dx->PrepareCtrl(id);
  control.SubclassWindow(hwnd);
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate) {
    // Counts characters, not bytes: "Größe" is 5 characters in 7 bytes of UTF-8. When filling, the
    // limit is instead set in the edit field exchanged last, which then stops longer typing.
    if (static_cast<long long>(kiv::utf8Count(value.str())) > maxChars) {
      tell("Bitte geben Sie höchstens " + std::to_string(maxChars) + " Zeichen ein.");
      dx->Fail();
    }
  } else if (dx->m_idLastControl && dx->m_bEditLastControl) {
    ::SendDlgItemMessage(dx->m_pDlgWnd->m_hWnd, dx->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
  }
}

namespace {

template <class Number>
void checkRange(CDataExchange* dx, Number value, Number minValue, Number maxValue) {
  // Both limits are themselves allowed. A NaN fails both comparisons and is refused.
  if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
  char low[40], high[40];
  // Fifteen digits keep large whole limits readable: 4294967295 appears in full, where the default
  // six would give 4.29497e+09.
  std::snprintf(low, sizeof low, "%.15g", static_cast<double>(minValue));
  std::snprintf(high, sizeof high, "%.15g", static_cast<double>(maxValue));
  rangeFailure(dx, low, high);
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) { checkRange(dx, value, minValue, maxValue); }
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue) {
  checkRange(dx, value, minValue, maxValue);
}
void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue) {
  checkRange(dx, value, minValue, maxValue);
}
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue) {
  checkRange(dx, value, minValue, maxValue);
}
