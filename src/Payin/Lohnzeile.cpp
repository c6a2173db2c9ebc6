/*
 * Cuts a line of the booking file into its fields and writes corrected fields back into the same
 * columns. Reading goes through Lohn_FuehrendeNullen, then Lohn_Zerlegen, which converts the text
 * to UTF-8; Lohn_Einsetzen goes the other way and converts to CP850 before it measures the width.
 * In the file one byte is one column, so widths hold only for the OEM form. The functions share no
 * state.
 */
#include "Lohnzeile.h"

#include <iconv.h>

#include <cstdio>
#include <cstdlib>

#include "DateText.h"

namespace {

using namespace lohnspalte;

// The digits at the start of a field, up to the first other character.
int ziffern(const std::string& zeile, size_t von, size_t laenge) {
  int wert = 0;
  // A field without a leading digit gives 0, and "1x" gives 1; a wrong day or month then fails in
  // DatumGueltig.
  for (size_t i = von; i < von + laenge && i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9'; ++i)
    wert = wert * 10 + (zeile[i] - '0');
  return wert;
}

// The line must reach column von, or substr throws. Blanks inside the field are skipped by
// Lohn_Zahl, so "  001200" is 1200.
long konto(const std::string& zeile, size_t von) {
  return static_cast<long>(Lohn_Zahl(zeile.substr(von, kKontoLaenge)));
}

// One character at a time, so that a character the target lacks costs only itself.
std::string umwandeln(const char* nach, const char* von, const std::string& text, bool vonUtf8) {
  iconv_t cd = iconv_open(nach, von);
  // Without a converter the text comes back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string aus;
  for (size_t i = 0; i < text.size();) {
    size_t laenge = 1;
    if (vonUtf8) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      // The lead byte tells the length of a UTF-8 character: 0xC3 starts two bytes, 0xE2 three. A
      // stray continuation byte is taken alone.
      laenge = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      // A character cut off at the end of the text must not read past it.
      if (i + laenge > text.size()) laenge = text.size() - i;
    }
    std::string zeichen = text.substr(i, laenge);
    char puffer[8];
    char* ein = zeichen.data();
    size_t einLaenge = zeichen.size();
    char* ziel = puffer;
    size_t platz = sizeof puffer;
    // Input left over also counts as a failure, so each character that cannot be converted gives
    // exactly one "?".
    if (iconv(cd, &ein, &einLaenge, &ziel, &platz) == static_cast<size_t>(-1) || einLaenge != 0) aus += '?';
    else aus.append(puffer, static_cast<size_t>(ziel - puffer));
    // Back to the initial state, so a failed character does not affect the next one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    i += laenge;
  }
  iconv_close(cd);
  return aus;
}

// Six digits in a field of eight: "  %6ld", as the payroll program writes them.
bool kontoFeld(long nr, std::string& feld) {
  // The bounds keep the result at exactly eight characters, the width of the account column.
  if (nr < 0 || nr > 999999) return false;
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "  %6ld", nr);
  feld = puffer;
  return true;
}

}  // namespace

bool LohnZeile::DatumGueltig() const {
  return kiv::isValidDate(jahr, monat, tag);
}

std::string Lohn_FuehrendeNullen(std::string zeile) {
  for (char& c : zeile) {
    // Only the leading run is changed; blanks after the first other character stay.
    if (c != ' ') break;
    c = '0';
  }
  return zeile;
}

int Lohn_Jahrhundert(int zweiStellen, int bezugsjahr) {
  int best = 0;
  for (int jahrhundert = bezugsjahr / 100 + 1; jahrhundert >= bezugsjahr / 100 - 1; --jahrhundert) {
    int jahr = jahrhundert * 100 + zweiStellen;
    // The centuries run from late to early, and "<=" lets the earlier one win a tie. With
    // reference year 2024, 98 gives 2198, 2098, then 1998, which is nearest; 74 is 50 years away
    // both as 2074 and as 1974 and becomes 1974.
    if (best == 0 || std::abs(jahr - bezugsjahr) <= std::abs(best - bezugsjahr)) best = jahr;
  }
  return best;
}

double Lohn_Zahl(const std::string& feld) {
  size_t i = 0;
  while (i < feld.size() && feld[i] == ' ') ++i;
  bool negativ = false;
  if (i < feld.size() && (feld[i] == '-' || feld[i] == '+')) negativ = feld[i++] == '-';
  // stelle is 0 before the separator and then holds the value of the next decimal place. "12,5"
  // builds 12, sets stelle to 0.1 and adds 5 * 0.1, giving 12.5. A second separator ends the
  // number.
  double wert = 0, stelle = 0;
  for (; i < feld.size(); ++i) {
    char c = feld[i];
    if (c >= '0' && c <= '9') {
      if (stelle == 0) {
        wert = wert * 10 + (c - '0');
      } else {
        wert += (c - '0') * stelle;
        stelle /= 10;
      }
    } else if ((c == '.' || c == ',') && stelle == 0) {
      stelle = 0.1;
    } else {
      break;
    }
  }
  return negativ ? -wert : wert;
}

