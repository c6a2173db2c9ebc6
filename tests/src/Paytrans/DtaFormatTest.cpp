/*
 * Builds payment records and whole payment files from one sample payment and compares them with
 * the expected fixed-width text. The record tests go through build(), which makes the A record and
 * one C record around a single DTA_DATEI. WriterTest instead has DtaWriter write one or more
 * payments to a temporary directory and reads the payment file and the control list back. The
 * paging tests feed built records to DtaKontrolle and check its line and page counts. Positions
 * given to Dta_CField and Dta_Field count from 1, offsets given to substr from 0.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DtaCharset.h"
#include "DtaFormat.h"
#include "DtaKontrolle.h"
#include "DtaWriter.h"
#include "DtaZahlung.h"

namespace fs = std::filesystem;

namespace {

// Day and month have one digit each, so the expected texts 070301, 07.03.01 and 07.03.2001 also
// show the zero padding.
const QLB_DATE kToday{2001, 3, 7};

// The baseline of the tests: names of at most 27 characters and one purpose line, so its C record
// needs no extension part. The text key is left unset, so the key comes from the order kind, and
// the flag '1' puts the amount into the euro field.
DTA_ZAHLUNG payment() {
  DTA_ZAHLUNG z;
  z.strAbsName = "Muster GmbH";
  z.strAbsBankverb = "Sparkasse Musterstadt";
  z.strAbsBLZ = "37050198";
  z.strAbsBankKonto = "1234567";
  z.strEmpfName1 = "Lieferant AG";
  z.strEmpfBLZ = "20041111";
  z.strEmpfBankKonto = "9876543210";
  z.dBetrag = 123.45;
  z.strVerwendungszweck[0] = "Rechnung 4711";
  z.strWaehrung = "EUR";
  z.cWaehrungsKz = '1';
  return z;
}

std::string repeat(char c, int n) { return std::string(n, c); }
// The letters run through the alphabet and start over, so a cut shows where it was made: character
// 28 is B again. They are upper case already, so preparing the texts leaves them as they are.
std::string nameOf(int length) {
  std::string s;
  for (int i = 0; i < length; ++i) s += static_cast<char>('A' + i % 26);
  return s;
}

// The file state is kept beside the records because it holds the order code, the text key, the
// part count and the totals after the one payment, from which a test can still make the E record.
struct Built {
  DTA_DATEI file;
  DtaBlock a;
  std::vector<DtaBlock> c;
};

// Takes the payment by value, so the caller's copy keeps its texts as typed. The calls follow the
// order of a real run: texts first, then the file's start, the A record, the totals and the C
// record.
Built build(DTA_ZAHLUNG z, DtaArt art = DtaArt::Ueberweisung) {
  Built b;
  Dta_PrepareTexts(z);
  Dta_BeginFile(b.file, art, z, kToday);
  b.a = Dta_ARecord(b.file, z);
  Dta_Account(b.file, z);
  b.c = Dta_CRecord(b.file, z);
  return b;
}

// Joins the blocks without a gap, so a field at position n of the C record is found at offset n -
// 1, also beyond the first 128 bytes.
std::string bytes(const std::vector<DtaBlock>& blocks) {
  std::string s;
  for (const auto& b : blocks) s += Dta_FileBytes(b);
  return s;
}

}  // namespace

TEST(DtaFormat, ARecord) {
  Built b = build(payment());
  std::string a = Dta_FileBytes(b.a);
  ASSERT_EQ(a.size(), 128u);
  EXPECT_EQ(a.substr(0, 4), "0128");
  EXPECT_EQ(a.substr(4, 1), "A");
  EXPECT_EQ(a.substr(5, 2), "GK");
  EXPECT_EQ(a.substr(7, 8), "37050198");
  EXPECT_EQ(a.substr(15, 8), "00000000");
  EXPECT_EQ(a.substr(23, 27), "MUSTER GMBH" + repeat(' ', 16));
  EXPECT_EQ(a.substr(50, 6), "070301");
  EXPECT_EQ(a.substr(56, 4), "    ");
  EXPECT_EQ(a.substr(60, 10), "0001234567");
  EXPECT_EQ(a.substr(70, 10), "0000000000");
  EXPECT_EQ(a.substr(80, 47), repeat(' ', 47));
  EXPECT_EQ(a[127], '1');
}

// Kinds 0, 2, 3 and 4 select a direct debit with LK and 04, kinds 1, 5 and 7 a transfer with GK
// and 51. Any further kind in the table must be refused, and for those the remaining columns are
// not looked at.
TEST(DtaFormat, OrderKindsOfTheRunKinds) {
  struct Case {
    int kind;
    bool selects;
    DtaArt art;
    const char* code;
    const char* key;
  } cases[] = {
      {0, true, DtaArt::Lastschrift, "LK", "04"},  {2, true, DtaArt::Lastschrift, "LK", "04"},
      {3, true, DtaArt::Lastschrift, "LK", "04"},  {4, true, DtaArt::Lastschrift, "LK", "04"},
      {1, true, DtaArt::Ueberweisung, "GK", "51"}, {5, true, DtaArt::Ueberweisung, "GK", "51"},
      {7, true, DtaArt::Ueberweisung, "GK", "51"}, {8, false, DtaArt::Ueberweisung, "", ""},
      {-1, false, DtaArt::Ueberweisung, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    DtaArt art = DtaArt::Ueberweisung;
    ASSERT_EQ(Dta_ArtOfKind(c.kind, &art), c.selects);
    if (!c.selects) continue;
    EXPECT_EQ(art, c.art);
    Built b = build(payment(), art);
    EXPECT_EQ(b.file.strAuftrag, c.code);
    EXPECT_EQ(b.file.strTextschluessel, c.key);
    EXPECT_EQ(Dta_CField(b.c, 45, 2), c.key);
  }
}

// Record lengths and the placing of the extension parts.
TEST(DtaFormat, CRecordExtensionParts) {
  // The length is 187 plus 29 per part, so 7 parts give 187 + 203 = 390. A name over 27 characters
  // takes one part and each purpose line after the first takes one: 54, 54 and 13 lines make 1 + 1
  // + 12 = 14. The second block has room for two parts and each further block for four, so 7 parts
  // fill 2 + 4 + 1 places in four blocks.
  struct Case {
    const char* what;
    int payeeName, senderName, purposeLines;
    int parts;
    const char* length;
    size_t blocks;
  } cases[] = {
      {"plain", 12, 11, 1, 0, "0187", 2},
      {"no purpose", 12, 11, 0, 0, "0187", 2},
      {"long payee name", 40, 20, 1, 1, "0216", 2},
      {"seven purpose lines", 20, 20, 7, 6, "0361", 3},
      {"and a long sender name", 20, 30, 7, 7, "0390", 4},
      {"everything", 54, 54, 13, 14, "0593", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DTA_ZAHLUNG z = payment();
    z.strEmpfName1 = nameOf(c.payeeName);
    z.strAbsName = nameOf(c.senderName);
    for (int i = 0; i < 13; ++i) z.strVerwendungszweck[i] = i < c.purposeLines ? "ZWECK " + std::to_string(i + 1) : "";
    Built b = build(z);
    EXPECT_EQ(b.file.nErweiterungen, c.parts);
    EXPECT_EQ(Dta_CField(b.c, 1, 4), c.length);
    // The part count stands in the record's last two fixed positions, 186 and 187, directly before
    // the first part.
    EXPECT_EQ(std::stoi(Dta_CField(b.c, 186, 2)), c.parts);
    EXPECT_EQ(b.c.size(), c.blocks);
    EXPECT_EQ(bytes(b.c).size(), 128 * c.blocks);
  }
}

// Each part is a two-digit kind and 27 characters of text: 01 continues the payee name, 02 carries
// a further purpose line, 03 continues the sender name, and they are placed in that order of
// kinds.
TEST(DtaFormat, PartsInTheirBlocks) {
  DTA_ZAHLUNG z = payment();
  z.strEmpfName1 = "Empfaenger mit einem Namen von vierzig Z";  // 40 characters
  ASSERT_EQ(z.strEmpfName1.size(), 40u);
  Built one = build(z);
  // The first 27 characters, up to the blank after NAMEN, stay in the name field. The 13 left over
  // are padded with 14 blanks to fill the part.
  EXPECT_EQ(Dta_CField(one.c, 188, 29), "01" "VON VIERZIG Z" + repeat(' ', 14));
  EXPECT_EQ(Dta_CField(one.c, 217, 29), repeat(' ', 29));

  z = payment();
  z.strAbsName = nameOf(30);
  for (int i = 0; i < 7; ++i) z.strVerwendungszweck[i] = "ZEILE " + std::to_string(i + 1);
  Built seven = build(z);
  ASSERT_EQ(seven.c.size(), 4u);
  EXPECT_EQ(Dta_CField(seven.c, 156, 27), "ZEILE 1" + repeat(' ', 20));
  EXPECT_EQ(Dta_CField(seven.c, 188, 9), "02ZEILE 2");
  EXPECT_EQ(Dta_CField(seven.c, 217, 9), "02ZEILE 3");
  const DtaBlock& third = seven.c[2];
  // Four parts of 29 take 116 bytes of a continuation block, so the last 12 stay blank and the
  // next part opens a new block.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Dta_Field(third, 1 + 29 * k, 9), "02ZEILE " + std::to_string(4 + k));
  EXPECT_EQ(Dta_Field(third, 117, 12), repeat(' ', 12));
  EXPECT_EQ(Dta_Field(seven.c[3], 1, 5), "03BCD");  // characters 28 to 30 of the sender name
  EXPECT_EQ(Dta_Field(seven.c[3], 30, 99), repeat(' ', 99));
}

// Checks the fixed part of the C record field by field. The amount is written in cents into one of
// two fields chosen by the currency flag, and the other field is filled with zeros.
TEST(DtaFormat, CRecordFields) {
  // The third and fourth cases cover the edges: 0.01 is one cent, 99.999 is rounded to 10000 cents
  // and not cut to 9999, and an account of 11 digits keeps its first 10.
  struct Case {
    const char* what;
    const char* payeeBlz;
    const char* payeeAccount;
    double amount;
    char flag;
    const char* at51;
    const char* at80;
  } cases[] = {
      {"euro", "20041111", "9876543210", 1234.5, '1', "00000000000", "00000123450"},
      {"mark", "20041111", "9876543210", 1234.5, ' ', "00000123450", "00000000000"},
      {"short codes padded", "1234567", "42", 0.01, '1', "00000000000", "00000000001"},
      {"long account cut by the format", "20041111", "12345678901", 99.999, '1', "00000000000", "00000010000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DTA_ZAHLUNG z = payment();
    z.strEmpfBLZ = c.payeeBlz;
    z.strEmpfBankKonto = c.payeeAccount;
    z.dBetrag = c.amount;
    z.cWaehrungsKz = c.flag;
    Built b = build(z);
    std::string s = bytes(b.c);
    EXPECT_EQ(s.substr(4, 1), "C");
    EXPECT_EQ(s.substr(5, 8), "37050198");
    // Short numbers are expected right-aligned with leading zeros, so 1234567 becomes 01234567 and
    // the account 42 becomes 0000000042.
    EXPECT_EQ(s.substr(13, 8), std::string(8 - std::min<size_t>(8, strlen(c.payeeBlz)), '0') + c.payeeBlz);
    EXPECT_EQ(s.substr(21, 10), strlen(c.payeeAccount) > 10 ? std::string(c.payeeAccount, 10)
                                                             : std::string(10 - strlen(c.payeeAccount), '0') + c.payeeAccount);
    EXPECT_EQ(s.substr(31, 13), repeat('0', 13));
    EXPECT_EQ(s.substr(44, 5), "51000");
    EXPECT_EQ(s.substr(49, 1), " ");
    EXPECT_EQ(s.substr(50, 11), c.at51);
    EXPECT_EQ(s.substr(61, 8), "37050198");
    EXPECT_EQ(s.substr(69, 10), "0001234567");
    EXPECT_EQ(s.substr(79, 11), c.at80);
    EXPECT_EQ(s.substr(93, 27), "LIEFERANT AG" + repeat(' ', 15));
    // The sender name opens the second block, so bytes 120 to 127 of the first block lie between
    // the two names.
    EXPECT_EQ(s.substr(128, 27), "MUSTER GMBH" + repeat(' ', 16));
    EXPECT_EQ(s.substr(182, 1), std::string(1, c.flag));
    EXPECT_EQ(s.substr(185, 2), "00");
  }
}

// Names are upper-cased with their umlauts and written in the format's
// character set, where Ä, Ö, Ü and ß take the places of [, \, ] and ~. A
// character the format's text fields do not take is a blank, in the record
// (and so in the control list) as in the file.
TEST(DtaFormat, NamesInTheFormatsCharacterSet) {
  struct Case {
    const char* name;
    const char* inRecord;
    const char* inFile;
  } cases[] = {
      {"Müller & Söhne", "MÜLLER & SÖHNE", "M]LLER & S\\HNE"},
      {"Ärztehaus Weiß", "ÄRZTEHAUS WEIß", "[RZTEHAUS WEI~"},
      {"José [Büro]", "JOS   BÜRO ", "JOS   B]RO "},
      {"a-z 0-9 .,&-/+*$%", "A-Z 0-9 .,&-/+*$%", "A-Z 0-9 .,&-/+*$%"},
      {"Nord\tSüd\nOst\r", "NORD SÜD OST ", "NORD S]D OST "},
      {"Café § 13 (alt): \"Ü\"", "CAF    13  ALT    Ü ", "CAF    13  ALT    ] "},
      {"a@b_c{d}e|f~g", "A B C D E F G", "A B C D E F G"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DTA_ZAHLUNG z = payment();
    z.strEmpfName1 = c.name;
    z.strVerwendungszweck[0] = c.name;
    Built b = build(z);
    // The same text is sent through the payee name and the first purpose line, since both must be
    // converted alike. Only the expected length is compared, which leaves the padding behind it
    // out.
    EXPECT_EQ(Dta_CField(b.c, 94, 27).substr(0, strlen(c.inRecord)), c.inRecord);
    EXPECT_EQ(Dta_CField(b.c, 156, 27).substr(0, strlen(c.inRecord)), c.inRecord);
    EXPECT_EQ(bytes(b.c).substr(93, strlen(c.inFile)), c.inFile);
    EXPECT_EQ(bytes(b.c).substr(155, strlen(c.inFile)), c.inFile);
  }
}

// A text key comes from the table as typed: what the format does not take
// never reaches the record.
TEST(DtaFormat, TextKeyInTheFormatsCharacters) {
  // A letter in a key turns into a blank and is not upper-cased as in a name, so a1 gives a blank
  // and 1.
  struct Case {
    const char* key;
    const char* inRecord;
  } cases[] = {{"53", "53"}, {"", "51"}, {"5\n", "5 "}, {"a1", " 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    DTA_ZAHLUNG z = payment();
    z.strTextschluessel = c.key;
    EXPECT_EQ(Dta_CField(build(z).c, 45, 2), c.inRecord);
  }
}

namespace {

// Gives each test a directory of its own, in which DtaWriter creates the payment file and the
// control list.
class WriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running at the same time out of each
    // other's files.
    dir = fs::temp_directory_path() / ("kiv-dta-" + std::to_string(getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Reads in binary so that the bytes arrive unchanged. A file that cannot be opened gives an
  // empty string, which then fails the comparison in the test.
  std::string read(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Writes a file of the payments, as the run does, and returns its bytes.
  std::string writeFile(std::vector<DTA_ZAHLUNG> rows) {
    DtaWriter w;
    // These checks are EXPECT and not ASSERT because a failing ASSERT returns without a value,
    // which a function returning a string does not allow.
    EXPECT_TRUE(w.Open((dir / "DTAUS1_A.1").string(), (dir / "DCL_KTRL.1").string()));
    // Begin takes the sender's data from the first row, so that row is prepared ahead of the loop.
    // The loop prepares it once more, so preparing a row twice must not alter its texts.
    Dta_PrepareTexts(rows[0]);
    EXPECT_TRUE(w.Begin(DtaArt::Ueberweisung, rows[0], kToday));
    EXPECT_EQ(w.Size(), 0);
    for (auto& r : rows) {
      Dta_PrepareTexts(r);
      EXPECT_TRUE(w.Add(r));
    }
    EXPECT_TRUE(w.End());
    // The writer still exists while the file is read, so End must already have brought all bytes
    // to the disk.
    return read("DTAUS1_A.1");
  }
  fs::path dir;
};

}  // namespace

TEST_F(WriterTest, WholeFile) {
  std::vector<DTA_ZAHLUNG> rows(3, payment());
  rows[1].strEmpfName1 = nameOf(40);                          // one part
  for (int i = 0; i < 7; ++i) rows[2].strVerwendungszweck[i] = "Z";  // six parts
  rows[0].dBetrag = 100;
  rows[1].dBetrag = 0.5;
  rows[2].dBetrag = 1234.56;
  rows[2].strEmpfBLZ = "10020030";
  rows[2].strEmpfBankKonto = "5";
  std::string file = writeFile(rows);
  // 128 + sum(256 + 128k) + 128, k the continuation blocks of each C record
  EXPECT_EQ(file.size(), 128u + 256 + 256 + (256 + 128) + 128);
  std::string e = file.substr(file.size() - 128);
  EXPECT_EQ(e.substr(0, 5), "0128E");
  EXPECT_EQ(e.substr(5, 5), "     ");
  EXPECT_EQ(e.substr(10, 7), "0000003");
  // Every row carries the euro flag, so the first sum stays zero and the whole amount, 100.00 +
  // 0.50 + 1234.56 = 1335.06, stands in the second one at offset 64.
  EXPECT_EQ(e.substr(17, 13), repeat('0', 13));
  EXPECT_EQ(e.substr(30, 17), "00000019753086425");  // 9876543210 * 2 + 5
  EXPECT_EQ(e.substr(47, 17), "00000000050102252");  // 20041111 * 2 + 10020030
  EXPECT_EQ(e.substr(64, 13), "0000000133506");
  EXPECT_EQ(e.substr(77, 51), repeat(' ', 51));
}

// The third row has no key of its own and takes over 53 from the second instead of falling back to
// 51, so the order of the rows matters. Each of these C records takes 256 bytes after the 128 of
// the A record, and the key lies at offset 44 in it.
TEST_F(WriterTest, TextKeyOfARowStaysForTheRowsAfterIt) {
  std::vector<DTA_ZAHLUNG> rows(3, payment());
  rows[1].strTextschluessel = "53";
  std::string file = writeFile(rows);
  EXPECT_EQ(file.substr(128 + 44, 2), "51");
  EXPECT_EQ(file.substr(128 + 256 + 44, 2), "53");
  EXPECT_EQ(file.substr(128 + 512 + 44, 2), "53");
}

TEST_F(WriterTest, ControlListAndCoverSheet) {
  DTA_ZAHLUNG z = payment();
  writeFile({z});
  std::string list = read("DCL_KTRL.1");
  // Names and purposes in the list keep their padding to 27 characters, while the cover sheet
  // prints the names without it. The form feed line between the two starts the cover sheet's page.
  // With its closing rule an A entry has 7 lines, a C entry without parts 13 and an E entry 4, the
  // numbers that the paging tests count with.
  std::string expected =
      "Seite: 1\n" + repeat('-', 42) + "\n"
      "SATZART          : A\n"
      "KENNZEICHEN      : GK\n"
      "NAME             : MUSTER GMBH                \n"
      "BANKLEITZAHL     : 37050198\n"
      "KONTONUMMER      : 0001234567\n"
      "DATUM            : 07.03.01\n" + repeat('-', 42) + "\n"
      "SATZART          : C\n"
      "SATZNUMMER       : 0000001\n"
      "SATZLÄNGE        : 0187\n"
      "NAME             : LIEFERANT AG               \n"
      "BANKLEITZAHL     : 20041111\n"
      "KONTONUMMER      : 9876543210\n"
      "BETRAG           : 000000123,45\n"
      "TEXTSCHLÜSSEL    : 51\n"
      "TEXTSCHLÜSSELERG.: 000\n"
      "VERWENDUNGSZWECK : RECHNUNG 4711              \n"
      "NUMMER INTERN    : 00000000000\n"
      "ANZ. d. ERW.     : 00\n" + repeat('-', 42) + "\n"
      "SATZART          : E\n"
      "ANZAHL SÄTZE C   : 0000001\n"
      "SUMME BETRÄGE    : 00000000123,45\n" + repeat('-', 42) + "\n"
      "\f\n"
      "An SPARKASSE MUSTERSTADT\n\n"
      "BELEGLOSER DATENTRÄGER-AUSTAUSCH\n"
      "SAMMEL-ÜBERWEISUNGSAUFTRAG\n"
      "DISKETTEN-NUMMER                  1\n"
      "ERSTELLUNGS-DATUM                 07.03.01\n"
      "ANZAHL DER DATENSÄTZE C           0000001\n"
      "SUMME DM DER DATENSÄTZE C         00000000000,00\n"
      "SUMME EURO DER DATENSÄTZE C       00000000123,45\n"
      "KONTROLLSUMME DER KONTONUMMERN    00000009876543210\n"
      "KONTROLLSUMME DER BANKLEITZAHLEN  00000000020041111\n"
      "KONTONUMMER DES ABSENDERS         0001234567\n"
      "BANKLEITZAHL DES ABSENDERS        37050198\n"
      "NAME DES ABSENDERS\n"
      "MUSTER GMBH\n"
      "DATUM\n"
      "07.03.2001\n"
      "UNTERSCHRIFT\n";
  EXPECT_EQ(list, expected);
}

// Paging: a page holds 60 counted lines, the head counting 4.
TEST(DtaKontrolle, Paging) {
  // An entry is never split: if it would take the page beyond 60 lines, it moves whole to the next
  // one. Each extension part adds two lines, so 14 parts make 13 + 28 = 41.
  struct Case {
    const char* what;
    int plainCs;       // C records without parts before the last one
    int lastParts;     // parts of the last C record
    int pageOfLast;    // page the last C entry lands on
  } cases[] = {
      {"one record", 0, 0, 1},               // 4 + 7 + 13 = 24
      {"three fit", 2, 0, 1},                // 11 + 39 = 50
      {"the fourth does not", 3, 0, 2},      // 11 + 39 + 13 = 63
      {"14 parts at line 11", 0, 14, 1},     // 11 + 41 = 52
      {"14 parts at line 24", 1, 14, 2},     // 24 + 41 = 65
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream out;
    DtaKontrolle k(out);
    Built b = build(payment());
    k.AEntry(b.a);
    for (int i = 0; i < c.plainCs; ++i) k.CEntry(b.c);
    DTA_ZAHLUNG z = payment();
    z.strEmpfName1 = nameOf(54);
    z.strAbsName = nameOf(54);
    // lastParts is only tested for being nonzero; the 14 parts come from two names of 54
    // characters and 13 purpose lines. Another number in the table would not change the record.
    for (int i = 0; i < 13; ++i) z.strVerwendungszweck[i] = c.lastParts ? "X" : "";
    // The long names alone would already give two parts, so a case without parts goes back to the
    // plain payment.
    if (!c.lastParts) z = payment();
    Built last = build(z);
    k.CEntry(last.c);
    EXPECT_EQ(k.Page(), c.pageOfLast);
  }
}

TEST(DtaKontrolle, EEntryStartsANewPageAbove56Lines) {
  std::ostringstream out;
  DtaKontrolle k(out);
  Built b = build(payment());
  k.AEntry(b.a);
  for (int i = 0; i < 3; ++i) k.CEntry(b.c);  // 50 lines
  DTA_ZAHLUNG z = payment();
  for (int i = 0; i < 4; ++i) z.strVerwendungszweck[i] = "X";  // 13 + 6 = 19 lines
  k.CEntry(build(z).c);  // 50 + 19 > 60: page 2 with 4 + 19 = 23
  EXPECT_EQ(k.Page(), 2);
  EXPECT_EQ(k.Lines(), 23);
  k.EEntry(Dta_ERecord(b.file), '1');
  // The E entry adds three fields and a rule, 23 + 4 = 27, which still fits on page 2.
  EXPECT_EQ(k.Lines(), 27);
  EXPECT_EQ(k.Page(), 2);
}

TEST(DtaKontrolle, AmountAndDateTexts) {
  // The last two digits go behind the comma. Leading blanks are dropped but leading zeros stay.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"00000012345", "000000123,45"}, {"  12345", "123,45"}, {"0000000000000", "00000000000,00"}};
  for (const auto& c : cases) EXPECT_EQ(Dta_AmountText(c.in), c.out) << c.in;
  EXPECT_EQ(Dta_DateText("311299"), "31.12.99");
}
