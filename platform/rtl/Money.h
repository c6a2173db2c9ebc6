#pragma once
// Rounding and texts of amounts and other numbers. Rounding is half away from
// zero on the decimal value the number stands for (1.005 to two places is
// 1.01), not on its binary approximation. Texts use the decimal separator of
// the system record (Qlb_SysInfo); only money texts asked for it group the
// digits, so a number text can go into a file or another program as it is.
#include <string>

class CString;

// Rounds in place to the money decimal places; returns the rounded value.
double Qlb_MoneyRound(double* value);
// Rounds in place to the given decimal places (0 to 15).
double Qlb_FloatRound(double* value, int decimals);
double Qlb_FloatRound(double value, int decimals);

// The money text: money decimal places, grouped thousands when asked.
// Width above 0: right-aligned in exactly width characters, the buffer holds
// width + 1 bytes. Width below 0: the bare text of at most -width characters.
// Width 0: the bare text of at most 19 characters. A text that does not fit
// becomes a field of '*', so that no amount is shown cut.
char* Qlb_MoneyToStr(char* buffer, int width, double value, bool group);
CString& Qlb_MoneyToStr(CString& out, double value, bool group);

// The number with decimals places (-1: as many as it needs, at most 10 and
// 15 significant digits), bare: no padding, no grouping; at most size - 1
// characters, '*' when it does not fit. The last argument asks for the bare
// form, which every float text has.
char* Qlb_FloatToStr(char* buffer, unsigned size, double value, int decimals, bool bare = false);

// Reads a number written by a person or a program: blanks around it, a sign,
// the system's decimal separator; where the text has no ',' a '.' is the
// decimal point, elsewhere a '.' groups thousands. Decimals 0 or more rounds
// the value read. False for a text that holds no number (value set to 0).
bool Qlb_FloatFromStr(double* value, const char* text, int decimals);
double Qlb_FloatFromStr(const char* text, int decimals = -1);

// The amount after the rate in percent: gross true takes an included rate out
// (net of a gross amount), false takes the rate off the amount (a discount);
// round money-rounds the result.
double Qlb_FloatBetrag(double amount, double rate, bool gross, bool round);
// The rate's percentage of the amount.
double Qlb_FloatProzBetrag(double amount, double rate, bool round);

namespace kiv {

// The value rounded to decimals places (-1 as for Qlb_FloatToStr) as text
// with the given decimal point, thousands grouped when the separator is not 0.
std::string decimalText(double value, int decimals, char point, char groupSeparator);

}  // namespace kiv