LohnZeile Lohn_Zerlegen(const std::string& zeile, int bezugsjahr) {
  LohnZeile z;
  // Columns 0 to 2, a blank, then 21 columns: the text starts at its fifth character, which
  // Lohn_Einsetzen relies on when it skips four.
  z.text = Lohn_OemZuUtf8(zeile.substr(0, kText) + " " + zeile.substr(kText, kTextLaenge));
  z.tag = ziffern(zeile, kTag, 2);
  z.monat = ziffern(zeile, kMonat, 2);
  z.jahr = Lohn_Jahrhundert(ziffern(zeile, kJahr, 2), bezugsjahr);
  z.seite = zeile[kSeite];
  long erstes = konto(zeile, kKonto1), zweites = konto(zeile, kKonto2);
  // The file holds the accounts in its own order; 'S' puts the first on the debit side, any other
  // flag on the credit side.
  z.sollkonto = z.seite == 'S' ? erstes : zweites;
  z.habenkonto = z.seite == 'S' ? zweites : erstes;
  z.betrag = Lohn_Zahl(zeile.substr(kBetrag, kBetragLaenge));
  if (zeile.size() > kWaehrung) z.waehrung = zeile.substr(kWaehrung, kWaehrungLaenge);
  return z;
}

std::string Lohn_DatumText(const std::string& zeile) {
  return zeile.size() > kTag ? Lohn_OemZuUtf8(zeile.substr(kTag, kDatumLaenge)) : std::string();
}

bool Lohn_Einsetzen(std::string& zeile, const LohnGridZeile& row, long* zuLang) {
  std::string soll, haben;
  // Both accounts are checked before the line is touched, so a refusal leaves it whole.
  if (!kontoFeld(row.sollkonto, soll) || !kontoFeld(row.habenkonto, haben)) {
    if (zuLang) *zuLang = kontoFeld(row.sollkonto, soll) ? row.habenkonto : row.sollkonto;
    return false;
  }
  // The text after its first four characters (the code and the blank), in
  // characters, then cut or filled to the column's width in the code page.
  size_t i = 0;
  // Counts characters, not bytes: an umlaut in the code takes two bytes in UTF-8 but is one of the
  // four.
  for (int zeichen = 0; zeichen < 4 && i < row.text.size(); ++zeichen) {
    ++i;
    while (i < row.text.size() && (static_cast<unsigned char>(row.text[i]) & 0xC0) == 0x80) ++i;
  }
  std::string text = Lohn_Utf8ZuOem(row.text.substr(i));
  // Done after the conversion, when each character is one byte, so the field is exactly 21 columns
  // wide.
  text.resize(kTextLaenge, ' ');
  char datum[16];
  // The remainders keep two digits each, so 2024 is written as "24" and the date fills its eight
  // columns.
  std::snprintf(datum, sizeof datum, "%02d.%02d.%02d", row.datum.day % 100, row.datum.month % 100,
                row.datum.year % 100);
  bool haben1 = !row.seite.empty() && row.seite[0] == 'H';
  // A short line is filled up to column 53, the end of the second account, so that every replace
  // finds its columns.
  if (zeile.size() < kKonto2 + kKontoLaenge) zeile.resize(kKonto2 + kKontoLaenge, ' ');
  // Each replacement is as wide as what it replaces, so side flag, amount and currency keep their
  // places.
  zeile.replace(kText, kTextLaenge, text);
  zeile.replace(kTag, kDatumLaenge, datum);
  zeile.replace(kKonto1, kKontoLaenge, haben1 ? haben : soll);
  zeile.replace(kKonto2, kKontoLaenge, haben1 ? soll : haben);
  return true;
}

std::string Lohn_TempDatei(const std::string& pfad) {
  size_t name = pfad.find_last_of('/');
  name = name == std::string::npos ? 0 : name + 1;
  // The search starts after the last slash, so a point in a folder name does not count:
  // "/a.b/LOHN.ASC" becomes "/a.b/LOHN.$$$".
  size_t punkt = pfad.find('.', name);
  return (punkt == std::string::npos ? pfad : pfad.substr(0, punkt)) + ".$$$";
}

std::string Lohn_OemZuUtf8(const std::string& oem) { return umwandeln("UTF-8", "CP850", oem, false); }

std::string Lohn_Utf8ZuOem(const std::string& utf8) { return umwandeln("CP850", "UTF-8", utf8, true); }
