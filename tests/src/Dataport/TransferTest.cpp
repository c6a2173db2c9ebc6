// The transfer of the import and export controls on a real company database
// through kivhost: dBase files of customers imported (added, replaced,
// umlauts), suppliers exported and read back, and bad input refused with
// the file, table and row named and the database unchanged.
// the header of pxlib declares its functions without C linkage
extern "C" {
#include <paradox.h>
}
#include <shapefil.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kivtest/kivtest.h"

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

struct Field {
  const char* name;
  char type;
  int width;
  int decimals;
};

// A dBase file as another program writes it: the values are the file's own
// bytes, in the code page of the language driver byte.
void dbfDatei(const std::string& path, int sprachtreiber, const std::vector<Field>& fields,
              const std::vector<std::vector<std::string>>& rows, const std::vector<int>& geloescht = {}) {
  // shapelib names what it creates *.dbf
  std::string created = path + ".dbf";
  DBFHandle dbf = DBFCreateEx(created.c_str(), ("LDID/" + std::to_string(sprachtreiber)).c_str());
  ASSERT_NE(dbf, nullptr) << path;
  for (const Field& f : fields) DBFAddNativeFieldType(dbf, f.name, f.type, f.width, f.decimals);
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < fields.size(); ++c) {
      int row = static_cast<int>(r), field = static_cast<int>(c);
      const std::string& value = rows[r][c];
      if (value.empty())
        DBFWriteNULLAttribute(dbf, row, field);
      else if (fields[c].type == 'N')
        DBFWriteDoubleAttribute(dbf, row, field, std::stod(value));
      else if (fields[c].type == 'D')
        DBFWriteAttributeDirectly(dbf, row, field, const_cast<char*>(value.c_str()));
      else
        DBFWriteStringAttribute(dbf, row, field, value.c_str());
    }
  }
  for (int row : geloescht) DBFMarkRecordDeleted(dbf, row, TRUE);
  DBFClose(dbf);
  std::filesystem::rename(created, path);
}

// The same table in the layout FoxPro 3.0 writes: its own version byte and
// the 263 bytes of the database link after the column descriptions.
void alsFoxPro3(const std::string& path) {
  std::string bytes = kivtest::readFile(path);
  int header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
  bytes.insert(static_cast<size_t>(header), std::string(263, '\0'));
  header += 263;
  bytes[0] = '\x30';
  bytes[8] = static_cast<char>(header & 0xFF);
  bytes[9] = static_cast<char>(header >> 8);
  kivtest::writeFile(path, bytes);
}

// The rows of a dBase file, values as the file holds them, joined by '|'.
std::vector<std::string> dbfZeilen(const std::string& path) {
  std::vector<std::string> rows;
  DBFHandle dbf = DBFOpen(path.c_str(), "rb");
  if (!dbf) return {"nicht lesbar"};
  for (int r = 0; r < DBFGetRecordCount(dbf); ++r) {
    std::string row;
    for (int c = 0; c < DBFGetFieldCount(dbf); ++c)
      row += (c ? "|" : "") + std::string(DBFIsAttributeNULL(dbf, r, c) ? "" : DBFReadStringAttribute(dbf, r, c));
    rows.push_back(row);
  }
  DBFClose(dbf);
  return rows;
}

const std::vector<Field> kKundenFelder = {{"KUNDNR", 'N', 8, 0}, {"NAME1", 'C', 40, 0}, {"ORT", 'C', 30, 0},
                                          {"PLZ", 'C', 12, 0},   {"KREDIT", 'N', 12, 2}};

// CP850: ü 0x81, ö 0x94, ß 0xE1, Ä 0x8E.
const std::vector<std::vector<std::string>> kKundenZeilen = {
    {"10001", "M\x81ller & S\x94hne", "K\x94ln", "50667", "2500.50"},
    {"10002", "Wei\xE1 KG", "\x8E" "ttlingen", "79999", ""},
    {"10003", "Brandt", "Bonn", "53111", "0"},
};

struct PxFeld {
  const char* name;
  char type;
  int width;
};

