#pragma once
// The runtime's edit field for texts, whole numbers, amounts and dates, with
// a range for numbers and a change event (event 1) when the person changes
// its text. Its kind and settings are part of the dialog template:
//
//   QuelbEd::Number(1001, {60, 28, 30, 12}, 1, 25, 1)   // period 1 to 25, initially 1
//   QuelbEd::Date(1000, {60, 44, 50, 12})
//   QuelbEd::Amount(1013, {60, 60, 60, 12})            // money decimals
//   QuelbEd::Float(1005, {60, 76, 60, 12}, 8)          // 8 decimals
//   QuelbEd::Text(1017, {5, 5, 200, 12}, 78)
//
// The range tells what is valid (IsValid); the field keeps whatever was
// typed, so the dialog decides what to say about a value out of range.
#include "AfxWin.h"
#include "DialogTemplate.h"
#include "QlbDate.h"

inline constexpr const char* QUELBED_CLASS = "QuelbEd";
inline constexpr UINT QUELBED_EVENT_CHANGE = 1;

// Makes the class known to dialog templates and the class library. The host
// calls it at start-up, before it loads a module; a test that shows the field
// in its own process calls it first. Calling it again changes nothing.
void registerQuelbEd();

class QuelbEd : public CEdit {
 public:
  enum class Kind { Text, Number, Float, Amount, Date };

  static kiv::ControlTemplate Text(int id, kiv::DialogUnits rect, int limit = 0);
  static kiv::ControlTemplate Number(int id, kiv::DialogUnits rect, long min, long max, long initial);
  static kiv::ControlTemplate Float(int id, kiv::DialogUnits rect, int decimals, double min = -1e15, double max = 1e15);
  static kiv::ControlTemplate Amount(int id, kiv::DialogUnits rect, double min = -1e15, double max = 1e15);
  static kiv::ControlTemplate Date(int id, kiv::DialogUnits rect);

  Kind GetKind() const;
  void SetRange(double min, double max);
  void GetRange(double& min, double& max) const;
  int GetDecimals() const;  // of a float or amount field
  void SetDecimals(int decimals);

  // Numbers: false when the text holds no number (the value is then 0).
  bool GetValue(double& value) const;
  double GetValue() const;
  void SetValue(double value);
  long GetLong() const;
  void SetLong(long value);
  // Dates: false for a text that is no date of the calendar (the date is then null).
  bool GetDate(QlbDate& date) const;
  void SetDate(const QlbDate& date);
  // The text reads as a value of the field's kind within its range.
  bool IsValid() const;
};

// Exchange of a date or an amount with a field of the dialog; a text that is
// not a date, or an amount that is no number, fails the exchange.
void DDX_QlbDate(CDataExchange* dx, int id, QlbDate& value);
void DDX_Amount(CDataExchange* dx, int id, double& value);
