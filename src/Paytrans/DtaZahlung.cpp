/*
 * Upper-cases a payment row's texts in place, working on characters, not bytes, so that an umlaut
 * changes as one.
 */
#include "DtaZahlung.h"

#include "DtaText.h"

namespace {

void prepare(std::string& text) { text = dta::toUtf8(dta::upper(dta::toChars(text))); }

}  // namespace

void Dta_PrepareTexts(DTA_ZAHLUNG& row) {
  prepare(row.strAbsName);
  prepare(row.strAbsBankverb);
  prepare(row.strEmpfName1);
  prepare(row.strEmpfBankverb);
  for (auto& line : row.strVerwendungszweck)
    if (!line.empty()) prepare(line);
}