// A Paradox file as another program writes it: the texts are the file's own
// bytes, in the code page its header names; an empty value is none.
void pxDatei(const std::string& path, int codepage, const std::vector<PxFeld>& fields,
             const std::vector<std::vector<std::string>>& rows) {
  pxdoc_t* px = PX_new();
  auto* f = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * fields.size(), "test"));
  for (size_t i = 0; i < fields.size(); ++i)
    f[i] = {PX_strdup(px, fields[i].name), fields[i].type, fields[i].width, 0};
  ASSERT_EQ(PX_create_file(px, f, static_cast<int>(fields.size()), path.c_str(), pxfFileTypNonIndexDB), 0) << path;
  px->px_head->px_doscodepage = codepage;
  for (const auto& row : rows) {
    std::vector<pxval_t> values(fields.size());
    std::vector<pxval_t*> pointers;
    for (size_t c = 0; c < fields.size(); ++c) {
      pxval_t& v = values[c];
      v.type = fields[c].type;
      v.isnull = row[c].empty();
      if (fields[c].type == pxfAlpha)
        v.value.str.val = const_cast<char*>(row[c].c_str()), v.value.str.len = static_cast<int>(row[c].size());
      else if (fields[c].type == pxfNumber)
        v.value.dval = v.isnull ? 0 : std::stod(row[c]);
      else
        v.value.lval = v.isnull ? 0 : std::stol(row[c]);
      pointers.push_back(&v);
    }
    ASSERT_GE(PX_insert_record(px, pointers.data()), 0);
  }
  PX_close(px);
  PX_delete(px);
}

// The rows of a Paradox file as pxlib reads them, texts as the file holds
// them, joined by '|'.
std::vector<std::string> pxZeilen(const std::string& path, int* codepage = nullptr) {
  std::vector<std::string> rows;
  pxdoc_t* px = PX_new();
  if (PX_open_file(px, path.c_str()) < 0) return {"nicht lesbar"};
  if (codepage) *codepage = px->px_head->px_doscodepage;
  for (int r = 0; r < PX_get_num_records(px); ++r) {
    pxval_t** values = PX_retrieve_record(px, r);
    std::string row;
    for (int c = 0; c < PX_get_num_fields(px); ++c) {
      const pxval_t& v = *values[c];
      std::string text;
      char buffer[64];
      if (v.isnull) {
      } else if (v.type == pxfAlpha) {
        text = v.value.str.val;
      } else if (v.type == pxfNumber) {
        std::snprintf(buffer, sizeof buffer, "%g", v.value.dval);
        text = buffer;
      } else if (v.type == pxfDate) {
        char* date = PX_date2string(px, v.value.lval, "Y-m-d");
        text = date;
        px->free(px, date);
      } else {
        text = std::to_string(v.value.lval);
      }
      row += (c ? "|" : "") + text;
    }
    rows.push_back(row);
  }
  PX_close(px);
  PX_delete(px);
  return rows;
}

const std::vector<PxFeld> kPxKundenFelder = {
    {"KUNDNR", pxfLong, 4}, {"NAME1", pxfAlpha, 40}, {"ORT", pxfAlpha, 30}, {"PLZ", pxfAlpha, 12}, {"KREDIT", pxfNumber, 8}};

std::string definition(const std::string& modus) {
  return "; customers of the old program\n"
         "[KUNDEN]\n"
         "Tabelle = Kunden\n"
         "Modus = " + modus + "\n"
         "Spalte = KUNDNR, Nr\n"
         "Spalte = NAME1, Name1\n"
         "Spalte = ORT, Ort\n"
         "Spalte = PLZ, PLZ\n"
         "Spalte = KREDIT, Kreditlimit\n";
}

// The run of the direction with the kind and file stored as the dialog
// keeps them (over the settings the company had), answering the report.
kivtest::RunResult lauf(kivtest::Company& firma, const std::string& einstellungen, bool import, int art,
                        const std::string& datei) {
  std::string section = import ? "DatenImport" : "DatenExport";
  kivtest::writeFile(firma.folder() + "/user.ini", einstellungen + "\n[" + section + "]\nTyp=" + std::to_string(art) +
                                                       "\nDatenquelle=" + datei + "\n");
  return kivtest::ModuleRun(firma, import ? 10202 : 10203)
      .script({kivtest::fragment("run the transfer", "answer yes number=0\nclick 1\nanswer ok\nclick 2")})
      .run();
}

