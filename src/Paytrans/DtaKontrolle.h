#pragma once
// The control file beside each payment file: the listing of every record,
// paged at 60 lines, and the cover sheet that goes with the diskette to the
// bank. Written as UTF-8 text, one entry line per line; a page begins with a
// form feed line, except the first.
#include <ostream>
#include <vector>

#include "DtaFormat.h"

class DtaKontrolle {
 public:
  explicit DtaKontrolle(std::ostream& out) : out_(out) {}

  void AEntry(const DtaBlock& a);
  void CEntry(const std::vector<DtaBlock>& c);
  void EEntry(const DtaBlock& e, char currencyFlag);
  void CoverSheet(const DTA_DATEI& file, const DtaBlock& a, const DtaBlock& e);

  int Page() const { return page_; }
  int Lines() const { return lines_; }

  enum : int { kPageLines = 60 };

 private:
  void newPage();
  void fit(int lines);
  void label(const char* name, const std::string& value);
  void separator();

  std::ostream& out_;
  int page_ = 0;
  int lines_ = 0;
  int32_t cNumber_ = 0;
};

// "," before the last two digits, leading blanks dropped, zeros kept.
std::string Dta_AmountText(const std::string& digits);
// Six digits day, month, year as "dd.mm.yy".
std::string Dta_DateText(const std::string& digits);
