/*
 * Builds the records of a payment file in memory and keeps the totals its last record states. For
 * each file Dta_BeginFile comes first, then the A record, then for each row Dta_Account before
 * Dta_CRecord, and the E record last. This order matters because DTA_DATEI carries the name rests
 * and part counts from Dta_Account into Dta_CRecord, and the sums into Dta_ERecord.
 */
#include "DtaFormat.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "DtaText.h"
#include "Money.h"
#include "Utf8.h"

namespace {

DtaBlock blank() {
  DtaBlock b;
  b.fill(U' ');
  return b;
}

// The fields of the exchange format take capitals, digits, the umlauts, ß,
// the blank and . , & - / + * $ % only. Anything else (a tab or line feed
// pasted into a name or a text key, a bracket, an accent) would make the bank
// refuse the file; it becomes a blank, in the record and so in the list.
char32_t textChar(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return c;
  for (char32_t allowed : std::u32string_view(U" .,&-/+*$%ÄÖÜß"))
    if (c == allowed) return c;
  return U' ';
}

// Positions count from 1 as in the record layout; text that would pass the end of the block is
// dropped.
void put(DtaBlock& b, int position, std::u32string_view text) {
  for (size_t i = 0; i < text.size() && position - 1 + i < b.size(); ++i) b[position - 1 + i] = textChar(text[i]);
}

void putAscii(DtaBlock& b, int position, std::string_view text) {
  put(b, position, dta::toChars(text));
}

// Right-aligned and filled with "0"; a longer value gives its first characters.
void putNumber(DtaBlock& b, int position, int width, std::string_view digits) {
  std::u32string chars = dta::toChars(digits);
  // With width 5, "42" becomes 00042 and "123456" becomes 12345. The latter is another number, so
  // too long accounts and amounts have to be kept out before this point.
  if (chars.size() >= size_t(width))
    chars.resize(width);
  else
    chars.insert(0, width - chars.size(), U'0');
  put(b, position, chars);
}

void putCount(DtaBlock& b, int position, int width, int64_t value) {
  putNumber(b, position, width, std::to_string(value));
}

// Left-aligned, the first 27 characters, the rest of the field blank.
void putText(DtaBlock& b, int position, std::string_view utf8) {
  std::u32string chars = dta::toChars(utf8);
  if (chars.size() > DTA_ZWECK_LEN) chars.resize(DTA_ZWECK_LEN);
  put(b, position, chars);
}

std::string dateText(const QLB_DATE& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", d.day, d.month, d.year % 100);
  return text;
}

int64_t asNumber(const std::string& digits) {
  int64_t n = 0;
  // Characters other than digits are skipped: "12 34" counts as 1234.
  for (char c : digits)
    if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
  return n;
}

std::string withoutTrailingBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The part of a name after its 27th character, at most 27 characters.
std::string nameRest(const std::string& name) {
  std::u32string chars = dta::toChars(name);
  // Counted in characters, not bytes, so an umlaut is one: a name of 30 characters gives its last
  // 3.
  if (chars.size() <= DTA_ZWECK_LEN) return {};
  return dta::toUtf8(std::u32string_view(chars).substr(DTA_ZWECK_LEN, DTA_ZWECK_LEN));
}

struct Part {
  int type;
  std::string text;
};

std::vector<Part> extensionParts(const DTA_DATEI& file, const DTA_ZAHLUNG& row) {
  std::vector<Part> parts;
  if (!file.strEmpfNameRest.empty()) parts.push_back({1, file.strEmpfNameRest});
  for (int line = 2; line <= file.nZweckZeilen; ++line) parts.push_back({2, row.strVerwendungszweck[line - 1]});
  if (!file.strAbsNameRest.empty()) parts.push_back({3, file.strAbsNameRest});
  return parts;
}

// A part takes 29 characters: two for its type, 27 for its text.
void putPart(DtaBlock& b, int position, const Part& part) {
  char type[8];
  std::snprintf(type, sizeof type, "%02d", part.type);
  putAscii(b, position, type);
  putText(b, position + 2, part.text);
}

}  // namespace

bool Dta_ArtOfKind(int kind, DtaArt* art) {
  switch (kind) {
    case 0: case 2: case 3: case 4: *art = DtaArt::Lastschrift; return true;
    case 1: case 5: case 6: case 7: *art = DtaArt::Ueberweisung; return true;
    default: return false;
  }
}

// Rounded on the decimal value, half away from zero, as money is: 1.005 is
// 101 cents, not the 100 its binary form would give.
int64_t Dta_Cents(double amount) { return std::llround(Qlb_FloatRound(amount, 2) * 100); }

// The field holds 11 digits: 999999999.99 fits, one cent more does not.
bool Dta_BetragPasst(double amount) { return std::fabs(amount) * 100 < 99999999999.5; }

void Dta_BeginFile(DTA_DATEI& file, DtaArt art, const DTA_ZAHLUNG& first, const QLB_DATE& today) {
  // Starts from a fresh state, so no sum or name rest of the previous file is carried over.
  file = DTA_DATEI{};
  bool debit = art == DtaArt::Lastschrift;
  file.strAuftrag = debit ? "LK" : "GK";
  file.strTextschluessel = debit ? "04" : "51";
  file.strAuftragswort = debit ? "EINZIEHUNGS" : "ÜBERWEISUNGS";
  file.Erstellung = today;
  file.cWaehrungsKz = first.cWaehrungsKz;
  Dta_TakeTextKey(file, first);
}

void Dta_TakeTextKey(DTA_DATEI& file, const DTA_ZAHLUNG& row) {
  if (!row.strTextschluessel.empty()) file.strTextschluessel = std::string(kiv::utf8Head(row.strTextschluessel, DTA_TEXTKEY_LEN));
}