class Transfer : public ::testing::Test {
 protected:
  void SetUp() override {
    firma.sql("INSERT INTO Kunden (Nr, Name1, Ort, PLZ, Kreditlimit) VALUES (10001, 'Alt GmbH', 'Bonn', '53113', 100);");
    einstellungen = kivtest::readFile(firma.folder() + "/user.ini");
  }

  kivtest::RunResult lauf(bool import, int art, const std::string& datei) {
    return ::lauf(firma, einstellungen, import, art, datei);
  }

  kivtest::RunResult importiere(const std::string& definitionen, const std::string& datei, int art = 5) {
    kivtest::writeFile(firma.folder() + "/DBImport.ini", definitionen);
    return lauf(true, art, datei);
  }

  std::vector<std::string> kunden() {
    return firma.rows("SELECT Nr, Name1, Ort, PLZ, coalesce(Kreditlimit, 'NULL') FROM Kunden ORDER BY Nr");
  }

  kivtest::Company firma;
  kivtest::TempDir temp;
  std::string einstellungen;
};

}  // namespace

// Rows are added, an existing key is replaced or, adding only, rejected with
// its reason; the umlauts of the code page the file declares arrive right.
TEST_F(Transfer, CustomersFromADBaseFile) {
  struct Case {
    const char* modus;
    int art;
    std::vector<std::string> kunden;
    const char* report;
    bool foxPro3 = false;
  } cases[] = {
      {"ersetzen", 5,
       {"10001 Müller & Söhne Köln 50667 2500.5", "10002 Weiß KG Ättlingen 79999 NULL", "10003 Brandt Bonn 53111 0"},
       "KUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 1 ersetzt, 0 abgewiesen"},
      {"hinzufügen", 8,
       {"10001 Alt GmbH Bonn 53113 100", "10002 Weiß KG Ättlingen 79999 NULL", "10003 Brandt Bonn 53111 0"},
       "KUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 0 ersetzt, 1 abgewiesen\\n  Zeile 1: der Schlüssel Nr = 10001"},
      {"ersetzen", 10,
       {"10001 Müller & Söhne Köln 50667 2500.5", "10002 Weiß KG Ättlingen 79999 NULL", "10003 Brandt Bonn 53111 0"},
       "KUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 1 ersetzt, 0 abgewiesen", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.modus) + " " + std::to_string(c.art));
    firma.sql("DELETE FROM Kunden WHERE Nr > 10001; UPDATE Kunden SET Name1 = 'Alt GmbH', Ort = 'Bonn', PLZ = '53113', "
              "Kreditlimit = 100;");
    std::string datei = temp / "KUNDEN.DBF";
    // a row deleted in the file is no row of the table
    auto zeilen = kKundenZeilen;
    zeilen.push_back({"10009", "Gel\x94scht", "", "", ""});
    dbfDatei(datei, 0x02, kKundenFelder, zeilen, {3});
    if (c.foxPro3) alsFoxPro3(datei);
    auto r = importiere(definition(c.modus), datei, c.art);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_THAT(kunden(), ::testing::ElementsAreArray(c.kunden));
    EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr(c.report)))) << r;
    EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("data-exchange direction=import kind=" + std::to_string(c.art)),
                                        HasSubstr("result=done"))))
        << r;
  }
}

