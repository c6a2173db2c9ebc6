/*
 * Covers name matching, path building and splitting, file and folder searches, and conversion
 * between numbers and text. The searches work on temporary company and program folders that a
 * CompanyHost supplies, and ignore case while returning names as they are spelled on disk. Output
 * goes into buffers of the caller, so several cases check where a text is cut. A folder search
 * keeps its position between the first and the next call without a handle.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Lfn.h"
#include "NumberText.h"
#include "RtlFixtures.h"
#include "Wildcard.h"

namespace {

TEST(WildcardTest, MatchesAsTheDesktopsFinders) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  // Matching follows the old desktop rules: ".*" also accepts a name without a dot, so "FIBU*.*"
  // finds FIBU2004, while "*." accepts only names without an extension. Case is ignored for
  // umlauts too, and ? stands for one character, not one byte, so "?pfel" matches "äpfel".
  const Case cases[] = {
      {"FIBU*.*", "fibu2004.db", true},  {"FIBU*.*", "FIBU2004", true},    {"FIBU*.*", "XFIBU", false},
      {"*.*", "ohne", true},             {"*.*", ".versteckt", true},      {"*", "", true},
      {"*.ASC", "lohn.asc", true},       {"*.ASC", "lohn.asc.bak", false}, {"*.", "ohne", true},
      {"*.", "mit.ext", false},          {"?.txt", "a.txt", true},         {"?.txt", "ab.txt", false},
      {"a*b*c", "aXXbYYc", true},        {"a*b*c", "aXXbYY", false},       {"*ab", "aab", true},
      {"Ä*.ini", "äpfel.INI", true},     {"?pfel", "äpfel", true},         {"ÜBER", "über", true},
      {"l??.lst", "L13.LST", true},      {"", "x", false},                 {"**x", "abx", true},
  };
  for (const Case& c : cases) EXPECT_EQ(kiv::wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(WildcardTest, FindsFolderEntriesWithoutRegardToCase) {
  kivtest::TempDir folder;
  folder.write("Fjoins.ini", "");
  EXPECT_EQ(kiv::findNameNoCase(folder.prefix(), "FJOINS.INI"), "Fjoins.ini");
  EXPECT_EQ(kiv::findNameNoCase(folder.prefix(), "Fjoins.ini"), "Fjoins.ini");
  EXPECT_EQ(kiv::findNameNoCase(folder.prefix(), "Ljoins.ini"), "");
  // A folder that does not exist gives the same empty answer as a name that is not in it.
  EXPECT_EQ(kiv::findNameNoCase(folder.prefix() + "fehlt/", "x"), "");
}

TEST(FileNameTest, JoinsFolderNameAndExtension) {
  struct Case {
    const char* folder;
    const char* name;
    const char* ext;
    const char* expected;
  };
  // A null or empty extension keeps the name as it is; otherwise it replaces the existing one,
  // with or without its own dot. A dot in the folder is no extension, and an absolute name
  // discards the folder.
  const Case cases[] = {
      {"/prog/", "Lohn.ini", nullptr, "/prog/Lohn.ini"},
      {"/prog", "Lohn.ini", "", "/prog/Lohn.ini"},
      {"/daten/", "UVA2005", "ini", "/daten/UVA2005.ini"},
      {"/daten/", "liste.lst", ".LL", "/daten/liste.LL"},
      {"/a.b/", "name", "x", "/a.b/name.x"},
      {"C:\\alt\\", "name.txt", nullptr, "C:\\alt\\name.txt"},
      {"/prog/", "/abs/datei.txt", nullptr, "/abs/datei.txt"},
      {"", "datei", "txt", "datei.txt"},
      {nullptr, "datei", nullptr, "datei"},
  };
  for (const Case& c : cases) {
    char out[260];
    EXPECT_STREQ(Qlb_LfnNameMake(out, c.folder, c.name, c.ext), c.expected) << c.name;
  }
  // Output and folder are the same buffer here, so the folder must be read before it is
  // overwritten.
  char path[260] = "/prog/";
  EXPECT_STREQ(Qlb_LfnNameMake(path, path, "x.prj", nullptr), "/prog/x.prj");
  // Eight bytes leave room for seven and the terminator: the six of "/prog/" and one letter of the
  // name.
  char tiny[8];
  EXPECT_STREQ(Qlb_LfnNameMake(tiny, "/prog/", "längername", nullptr, sizeof tiny), "/prog/l");
}

TEST(FileNameTest, ProgramFolderComesFromTheHost) {
  char buffer[260];
  {
    // The inner scope ends the host's life, after which the same call has to fall back to
    // kiv::programFolder().
    rtltest::CompanyHost host("/firma/", "/programm");
    EXPECT_STREQ(Qlb_LfnProgDirName(buffer, sizeof buffer, nullptr), "/programm/");
  }
  EXPECT_EQ(std::string(Qlb_LfnProgDirName(buffer, sizeof buffer, nullptr)), kiv::programFolder());
  EXPECT_EQ(kiv::programFolder().back(), '/');
  char small[4];
  EXPECT_EQ(std::strlen(Qlb_LfnProgDirName(small, sizeof small, nullptr)), 3u);
}

TEST(FileNameTest, PathsShownInMessagesAreShortenedInTheMiddle) {
  std::string longPath = "/home/buchhaltung/firmen/mueller/listen/" + std::string(30, 'x') + "/jahresliste.lst";
  // A limit of 0 means no shortening.
  const char* whole = Qlb_LfnNameOut(longPath.c_str(), 0);
  EXPECT_EQ(std::string(whole), longPath);
  std::string shown = Qlb_LfnNameOut(longPath.c_str(), 40);
  EXPECT_EQ(shown.size(), 40u);
  // Of the 40 characters, 3 come from the start, 3 are dots and 34 come from the end, so the file
  // name at the end stays readable.
  EXPECT_EQ(shown, "/ho..." + longPath.substr(longPath.size() - 34));
  EXPECT_STREQ(Qlb_LfnNameOut("/kurz.txt", 40), "/kurz.txt");
  // Four results may be held at once.
  const char* a = Qlb_LfnNameOut("a", 0);
  Qlb_LfnNameOut("b", 0);
  Qlb_LfnNameOut("c", 0);
  Qlb_LfnNameOut("d", 0);
  EXPECT_STREQ(a, "a");
  // The limit counts characters: three umlauts, three dots and three umlauts make 9, although they
  // take more bytes in UTF-8.
  EXPECT_EQ(kiv::shortenMiddle("äöüäöüäöüäöü", 9), "äöü...äöü");
}

TEST(FileNameTest, PathsSplitIntoFolderNameAndExtension) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* ext;
  };
  // The folder keeps its final separator, so folder and name can be joined directly. A leading dot
  // belongs to the name, so ".profil" has no extension.
  const Case cases[] = {
      {"/firma/listen/liste.l13", "/firma/listen/", "liste", "l13"},
      {"liste", "", "liste", ""},
      {"/firma/FIBU2004", "/firma/", "FIBU2004", ""},
      {"/a.b/c", "/a.b/", "c", ""},
      {"/firma/.profil", "/firma/", ".profil", ""},
      {"C:\\alt\\x.txt", "C:\\alt\\", "x", "txt"},
      {"/ordner/", "/ordner/", "", ""},
  };
  for (const Case& c : cases) {
    char folder[260], name[260], ext[260];
    Qlb_LfnNameSplit(c.path, folder, name, ext);
    EXPECT_STREQ(folder, c.folder) << c.path;
    EXPECT_STREQ(name, c.name) << c.path;
    EXPECT_STREQ(ext, c.ext) << c.path;
    EXPECT_STREQ(Qlb_LfnNameExtS(c.path), c.ext) << c.path;
  }
  char folder[260];
  // Parts the caller does not want may be null.
  Qlb_LfnNameSplit("/x/y.z", folder, nullptr, nullptr);
  EXPECT_STREQ(folder, "/x/");
}

// A bare file name is looked for in both the company and the program folder, and a folder of that
// name does not count as a file.
TEST(FileNameTest, FindsFilesAndFolders) {
  kivtest::TempDir company, program;
  rtltest::CompanyHost host(company.prefix(), program.prefix());
  company.write("Bericht.lst", "");
  program.write("LL5.DLL", "");
  company.write("FIBU2004/kiv.db", "");
  company.write("fibu2002/kiv.db", "");
  company.write("FIBU2003.txt", "");
  company.write("Anders/x", "");
  char found[260];
  EXPECT_TRUE(Qlb_LfnFileFind("bericht.LST", found, sizeof found));
  EXPECT_EQ(std::string(found), company.prefix() + "Bericht.lst");
  EXPECT_TRUE(Qlb_LfnFileFind("ll5.dll"));
  EXPECT_TRUE(Qlb_LfnFileFind((program.prefix() + "ll5.dll").c_str()));
  EXPECT_FALSE(Qlb_LfnFileFind("fehlt.lst"));
  EXPECT_FALSE(Qlb_LfnFileFind("FIBU2004"));

  std::vector<std::string> folders;
  for (bool more = Qlb_LfnDirFindFirst((company.prefix() + "FIBU*.*").c_str(), found, sizeof found); more;
       more = Qlb_LfnDirFindNext(found, sizeof found))
    folders.push_back(found);
  // FIBU2003.txt matches the pattern but is not a folder. Capitals sort before small letters, so
  // FIBU2004 precedes fibu2002 although 2002 is the smaller number.
  EXPECT_EQ(folders, (std::vector<std::string>{company.prefix() + "FIBU2004", company.prefix() + "fibu2002"}));
  EXPECT_TRUE(Qlb_LfnDirFindFirst((company.prefix() + "fibu2004/").c_str(), found, sizeof found));
  EXPECT_FALSE(Qlb_LfnDirFindFirst((company.prefix() + "FIBU2003.txt").c_str(), found, sizeof found));
  // The failed search just before leaves nothing to continue, so the earlier matches must not
  // reappear.
  EXPECT_FALSE(Qlb_LfnDirFindNext(found, sizeof found));

  // Missing parent folders are created along the way, and a folder that already exists counts as
  // success. A path that leads through a file fails.
  EXPECT_TRUE(Qlb_LfnDirCreate((company.prefix() + "Output/2024/").c_str()));
  EXPECT_TRUE(Qlb_LfnDirFindFirst((company.prefix() + "Output/2024").c_str(), found, sizeof found));
  EXPECT_TRUE(Qlb_LfnDirCreate((company.prefix() + "Output").c_str()));
  EXPECT_FALSE(Qlb_LfnDirCreate((company.prefix() + "Bericht.lst/x").c_str()));
}

TEST(NumberTextTest, LongsBecomeTextInEveryRadix) {
  struct Case {
    int32_t value;
    int radix;
    const char* expected;
  };
  // Only radix 10 shows a sign; the others show the 32 bits as an unsigned number, so -1 becomes
  // "ffffffff" in radix 16. Radix 1 is invalid and gives an empty text.
  const Case cases[] = {
      {0, 10, "0"},
      {-42, 10, "-42"},
      {INT32_MIN, 10, "-2147483648"},
      {255, 16, "ff"},
      {-1, 16, "ffffffff"},
      {5, 2, "101"},
      {-1, 2, "11111111111111111111111111111111"},
      {35, 36, "z"},
      {7, 1, ""},
  };
  for (const Case& c : cases) {
    // The longest result is 32 binary digits plus the terminator, which fits in 34 bytes.
    char buffer[34];
    EXPECT_STREQ(Qlb_LongToText(c.value, buffer, c.radix), c.expected) << c.value << " radix " << c.radix;
  }
}

TEST(NumberTextTest, TextBecomesALong) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // Leading blanks are skipped and reading stops at the first character that is no digit, so "
  // -17abc" gives -17. Text without a number gives 0, and values beyond 32 bits are held at the
  // nearest limit instead of wrapping round.
  const Case cases[] = {{"  -17abc", -17}, {"+8", 8}, {"abc", 0}, {"", 0}, {nullptr, 0},
                        {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}, {"2147483647", INT32_MAX}};
  for (const Case& c : cases) EXPECT_EQ(Qlb_TextToLong(c.text), c.expected) << (c.text ? c.text : "null");
}

}  // namespace
