/*
 * Checks reading, splitting and writing of ini files. Two temporary folders play the company's and
 * the program's folder, and a host object tells the runtime where they are. An ini object is
 * opened by name and kind, then set to a section; reading a key also makes its value the one that
 * the token calls split. Writing changes the file at once and must leave lines it does not concern
 * as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "QlbIni.h"
#include "RtlFixtures.h"
#include "Transcript.h"

namespace {

using rtltest::CompanyHost;
using kivtest::TempDir;

// Gathers the awkward forms in one file: blanks around "=", an entry with an empty key, numbered
// keys, quotes around a whole value and inside one, section names starting with "*" or "-", and a
// second [re] that differs from [RE] in case only.
const char* kJoinFile =
    "; forms of the test company\n"
    "[Config]\n"
    "Separators = \\t,;\n"
    "Extensions = lrs, 1=RE=4, 2 = LI\n"
    "\n"
    "[RE]\n"
    "=*Rechnungen\n"
    "Info=1, Nr, Jahr\n"
    "Table1 = Rechnung1  Nr \"Name mit Blank\" Datum\n"
    "Table2=Kunden\n"
    "Sort1 = Nr\n"
    "Quoted = \"  mit Rand  \"\n"
    "Prod = -4,5\n"
    "[*Common]\n"
    "Select_SQL Server = SELECT 1\n"
    "[-13]\n"
    "Group=7x\n"
    "[re]\n"
    "Info=never read\n";

class QlbIniTest : public ::testing::Test {
 protected:
  TempDir company;
  TempDir program;
  // Must stay below the two folders: members are built in order of declaration, and the host needs
  // both paths.
  CompanyHost host{company.prefix(), program.prefix()};
};

TEST_F(QlbIniTest, SectionsComeInFileOrderAndCompareWithoutCase) {
  company.write("Fjoins.ini", kJoinFile);
  QlbIni ini("FJOINS.INI", nullptr, QlbIni::kJoinFile);
  // The reported path has the spelling found on disk, not the one asked for.
  EXPECT_EQ(std::string(ini.GetFile()), company.prefix() + "Fjoins.ini");
  // Five headers give four sections, because [re] counts as a repetition of [RE]. Its Info line
  // stays unread, as the value below shows.
  ASSERT_EQ(ini.GetSectionCount(), 4);
  EXPECT_STREQ(ini.GetSectionName(0), "Config");
  EXPECT_STREQ(ini.GetSectionName(1), "RE");
  EXPECT_STREQ(ini.GetSectionName(2), "*Common");
  EXPECT_STREQ(ini.GetSectionName(3), "-13");
  EXPECT_EQ(ini.GetSectionName(4), nullptr);
  EXPECT_TRUE(ini.SetSection("config"));
  EXPECT_TRUE(ini.SetSection("[RE]"));
  EXPECT_STREQ(ini.GetSection(), "RE");
  EXPECT_STREQ(ini.ReadStr("info", ""), "1, Nr, Jahr");
  // A failed change of section does not stay on the old one: Info exists in RE, yet the next read
  // gives the default.
  EXPECT_FALSE(ini.SetSection("LI"));
  EXPECT_STREQ(ini.ReadStr("Info", "fehlt"), "fehlt");
}

TEST_F(QlbIniTest, ReadsTheEmptyKeyIndexedKeysQuotesAndNumbers) {
  company.write("Fjoins.ini", kJoinFile);
  QlbIni ini("Fjoins.ini", "RE", QlbIni::kJoinFile);
  EXPECT_STREQ(ini.ReadStr("", ""), "*Rechnungen");
  // The index is appended to the key, so Table with 1 reads Table1. The quotes here enclose a part
  // of the value only and therefore stay.
  EXPECT_STREQ(ini.ReadStr("Table", "", 1), "Rechnung1  Nr \"Name mit Blank\" Datum");
  EXPECT_STREQ(ini.ReadStr("Sort", "keine", 1), "Nr");
  EXPECT_STREQ(ini.ReadStr("Sort", "keine", 2), "keine");
  // Quotes around the whole value are taken off, and the blanks inside them are kept.
  EXPECT_STREQ(ini.ReadStr("Quoted", ""), "  mit Rand  ");
  EXPECT_TRUE(ini.HasKey("Table", 2));
  EXPECT_FALSE(ini.HasKey("Table", 3));

  char small[6];
  EXPECT_EQ(ini.ReadStr("Table", "", small, sizeof small, 1), small);
  // Six bytes hold five characters and the terminator. The object itself still has the uncut
  // value.
  EXPECT_STREQ(small, "Rechn");
  EXPECT_STREQ(ini.GetValue(), "Rechnung1  Nr \"Name mit Blank\" Datum");

  ini.SetSection("-13");
  // "7x" counts as 7 because reading stops at the first non-digit. "SELECT 1" does not begin with
  // a number and gives the default.
  EXPECT_EQ(ini.ReadInt("Group", 0), 7);
  EXPECT_EQ(ini.ReadInt("Missing", -5), -5);
  ini.SetSection("*Common");
  EXPECT_STREQ(ini.ReadStr("Select_SQL Server", ""), "SELECT 1");
  EXPECT_EQ(ini.ReadInt("Select_SQL Server", 3), 3);
}

TEST_F(QlbIniTest, TokensFollowTheSeparatorsInForce) {
  company.write("Fjoins.ini", kJoinFile);
  QlbIni ini("Fjoins.ini", "RE", QlbIni::kJoinFile);
  // The Separators entry in the file's own [Config] has no effect on this list.
  EXPECT_STREQ(ini.GetSeparators(), " -,\t\n");
  ini.ReadStr("Table", "", 1);
  char token[21];
  // The two blanks after Rechnung1 must not produce an empty token, and the quoted name is one
  // token despite its blanks. At the end the call returns false and puts the default into the
  // buffer.
  std::vector<std::string> tokens;
  while (ini.GetToken(token, sizeof token, "*")) tokens.push_back(token);
  EXPECT_EQ(tokens, (std::vector<std::string>{"Rechnung1", "Nr", "Name mit Blank", "Datum"}));
  EXPECT_STREQ(token, "*");

  // The result is not used; the read is needed to make Prod the value that the next tokens come
  // from.
  ini.ReadStr("Prod", "");
  ini.SetSeparators(" ,");
  // "-4,5" splits at the comma, and the minus belongs to the number as long as "-" is no
  // separator. Once the value is used up the default is returned.
  EXPECT_EQ(ini.GetTokenInt(0), -4);
  EXPECT_EQ(ini.GetTokenInt(0), 5);
  EXPECT_EQ(ini.GetTokenInt(99), 99);
  ini.TokenRewind();
  EXPECT_EQ(ini.GetTokenInt(0), -4);

  // With the default separators "-" separates too.
  ini.SetSeparators(QlbIni::kDefaultSeparators);
  ini.ReadStr("Prod", "");
  EXPECT_EQ(ini.GetTokenInt(0), 4);

  ini.SetSection("Config");
  ini.ReadStr("Extensions", "");
  // With "=" as a separator "1=RE=4" falls into three tokens, and " = " counts as one separation.
  // The buffer of 4 just holds "lrs" and its terminator.
  ini.SetSeparators(" ,=");
  std::vector<std::string> ext;
  while (ini.GetToken(token, 4)) ext.push_back(token);
  EXPECT_EQ(ext, (std::vector<std::string>{"lrs", "1", "RE", "4", "2", "LI"}));
}

TEST_F(QlbIniTest, WritingKeepsTheRestOfTheFile) {
  company.write("app.ini", "; Einstellungen\n[Programm]\nOutputDir = Ausgabe\n\n[Andere]\nA=1\n");
  QlbIni ini(nullptr, "Programm", QlbIni::kProgramSettings);
  EXPECT_EQ(std::string(ini.GetFile()), company.prefix() + "app.ini");
  // The key is found without regard to case, and its line keeps the file's spelling OutputDir.
  ASSERT_TRUE(ini.WriteStr("outputdir", "Listen"));
  ASSERT_TRUE(ini.WriteStr("Formular", "ust2005.ini", 2));
  ASSERT_TRUE(ini.WriteInt("Zahl", -17));
  // Blanks at the edge would be lost on reading, so the value is written in quotes.
  ASSERT_TRUE(ini.WriteStr("Rand", " Blank "));
  // This section does not exist yet; the first write to it adds it at the end of the file.
  ini.SetSection("[Neu]");
  ASSERT_TRUE(ini.WriteStr("", "Titel"));
  ini.SetSection("Andere");
  // Null as the value removes the entry.
  ASSERT_TRUE(ini.WriteStr("A", nullptr));
  // New keys stand after the last entry of their section and before the blank line, so the gap to
  // [Andere] remains.
  EXPECT_EQ(company.read("app.ini"),
            "; Einstellungen\n[Programm]\nOutputDir=Listen\nFormular2=ust2005.ini\nZahl=-17\nRand=\" Blank \"\n\n"
            "[Andere]\n\n[Neu]\n=Titel\n");

  // A new object shows that the values come back from the file and not from the first object's
  // memory.
  QlbIni other(nullptr, "Programm", QlbIni::kProgramSettings);
  EXPECT_STREQ(other.ReadStr("Formular", "", 2), "ust2005.ini");
  EXPECT_STREQ(other.ReadStr("Rand", ""), " Blank ");
  EXPECT_EQ(other.ReadInt("Zahl", 0), -17);
}

TEST_F(QlbIniTest, ChangesOfTheFileAreSeenByObjectsOpenOnIt) {
  company.write("user.ini", "[Programm]\nBackup=alt\n");
  // Opened and read before the write, so an object that kept its first reading would still answer
  // "alt".
  QlbIni reader(nullptr, "Programm", QlbIni::kUserSettings);
  EXPECT_STREQ(reader.ReadStr("Backup", ""), "alt");
  QlbIni writer(nullptr, "Programm", QlbIni::kUserSettings);
  writer.WriteStr("Backup", "neu und länger");
  EXPECT_STREQ(reader.ReadStr("Backup", ""), "neu und länger");
}

TEST_F(QlbIniTest, KindsLookForNamesInTheirFolders) {
  program.write("ust.ini", "[Steuer]\nSteuersatz1=16\n");
  company.write("Ljoins.ini", "[Config]\nExtensions=lrs\n");
  company.write("dsn.ini", "[x]\n");
  struct Case {
    const char* name;
    int kind;
    std::string expected;
  };
  // A file that exists in the program folder alone is found there. A name found nowhere resolves
  // to the company folder, which is where a later write would create it. Without a name the two
  // settings kinds have a standard file, a join file has none.
  const Case cases[] = {
      {"ust.ini", QlbIni::kProgramSettings, program.prefix() + "ust.ini"},
      {"LJOINS.ini", QlbIni::kJoinFile, company.prefix() + "Ljoins.ini"},
      {"DSN.INI", QlbIni::kUserSettings, company.prefix() + "dsn.ini"},
      {"neu.ini", QlbIni::kProgramSettings, company.prefix() + "neu.ini"},
      {"", QlbIni::kUserSettings, company.prefix() + "user.ini"},
      {"", QlbIni::kProgramSettings, company.prefix() + "app.ini"},
      {"", QlbIni::kJoinFile, ""},
  };
  for (const Case& c : cases) {
    QlbIni ini(c.name, nullptr, c.kind);
    EXPECT_EQ(std::string(ini.GetFile()), c.expected) << c.name << " " << c.kind;
  }
  // A name with a full path is not searched for in the folders, but its last part is still matched
  // without regard to case.
  std::string full = program.write("sub/LOHN.INI", "[FIBU]\nDATEI=/tmp/lohn.asc\n");
  QlbIni lohn((program.prefix() + "sub/lohn.ini").c_str(), "FIBU", QlbIni::kUserSettings);
  EXPECT_EQ(std::string(lohn.GetFile()), full);
  EXPECT_STREQ(lohn.ReadStr("DATEI", ""), "/tmp/lohn.asc");
}

TEST_F(QlbIniTest, AFileThatCannotBeWrittenIsReportedAndKept) {
  company.write("app.ini", "[Programm]\nA=1\n");
  // A folder where the new contents would go first stands for a full or locked disk.
  company.write("app.ini.tmp/x", "");
  kiv::Transcript::instance().clear();
  QlbIni ini(nullptr, "Programm", QlbIni::kProgramSettings);
  // The new contents go to a second file first, which is why the folder in its place makes the
  // write fail while the old file stays whole.
  EXPECT_FALSE(ini.WriteStr("A", "2"));
  EXPECT_EQ(company.read("app.ini"), "[Programm]\nA=1\n");
  // The object must not keep the refused value in memory either.
  EXPECT_STREQ(ini.ReadStr("A", ""), "1");
  ASSERT_EQ(kiv::Transcript::instance().lines().size(), 1u);
  EXPECT_EQ(kiv::Transcript::instance().lines()[0].rfind("internal-error", 0), 0u);
}

TEST_F(QlbIniTest, WhatWouldNotReadBackAsWrittenIsRefused) {
  const std::string before = "[Programm]\nA=1\n";
  company.write("app.ini", before);
  struct Case {
    const char* section;
    const char* key;
  };
  // Written as they are, these would read back as something else: a line break would start a new
  // section or entry, "B=C" would become key B, the blank after B would be trimmed, ";B" would be
  // a comment and "[B]" a header.
  const Case cases[] = {
      {"Programm", "B\n[Andere]\nC"}, {"Programm", "B=C"}, {"Programm", "B "}, {"Programm", ";B"},
      {"Programm", "[B]"},           {"Pro]gramm", "B"}, {"Pro\ngramm", "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    kiv::Transcript::instance().clear();
    QlbIni ini(nullptr, c.section, QlbIni::kProgramSettings);
    EXPECT_FALSE(ini.WriteStr(c.key, "x"));
    EXPECT_EQ(kiv::Transcript::instance().lines().size(), 1u);
  }
  EXPECT_EQ(company.read("app.ini"), before);

  // A join file without a name has no place to be written, here or anywhere else.
  std::filesystem::path was = std::filesystem::current_path();
  // A relative path would land in the current folder. Moving there makes a stray file show up in
  // the count below, where app.ini must be the one entry.
  std::filesystem::current_path(company.prefix());
  QlbIni nowhere(nullptr, "Config", QlbIni::kJoinFile);
  EXPECT_FALSE(nowhere.WriteStr("A", "1"));
  // The current folder belongs to the process, so it is put back before the check.
  std::filesystem::current_path(was);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(company.prefix()), {}), 1);
}

TEST_F(QlbIniTest, ApplicationValuesFallBackOnTheDefault) {
  company.write("app.ini", "[Programm]\nOutputDir=Ausgabe\nLeer=\n[DAYCLOSE]\nListFileAuftrag=auftrag.lst\n");
  char buffer[40];
  EXPECT_STREQ(Qlb_IniAppValue("OutputDir", "Output", buffer, sizeof buffer, nullptr), "Ausgabe");
  EXPECT_STREQ(Qlb_IniAppValue("UserInst", "User", buffer, sizeof buffer, nullptr), "User");
  // Null as the default lets a caller tell a missing key from one that is present without a value,
  // as Leer shows.
  EXPECT_EQ(Qlb_IniAppValue("UserInst", nullptr, buffer, sizeof buffer, nullptr), nullptr);
  EXPECT_STREQ(Qlb_IniAppValue("Leer", nullptr, buffer, sizeof buffer, nullptr), "");
  EXPECT_STREQ(Qlb_IniAppValue("ListFileAuftrag", "", buffer, sizeof buffer, "[DAYCLOSE]"), "auftrag.lst");
}

TEST_F(QlbIniTest, CopiesKeepTheirStateWhenTheSourceLetsGo) {
  company.write("Fjoins.ini", kJoinFile);
  QlbIni source("Fjoins.ini", "RE", QlbIni::kJoinFile);
  source.ReadStr("Info", "");
  char token[10];
  // Takes the first token, "1", so that the copy's next one shows whether the position was copied
  // too.
  source.GetToken(token, sizeof token);
  QlbIni copy(source);
  // Comes between copying and reading: the copy must not depend on anything the source gives up
  // here.
  source.LetMeTakeControl();
  EXPECT_STREQ(copy.GetSection(), "RE");
  ASSERT_TRUE(copy.GetToken(token, sizeof token));
  EXPECT_STREQ(token, "Nr");
  EXPECT_STREQ(copy.ReadStr("Sort", "", 1), "Nr");
  EXPECT_STREQ(source.ReadStr("Sort", "", 1), "Nr");
}

}  // namespace