// Bad input is refused whole: the message names the file, the table and
// the row (or the line of the definitions), and no customer changes.
TEST_F(Transfer, BadInputChangesNothing) {
  std::string datei = temp / "KUNDEN.DBF";
  auto gut = [&] { dbfDatei(datei, 0x02, kKundenFelder, kKundenZeilen); };
  auto abschneiden = [&](uintmax_t bytes) {
    gut();
    std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - bytes);
  };
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string definitionen;
    std::vector<std::string> message;
  } cases[] = {
      {"cut off in the last row", [&] { abschneiden(20); }, definition("ersetzen"),
       {"Datei " + datei, "Tabelle KUNDEN, Zeile 3", "abgeschnitten"}},
      {"a header whose row length is not that of its columns",
       [&] {
         gut();
         std::string bytes = kivtest::readFile(datei);
         bytes[10] = 50, bytes[11] = 0;
         kivtest::writeFile(datei, bytes);
       },
       definition("ersetzen"), {"Datei " + datei, "Tabelle KUNDEN", "beschädigt"}},
      {"a value longer than the company column",
       [&] {
         auto zeilen = kKundenZeilen;
         zeilen[1][3] = "D-79999-1234";
         dbfDatei(datei, 0x02, kKundenFelder, zeilen);
       },
       definition("ersetzen"), {"Datei " + datei, "Tabelle KUNDEN, Zeile 2", "Spalte PLZ", "höchstens 10"}},
      {"a key twice in the file",
       [&] {
         auto zeilen = kKundenZeilen;
         zeilen[2][0] = "10001";
         dbfDatei(datei, 0x02, kKundenFelder, zeilen);
       },
       definition("hinzufügen"), {"Tabelle KUNDEN, Zeile 3", "Nr = 10001", "schon in Zeile 1"}},
      {"a file that is not there", [&] { std::filesystem::remove(datei); }, definition("ersetzen"),
       {"Datei " + datei, "kann nicht geöffnet werden"}},
      {"a column the file does not have", gut, definition("ersetzen") + "Spalte = TELEFON, Telefon1\n",
       {"Tabelle KUNDEN", "die Spalte TELEFON gibt es nicht"}},
      {"an unknown key in the definitions", gut, definition("ersetzen") + "Feld = X, Y\n",
       {"DBImport.ini, Zeile 10", "Feld"}},
      {"a company column that is not there", gut, definition("ersetzen") + "Spalte = TEL, Stadt\n",
       {"DBImport.ini, Tabelle KUNDEN", "keine Spalte"}},
      {"no section for the file's table", gut, "[KUNDEN2]\nTabelle = Kunden\nSpalte = KUNDNR, Nr\n",
       {"beschreibt die Tabelle KUNDEN nicht"}},
  };
  std::vector<std::string> vorher = kunden();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    auto r = importiere(c.definitionen, datei);
    ASSERT_EQ(r.status, 0) << r;
    for (const std::string& part : c.message)
      EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr("keine Daten übernommen"), HasSubstr(part))))
          << r;
    EXPECT_THAT(r.lines, Contains(HasSubstr("result=failed"))) << r;
    EXPECT_EQ(kunden(), vorher);
  }
}