DtaBlock Dta_ARecord(const DTA_DATEI& file, const DTA_ZAHLUNG& row) {
  DtaBlock b = blank();
  putAscii(b, 1, "0128");
  putAscii(b, 5, "A");
  putAscii(b, 6, file.strAuftrag);
  putNumber(b, 8, 8, row.strAbsBLZ);
  putAscii(b, 16, "00000000");
  putText(b, 24, row.strAbsName);
  putAscii(b, 51, dateText(file.Erstellung));
  putNumber(b, 61, 10, row.strAbsBankKonto);
  putAscii(b, 71, "0000000000");
  // Index 127 is position 128, the last of the record.
  b[127] = row.cWaehrungsKz == '1' ? U'1' : U' ';
  return b;
}

void Dta_Account(DTA_DATEI& file, DTA_ZAHLUNG& row) {
  // Bank codes and accounts are added up as plain numbers, as check sums for the E record.
  file.lSummeBLZ += asNumber(row.strEmpfBLZ);
  file.lSummeKonten += asNumber(row.strEmpfBankKonto);
  (row.cWaehrungsKz == '1' ? file.lSummeEuro : file.lSummeDM) += Dta_Cents(row.dBetrag);
  ++file.lAnzahlC;
  file.strAbsBankverb = row.strAbsBankverb;
  file.strAbsName = row.strAbsName;

  row.strEmpfName1 = withoutTrailingBlanks(row.strEmpfName1);
  row.strAbsName = withoutTrailingBlanks(row.strAbsName);
  file.strEmpfNameRest = nameRest(row.strEmpfName1);
  file.strAbsNameRest = nameRest(row.strAbsName);
  file.nNamenRest = !file.strEmpfNameRest.empty() + !file.strAbsNameRest.empty();

  file.nZweckZeilen = 0;
  for (int line = 13; line >= 1; --line)
    if (!row.strVerwendungszweck[line - 1].empty()) {
      file.nZweckZeilen = line;
      break;
    }
  file.nErweiterungen = file.nNamenRest + (file.nZweckZeilen > 0 ? file.nZweckZeilen - 1 : 0);
  // Two parts fit into the second block, four into each further one. With 7 parts 5 remain, and (5
  // + 3) / 4 gives 2 blocks. The most is 14 parts, which need 3.
  file.nFolgeBloecke = file.nErweiterungen <= 2 ? 0 : (file.nErweiterungen - 2 + 3) / 4;
}

std::vector<DtaBlock> Dta_CRecord(const DTA_DATEI& file, const DTA_ZAHLUNG& row) {
  std::vector<Part> parts = extensionParts(file, row);
  int n = static_cast<int>(parts.size());
  std::vector<DtaBlock> blocks(2 + file.nFolgeBloecke, blank());

  DtaBlock& first = blocks[0];
  char text[16];
  // The length stated is that of the filled part, not of the blocks: with 3 parts 187 + 87 = 274,
  // written as 0274.
  std::snprintf(text, sizeof text, "%04d", 187 + 29 * n);
  putAscii(first, 1, text);
  putAscii(first, 5, "C");
  putNumber(first, 6, 8, row.strAbsBLZ);
  putNumber(first, 14, 8, row.strEmpfBLZ);
  putNumber(first, 22, 10, row.strEmpfBankKonto);
  putAscii(first, 32, "0000000000000");
  putAscii(first, 45, file.strTextschluessel);
  putAscii(first, 47, file.strTextErg);
  bool euro = row.cWaehrungsKz == '1';
  std::string cents = std::to_string(Dta_Cents(row.dBetrag));
  // DM and euro have separate amount fields; the one not used holds zeros.
  putNumber(first, 51, 11, euro ? "0" : cents);
  putNumber(first, 62, 8, row.strAbsBLZ);
  putNumber(first, 70, 10, row.strAbsBankKonto);
  putNumber(first, 80, 11, euro ? cents : "0");
  putText(first, 94, row.strEmpfName1);

  // the second block holds record positions 129 to 256
  DtaBlock& second = blocks[1];
  putText(second, 1, row.strAbsName);
  putText(second, 28, row.strVerwendungszweck[0]);
  // Position 183 of the record: 128 + 55.
  second[54] = euro ? U'1' : U' ';
  std::snprintf(text, sizeof text, "%02d", n);
  putAscii(second, 58, text);
  for (int i = 0; i < n && i < 2; ++i) putPart(second, 60 + 29 * i, parts[i]);

  for (int i = 2; i < n; ++i) {
    int k = i - 2;
    // Part index 6 gives k = 4 and so starts block index 3 at position 1.
    putPart(blocks[2 + k / 4], 1 + 29 * (k % 4), parts[i]);
  }
  return blocks;
}

DtaBlock Dta_ERecord(const DTA_DATEI& file) {
  DtaBlock b = blank();
  putAscii(b, 1, "0128");
  putAscii(b, 5, "E");
  putCount(b, 11, 7, file.lAnzahlC);
  putCount(b, 18, 13, file.lSummeDM);
  putCount(b, 31, 17, file.lSummeKonten);
  putCount(b, 48, 17, file.lSummeBLZ);
  putCount(b, 65, 13, file.lSummeEuro);
  return b;
}

std::string Dta_Field(const DtaBlock& block, int position, int length) {
  return dta::toUtf8(std::u32string_view(block.data() + position - 1, length));
}

std::string Dta_CField(const std::vector<DtaBlock>& record, int position, int length) {
  // Position 183 lies in block index 1 at position 55. A field must not run across two blocks.
  int block = (position - 1) / 128;
  return Dta_Field(record.at(block), position - 128 * block, length);
}
