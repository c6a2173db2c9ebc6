/*
 * Lays out the control listing from the finished records, reading fields back out of the blocks by
 * position and width, so the listing shows what the payment file holds. AEntry starts a page,
 * CEntry and EEntry follow in file order, and CoverSheet comes last. They share the page and line
 * counters: an entry is announced to fit() with its full height before it is printed, so it is not
 * split across pages.
 */
#include "DtaKontrolle.h"

#include <cstdio>

#include "DtaText.h"
#include "Utf8.h"

namespace {

// Labels are padded in characters, not bytes: several hold umlauts.
std::string padded(const char* text, size_t width) {
  // "SATZLÄNGE" has 9 characters but 10 bytes; counting characters gives it 8 blanks at width 17.
  // Longer text is not cut.
  std::string s(text);
  size_t n = kiv::utf8Count(s);
  if (n < width) s.append(width - n, ' ');
  return s;
}

}  // namespace

std::string Dta_AmountText(const std::string& digits) {
  // Blanks alone give ",00", "  5" gives ",05" and "0012345" gives "00123,45". Padding to two
  // digits keeps the substr calls below in range.
  size_t start = digits.find_first_not_of(' ');
  std::string s = start == std::string::npos ? std::string() : digits.substr(start);
  if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
  return s.substr(0, s.size() - 2) + "," + s.substr(s.size() - 2);
}

std::string Dta_DateText(const std::string& d) {
  // Short input is returned unchanged, because substr throws when its start lies past the end.
  if (d.size() < 6) return d;
  return d.substr(0, 2) + "." + d.substr(2, 2) + "." + d.substr(4, 2);
}

void DtaKontrolle::newPage() {
  lines_ = 2;
  if (page_++ > 0) out_ << "\f\n";
  out_ << "Seite: " << page_ << "\n";
  separator();
  lines_ += 2;
}

void DtaKontrolle::fit(int lines) {
  // After the A entry the count is 11. Three C entries without extensions raise it to 50; a fourth
  // would make 63, so it opens a new page.
  if (lines_ + lines > kPageLines) newPage();
  lines_ += lines;
}

void DtaKontrolle::label(const char* name, const std::string& value) {
  out_ << padded(name, 17) << ": " << value << "\n";
}

void DtaKontrolle::separator() { out_ << std::string(42, '-') << "\n"; }

void DtaKontrolle::AEntry(const DtaBlock& a) {
  newPage();
  lines_ += 7;
  label("SATZART", "A");
  label("KENNZEICHEN", Dta_Field(a, 6, 2));
  label("NAME", Dta_Field(a, 24, 27));
  label("BANKLEITZAHL", Dta_Field(a, 8, 8));
  label("KONTONUMMER", Dta_Field(a, 61, 10));
  label("DATUM", Dta_DateText(Dta_Field(a, 51, 6)));
  separator();
}

void DtaKontrolle::CEntry(const std::vector<DtaBlock>& c) {
  // stoi throws when this field holds no number.
  int parts = std::stoi(Dta_CField(c, 186, 2));
  // Twelve labels and the separator make 13 lines, and each extension adds two. Change this number
  // together with the labels below.
  fit(13 + 2 * parts);
  char number[16];
  std::snprintf(number, sizeof number, "%07ld", static_cast<long>(++cNumber_));
  bool dm = Dta_CField(c, 183, 1) == " ";
  label("SATZART", "C");
  label("SATZNUMMER", number);
  label("SATZLÄNGE", Dta_CField(c, 1, 4));
  label("NAME", Dta_CField(c, 94, 27));
  label("BANKLEITZAHL", Dta_CField(c, 14, 8));
  label("KONTONUMMER", Dta_CField(c, 22, 10));
  label("BETRAG", Dta_AmountText(Dta_CField(c, dm ? 51 : 80, 11)));
  label("TEXTSCHLÜSSEL", Dta_CField(c, 45, 2));
  label("TEXTSCHLÜSSELERG.", Dta_CField(c, 47, 3));
  label("VERWENDUNGSZWECK", Dta_CField(c, 156, 27));
  label("NUMMER INTERN", Dta_CField(c, 32, 11));
  label("ANZ. d. ERW.", Dta_CField(c, 186, 2));
  for (int i = 0; i < parts; ++i) {
    // two parts in the second block, four in each continuation block
    const DtaBlock& block = i < 2 ? c.at(1) : c.at(2 + (i - 2) / 4);
    // Extension 1 is at position 89 of the second block, extension 2 at position 1 of the third,
    // and extension 6 at position 1 of the fourth.
    int position = i < 2 ? 60 + 29 * i : 1 + 29 * ((i - 2) % 4);
    label("ERW-KENNZ.", Dta_Field(block, position, 2));
    label("ERWEITERUNG", Dta_Field(block, position + 2, 27));
  }
  separator();
}

void DtaKontrolle::EEntry(const DtaBlock& e, char currencyFlag) {
  fit(4);
  label("SATZART", "E");
  label("ANZAHL SÄTZE C", Dta_Field(e, 11, 7));
  // A blank flag selects the sum at 18, any other the one at 65.
  label("SUMME BETRÄGE", Dta_AmountText(currencyFlag == ' ' ? Dta_Field(e, 18, 13) : Dta_Field(e, 65, 13)));
  separator();
}

void DtaKontrolle::CoverSheet(const DTA_DATEI& file, const DtaBlock& a, const DtaBlock& e) {
  lines_ = 0;
  // The form feed is written directly, so the cover sheet gets no page number.
  out_ << "\f\n";
  auto line = [this](const char* name, const std::string& value) { out_ << padded(name, 34) << value << "\n"; };
  out_ << "An " << kiv::utf8Head(file.strAbsBankverb, DTA_BANKNAME_LEN) << "\n\n";
  out_ << "BELEGLOSER DATENTRÄGER-AUSTAUSCH\n";
  out_ << "SAMMEL-" << file.strAuftragswort << "AUFTRAG\n";
  line("DISKETTEN-NUMMER", std::to_string(file.nDiskette));
  line("ERSTELLUNGS-DATUM", Dta_DateText(Dta_Field(a, 51, 6)));
  line("ANZAHL DER DATENSÄTZE C", Dta_Field(e, 11, 7));
  line("SUMME DM DER DATENSÄTZE C", Dta_AmountText(Dta_Field(e, 18, 13)));
  line("SUMME EURO DER DATENSÄTZE C", Dta_AmountText(Dta_Field(e, 65, 13)));
  line("KONTROLLSUMME DER KONTONUMMERN", Dta_Field(e, 31, 17));
  line("KONTROLLSUMME DER BANKLEITZAHLEN", Dta_Field(e, 48, 17));
  line("KONTONUMMER DES ABSENDERS", Dta_Field(a, 61, 10));
  line("BANKLEITZAHL DES ABSENDERS", Dta_Field(a, 8, 8));
  out_ << "NAME DES ABSENDERS\n";
  out_ << kiv::utf8Head(file.strAbsName, DTA_NAME_LEN) << "\n";
  out_ << "DATUM\n";
  char date[16];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", file.Erstellung.day, file.Erstellung.month,
                file.Erstellung.year);
  out_ << date << "\n";
  out_ << "UNTERSCHRIFT\n";
}