// The suppliers written to a new dBase and a new Paradox file in the code
// page the definitions name, read back by shapelib and by pxlib equal to the
// table, with the code page declared in the header; an export that fails
// leaves the file of the last one as it was and nothing beside it.
TEST_F(Transfer, SuppliersToAForeignFile) {
  firma.sql(
      "INSERT INTO Lieferanten (Nr, Name1, Ort, LandNr, Kreditlimit) VALUES "
      "(70001, 'Gärtner & Söhne', 'Göttingen', 1, 1500.25), (70002, 'Straßenbau Weiß', NULL, 0, 0);");
  kivtest::writeFile(firma.folder() + "/DBExport.ini",
                     "[LIEFER]\nTabelle = Lieferanten\nCodepage = 850\nSpalte = NR, Nr\nSpalte = NAME1, Name1\n"
                     "Spalte = ORT, Ort\nSpalte = LAND, LandNr\nSpalte = KREDIT, Kreditlimit\n");
  struct Case {
    int art;
    const char* name;
    std::function<std::vector<std::string>(const std::string&)> zeilen;
    std::vector<std::string> erwartet;
    std::function<bool(const std::string&)> nenntCp850;
  } cases[] = {
      {4, "LIEFER.DBF", dbfZeilen,
       {"70001|G\x84rtner & S\x94hne|G\x94ttingen|1|1500.250000", "70002|Stra\xE1" "enbau Wei\xE1||0|0.000000"},
       [](const std::string& datei) { return kivtest::readFile(datei)[29] == '\x02'; }},
      {2, "LIEFER.DB", [](const std::string& datei) { return pxZeilen(datei); },
       {"70001|G\x84rtner & S\x94hne|G\x94ttingen|1|1500.25", "70002|Stra\xE1" "enbau Wei\xE1||0|0"},
       [](const std::string& datei) {
         int codepage = 0;
         pxZeilen(datei, &codepage);
         return codepage == 850;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kivtest::TempDir ordner;
    std::string datei = ordner / c.name;
    auto r = lauf(false, c.art, datei);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(c.zeilen(datei), c.erwartet);
    EXPECT_TRUE(c.nenntCp850(datei));
    EXPECT_THAT(r.lines, Contains(HasSubstr("Lieferanten nach LIEFER: 2 Zeilen geschrieben"))) << r;
    EXPECT_THAT(r.lines, Contains("file-written path=" + datei)) << r;

    std::string vorher = kivtest::readFile(datei);
    firma.sql("INSERT INTO Lieferanten (Nr, Name1) VALUES (70003, 'Preis in €');");
    auto failed = lauf(false, c.art, datei);
    firma.sql("DELETE FROM Lieferanten WHERE Nr = 70003;");
    ASSERT_EQ(failed.status, 0) << failed;
    EXPECT_THAT(failed.lines, Contains(AllOf(HasSubstr("keine Datei geschrieben"), HasSubstr("Tabelle LIEFER, Zeile 3"),
                                             HasSubstr("CP850"))))
        << failed;
    EXPECT_EQ(kivtest::readFile(datei), vorher);
    std::vector<std::string> daneben;
    for (const auto& entry : std::filesystem::directory_iterator(ordner.prefix()))
      daneben.push_back(entry.path().filename().string());
    EXPECT_THAT(daneben, ElementsAre(c.name));
  }
}

// The demo company brings its definitions and a dBase file of customers:
// two customers are added and the new address of one replaces the old; its
// suppliers go to a dBase file in the code page its definitions name.
TEST(DataportDemo, ImportAndExportOnTheDemoCompany) {
  kivtest::Company demo(kivtest::Company::demo);
  std::string einstellungen = kivtest::readFile(demo.folder() + "/user.ini");
  auto r = lauf(demo, einstellungen, true, 4, demo.folder() + "/Fremddaten/KUNDEN.DBF");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.lines, Contains(HasSubstr("KUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 1 ersetzt, 0 abgewiesen"))) << r;
  EXPECT_THAT(demo.rows("SELECT Nr, Name1, Strasse, Ort, Vorwahl, Kreditlimit FROM Kunden WHERE Nr IN (100005, 100009, "
                        "100010) ORDER BY Nr"),
              ElementsAre("100005 Jana Köhler Wilhelmshöher Allee 19 Kassel 0561 1500", "100009 Großküchen Brückner GmbH "
                          "Äußere Straße 7 Kaufungen NULL 7500", "100010 Jörg Weiß Südring 12 Göttingen NULL 500"));

  kivtest::TempDir temp;
  std::string datei = temp / "LIEFER.DBF";
  auto exp = lauf(demo, einstellungen, false, 10, datei);
  ASSERT_EQ(exp.status, 0) << exp;
  EXPECT_THAT(exp.lines, Contains(HasSubstr("Lieferanten nach LIEFER: 6 Zeilen geschrieben"))) << exp;
  std::vector<std::string> zeilen = dbfZeilen(datei);
  ASSERT_EQ(zeilen.size(), 6u);
  // CP1250: ó 0xF3, ł 0xB3
  EXPECT_THAT(zeilen[4], HasSubstr("|ul. D\xB3uga 17|"));
  EXPECT_THAT(zeilen[4], HasSubstr("|Krak\xF3w|"));
}

// Whole numbers, numbers with decimals, dates and logical values go out to
// dBase and Paradox files and come back into another company equal; a logical value
// left blank, as dBase leaves a new one, is none.
TEST(DataportTypes, EveryKindOfValueComesBackEqual) {
  kivtest::Company von, nach;
  for (kivtest::Company* firma : {&von, &nach}) firma->sql("DELETE FROM Laender; DELETE FROM Ueberweisung1;");
  von.sql(
      "INSERT INTO Laender (Nr, Land, Waehrungsparitaet, EULandJN, DrittlandJN) VALUES "
      "(1, 'Deutschland', 1.95583, 1, 0), (7, 'Polska', 4.305, 1, NULL), (9, 'Schweiz', 0, 0, 1);"
      "INSERT INTO Ueberweisung1 (Nr, EmpfName1, Zahldatum, GesamtZahlbetrag) VALUES "
      "(1, 'Müller', '2026-12-31', 1234.56), (2, 'Weiß', NULL, -0.01);");
  auto definitionen = [](bool import) {
    std::string modus = import ? "Modus = ersetzen\n" : "";
    return "[LAENDER]\nTabelle = Laender\n" + modus +
           "Spalte = NR, Nr\nSpalte = LAND, Land\nSpalte = PARITAET, Waehrungsparitaet\nSpalte = EU, EULandJN\n"
           "Spalte = DRITT, DrittlandJN\n[UEBERW]\nTabelle = Ueberweisung1\n" + modus +
           "Spalte = NR, Nr\nSpalte = NAME, EmpfName1\nSpalte = DATUM, Zahldatum\nSpalte = BETRAG, GesamtZahlbetrag\n";
  };
  kivtest::writeFile(von.folder() + "/DBExport.ini", definitionen(false));
  kivtest::writeFile(nach.folder() + "/DBImport.ini", definitionen(true));
  std::string vonEinstellungen = kivtest::readFile(von.folder() + "/user.ini");
  std::string nachEinstellungen = kivtest::readFile(nach.folder() + "/user.ini");
  kivtest::TempDir temp;
  const std::vector<std::string> abfragen = {
      "SELECT Nr, Land, Waehrungsparitaet, EULandJN, coalesce(DrittlandJN, 'NULL') FROM Laender ORDER BY Nr",
      "SELECT Nr, EmpfName1, coalesce(Zahldatum, 'NULL'), GesamtZahlbetrag FROM Ueberweisung1 ORDER BY Nr"};
  const char* tabellen[] = {"LAENDER", "UEBERW"};
  // dBase V and Paradox 4.x
  for (auto [art, endung] : {std::pair{6, ".DBF"}, std::pair{2, ".DB"}}) {
    nach.sql("DELETE FROM Laender; DELETE FROM Ueberweisung1;");
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(std::string(tabellen[i]) + endung);
      std::string datei = temp / (std::string(tabellen[i]) + endung);
      auto aus = lauf(von, vonEinstellungen, false, art, datei);
      ASSERT_EQ(aus.status, 0) << aus;
      auto ein = lauf(nach, nachEinstellungen, true, art, datei);
      ASSERT_EQ(ein.status, 0) << ein;
      EXPECT_THAT(ein.lines, Contains(HasSubstr("result=done"))) << ein;
      EXPECT_EQ(nach.rows(abfragen[i]), von.rows(abfragen[i]));
    }
  }

  std::string blank = temp / "LAENDER.DBF";
  dbfDatei(blank, 0x03, {{"NR", 'N', 4, 0}, {"LAND", 'C', 30, 0}, {"PARITAET", 'N', 10, 4}, {"EU", 'L', 1, 0},
                         {"DRITT", 'L', 1, 0}},
           {{"1", "Deutschland", "1", "T", " "}});
  auto ein = lauf(nach, nachEinstellungen, true, 6, blank);
  ASSERT_EQ(ein.status, 0) << ein;
  EXPECT_EQ(nach.value("SELECT EULandJN || ' ' || coalesce(DrittlandJN, 'NULL') FROM Laender WHERE Nr = 1"), "1 NULL");
}

