#pragma once
// The payroll booking file line by line: fixed columns of single-byte
// characters in the OEM code page, counted from 0. These functions work on
// one line's text without its line end and need neither the database nor a
// window.
#include <string>

#include "QlbDate.h"

// The columns of the file.
namespace lohnspalte {
inline constexpr size_t kText = 3, kTextLaenge = 21;
inline constexpr size_t kTag = 28, kMonat = 31, kJahr = 34, kDatumLaenge = 8;
inline constexpr size_t kSeite = 36, kKonto1 = 37, kKonto2 = 45, kKontoLaenge = 8;
inline constexpr size_t kBetrag = 53, kBetragLaenge = 9;
inline constexpr size_t kWaehrung = 62, kWaehrungLaenge = 3;
inline constexpr size_t kMindestLaenge = kWaehrung;  // the currency code is optional
}  // namespace lohnspalte

// What the columns of a line say.
struct LohnZeile {
  std::string text;      // code, one blank, columns 3 to 23 untrimmed, in UTF-8
  int tag = 0, monat = 0, jahr = 0;  // the year with its century
  char seite = 0;        // 'S': the first account is the debit account
  long sollkonto = 0, habenkonto = 0;
  double betrag = 0;
  std::string waehrung;  // columns 62 to 64; empty when the line ends at column 62
  bool DatumGueltig() const;
};

// Every blank at the start of the line becomes "0".
std::string Lohn_FuehrendeNullen(std::string zeile);
// The year of two digits in the century that puts it nearest to the
// reference year (today's); halfway between, the earlier one.
int Lohn_Jahrhundert(int zweiStellen, int bezugsjahr);
// A number with "." or "," before its decimals, read the same in any locale;
// blanks before it are skipped, reading ends at the first other character.
double Lohn_Zahl(const std::string& feld);
// The line's fields; its leading blanks must already be zeros and it must be
// at least lohnspalte::kMindestLaenge long.
LohnZeile Lohn_Zerlegen(const std::string& zeile, int bezugsjahr);
// The date columns as the line writes them, for a message.
std::string Lohn_DatumText(const std::string& zeile);

// What a grid row holds for the line it shows.
struct LohnGridZeile {
  std::string text;  // code, blank, text, as column 3 shows it (UTF-8)
  QLB_DATE datum{0, 0, 0};
  long sollkonto = 0, habenkonto = 0;
  std::string seite;  // the side flag as column 11 shows it
};
// The line with the row's text, date and accounts in their columns, in the
// file's own order of the accounts. False (the line untouched) when an
// account has more than six digits; that account comes back in zuLang.
bool Lohn_Einsetzen(std::string& zeile, const LohnGridZeile& row, long* zuLang);

// The temporary file beside the booking file: its own name up to its first
// "." (or the whole name), then ".$$$"; the folders are left as they are.
std::string Lohn_TempDatei(const std::string& pfad);

// The OEM code page (CP850) and UTF-8, one way and the other. A character
// the code page lacks becomes "?".
std::string Lohn_OemZuUtf8(const std::string& oem);
std::string Lohn_Utf8ZuOem(const std::string& utf8);
