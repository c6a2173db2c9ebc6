#pragma once
// The records of a payment exchange file: A (the file's sender), one C per
// payment with its extension parts, E (counts and sums). Every record fills
// whole blocks of 128 characters; what is not set is a blank.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "DtaZahlung.h"
#include "QlbDate.h"

using DtaBlock = std::array<char32_t, 128>;

enum class DtaArt { Lastschrift, Ueberweisung };

// The kind of order a run kind writes: 0, 2, 3 and 4 are direct debits,
// 1, 5, 6 and 7 transfers; no other kind selects anything.
bool Dta_ArtOfKind(int kind, DtaArt* art);

// The state of one payment file.
struct DTA_DATEI {
  std::string strAuftrag;      // "LK" or "GK"
  std::string strTextschluessel;
  std::string strTextErg = "000";
  std::string strAuftragswort;  // for the cover sheet
  char cWaehrungsKz = ' ';  // of the file's sender key
  QLB_DATE Erstellung{0, 0, 0};
  int nDiskette = 1;
  std::string strAbsBankverb;  // of the last row written
  std::string strAbsName;
  // the current row
  std::string strEmpfNameRest;
  std::string strAbsNameRest;
  int nNamenRest = 0;
  int nZweckZeilen = 0;
  int nErweiterungen = 0;
  int nFolgeBloecke = 0;
  // the file
  int32_t lAnzahlC = 0;
  int64_t lSummeDM = 0;    // cents
  int64_t lSummeEuro = 0;  // cents
  int64_t lSummeKonten = 0;
  int64_t lSummeBLZ = 0;
};

// Field widths the writer checks before a row is taken: a value longer than
// its field is not cut, the row is left out.
enum : int { DTA_BLZ_LEN = 8, DTA_KONTO_LEN = 10, DTA_BETRAG_LEN = 11 };

// The amount in whole cents, rounded half away from zero.
int64_t Dta_Cents(double amount);
// Whether the amount's cents fit into the amount field.
bool Dta_BetragPasst(double amount);

void Dta_BeginFile(DTA_DATEI& file, DtaArt art, const DTA_ZAHLUNG& first, const QLB_DATE& today);
// A non-empty text key of a row replaces the file's for this and the
// following rows.
void Dta_TakeTextKey(DTA_DATEI& file, const DTA_ZAHLUNG& row);
DtaBlock Dta_ARecord(const DTA_DATEI& file, const DTA_ZAHLUNG& row);
// Adds the row to the file's sums and count and works out its extension
// parts; trailing blanks leave the names.
void Dta_Account(DTA_DATEI& file, DTA_ZAHLUNG& row);
// The C record of the row just accounted: two blocks and the continuation
// blocks its extension parts need.
std::vector<DtaBlock> Dta_CRecord(const DTA_DATEI& file, const DTA_ZAHLUNG& row);
DtaBlock Dta_ERecord(const DTA_DATEI& file);

// The characters of a record field (position from 1, length), as UTF-8.
std::string Dta_Field(const DtaBlock& block, int position, int length);
// A field of a C record given as its blocks; positions 1 to 256.
std::string Dta_CField(const std::vector<DtaBlock>& record, int position, int length);