// Customers of a second SQLite database, reached over ODBC by a connect
// string and by a data source name: rows added, an existing key replaced,
// umlauts right. A source that cannot be reached or read changes nothing,
// and a password of the connect string is never shown.
TEST_F(Transfer, CustomersFromAnOdbcSource) {
  kivtest::Company quelle;
  quelle.sql(
      "CREATE TABLE ALTKUNDEN (KUNDNR INTEGER, NAME1 VARCHAR(40), ORT VARCHAR(30), PLZ VARCHAR(12), KREDIT REAL);"
      "INSERT INTO ALTKUNDEN VALUES (10001, 'Müller & Söhne', 'Köln', '50667', 2500.5), "
      "(10002, 'Weiß KG', 'Ättlingen', '79999', NULL), (10003, 'Brandt', 'Bonn', '53111', 0);");
  quelle.disconnect();
  std::string odbcIni = temp / "odbc.ini";
  kivtest::writeFile(odbcIni, "[AlteKunden]\nDriver = SQLite3\nDatabase = " + quelle.database() + "\n");
  ::setenv("ODBCINI", odbcIni.c_str(), 1);
  std::string definitionen = definition("ersetzen");
  definitionen.replace(definitionen.find("[KUNDEN]"), 8, "[ALTKUNDEN]");
  const std::vector<std::string> neu = {"10001 Müller & Söhne Köln 50667 2500.5", "10002 Weiß KG Ättlingen 79999 NULL",
                                        "10003 Brandt Bonn 53111 0"};
  struct Case {
    const char* what;
    std::string quelle;
    std::string definitionen;
    std::vector<std::string> message;  // empty: the import is done
  } cases[] = {
      {"a connect string", quelle.connectString(), definitionen, {}},
      {"a data source name", "AlteKunden", definitionen, {}},
      {"a data source unixODBC does not know", "Unbekannt", definitionen,
       {"Datei Unbekannt, Tabelle ALTKUNDEN", "kann nicht verbunden werden"}},
      {"a name that is no data source name but a connect string's piece", "AlteKunden;DRIVER=SQLite3", definitionen,
       {"kann nicht verbunden werden"}},
      {"a table the source does not hold", "AlteKunden", definitionen + "[FEHLT]\nTabelle = Kunden\nSpalte = X, Nr\n",
       {"Tabelle FEHLT", "kann nicht gelesen werden"}},
      {"a password in the connect string", quelle.connectString() + "PWD=geheim;",
       definitionen + "[FEHLT]\nTabelle = Kunden\nSpalte = X, Nr\n", {"PWD=***", "Tabelle FEHLT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    firma.sql("DELETE FROM Kunden WHERE Nr > 10001; UPDATE Kunden SET Name1 = 'Alt GmbH', Ort = 'Bonn', PLZ = '53113', "
              "Kreditlimit = 100;");
    std::vector<std::string> vorher = kunden();
    auto r = importiere(c.definitionen, c.quelle, 11);
    ASSERT_EQ(r.status, 0) << r;
    if (c.message.empty()) {
      EXPECT_THAT(kunden(), ::testing::ElementsAreArray(neu));
      EXPECT_THAT(r.lines, Contains(HasSubstr("ALTKUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 1 ersetzt, 0 abgewiesen")))
          << r;
      continue;
    }
    for (const std::string& part : c.message)
      EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr("keine Daten übernommen"), HasSubstr(part))))
          << r;
    EXPECT_THAT(r.lines, Each(Not(HasSubstr("geheim")))) << r;
    EXPECT_EQ(kunden(), vorher);
  }
  ::unsetenv("ODBCINI");
}

// Customers of a Paradox file: rows added, an existing key replaced or,
// adding only, rejected; the umlauts of the code page the header names
// arrive right. A file cut off or no Paradox file changes nothing.
TEST_F(Transfer, CustomersFromAParadoxFile) {
  std::string datei = temp / "KUNDEN.DB";
  struct Case {
    const char* what;
    const char* modus;
    int art;
    std::function<void()> damage;
    std::vector<std::string> kunden;
    std::vector<std::string> message;
  } cases[] = {
      {"replacing", "ersetzen", 1, nullptr,
       {"10001 Müller & Söhne Köln 50667 2500.5", "10002 Weiß KG Ättlingen 79999 NULL", "10003 Brandt Bonn 53111 0"},
       {"KUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 1 ersetzt, 0 abgewiesen"}},
      {"adding", "hinzufügen", 3, nullptr,
       {"10001 Alt GmbH Bonn 53113 100", "10002 Weiß KG Ättlingen 79999 NULL", "10003 Brandt Bonn 53111 0"},
       {"KUNDEN nach Kunden: 3 gelesen, 2 hinzugefügt, 0 ersetzt, 1 abgewiesen", "Zeile 1: der Schlüssel Nr = 10001"}},
      {"cut off", "ersetzen", 2,
       [&] { std::filesystem::resize_file(datei, std::filesystem::file_size(datei) - 100); },
       {"10001 Alt GmbH Bonn 53113 100"},
       {"keine Daten übernommen", "Datei " + datei, "Tabelle KUNDEN", "abgeschnitten"}},
      {"no Paradox file", "ersetzen", 2, [&] { kivtest::writeFile(datei, std::string(4096, 'x')); },
       {"10001 Alt GmbH Bonn 53113 100"},
       {"keine Daten übernommen", "Datei " + datei, "Tabelle KUNDEN", "keine Paradox-Datei"}},
      {"not there", "ersetzen", 2, [&] { std::filesystem::remove(datei); },
       {"10001 Alt GmbH Bonn 53113 100"},
       {"keine Daten übernommen", "Datei " + datei, "kann nicht geöffnet werden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    firma.sql("DELETE FROM Kunden WHERE Nr > 10001; UPDATE Kunden SET Name1 = 'Alt GmbH', Ort = 'Bonn', PLZ = '53113', "
              "Kreditlimit = 100;");
    std::filesystem::remove(datei);
    pxDatei(datei, 850, kPxKundenFelder, kKundenZeilen);
    if (c.damage) c.damage();
    auto r = importiere(definition(c.modus), datei, c.art);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_THAT(kunden(), ::testing::ElementsAreArray(c.kunden));
    for (const std::string& part : c.message)
      EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr(part)))) << r;
  }
}

// An Access file is only read: a file that is not there or is no Access
// file is refused with its name and nothing changes; an export to Access is
// refused for good, saying why.
TEST_F(Transfer, AccessFilesAreOnlyRead) {
  std::string datei = temp / "ALT.MDB";
  kivtest::writeFile(firma.folder() + "/DBExport.ini", "[KUNDEN]\nTabelle = Kunden\nSpalte = NR, Nr\n");
  struct Case {
    const char* what;
    bool import;
    std::function<void()> make;
    std::vector<std::string> message;
  } cases[] = {
      {"a file that is not there", true, [&] { std::filesystem::remove(datei); },
       {"keine Daten übernommen", "Datei " + datei + ", Tabelle KUNDEN", "kann nicht geöffnet werden"}},
      {"no Access file", true, [&] { kivtest::writeFile(datei, std::string(8192, 'x')); },
       {"keine Daten übernommen", "Datei " + datei + ", Tabelle KUNDEN", "keine Access-Datei"}},
      {"an export", false, [&] { std::filesystem::remove(datei); },
       {"keine Datei geschrieben", "Ein Export nach Access ist nicht möglich",
        "keine Bibliothek auf diesem System schreibt Access-Dateien"}},
  };
  std::vector<std::string> vorher = kunden();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    kivtest::writeFile(firma.folder() + "/DBImport.ini", definition("ersetzen"));
    auto r = lauf(c.import, 0, datei);
    ASSERT_EQ(r.status, 0) << r;
    for (const std::string& part : c.message)
      EXPECT_THAT(r.lines, Contains(AllOf(HasSubstr("msgbox"), HasSubstr(part)))) << r;
    EXPECT_EQ(kunden(), vorher);
    EXPECT_FALSE(!c.import && std::filesystem::exists(datei));
  }
}
