// Input a run cannot use is refused with a message that says what is wrong,
// instead of being read as something else: a transcript that cannot be
// written, numbers too large for their field, settings files that are no
// text, a script that is a folder or has doubled line ends, a company path
// that is a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "CompanyDatabase.h"
#include "CompanyTest.h"

using kivtest::runKivhost;
using ::testing::HasSubstr;

namespace {

// One refused run: how to prepare it, and the exit status and message it must end with. The name
// becomes part of the test name.
struct BadInput {
  const char* name;
  // Prepares the company folder and gives the words after "run".
  std::function<std::vector<std::string>(const kivtest::TempDir& temp, const std::string& company)> words;
  // In this table 2 stands for an unusable script, 3 for an unusable company path, and 1 for the
  // remaining refusals.
  int status;
  // Compared as a part of standard error, so the text around it may change freely.
  const char* says;
};

// Puts the script into the test's temporary folder, outside the company, and gives the words that
// run module 90010 with it.
std::vector<std::string> withScript(const kivtest::TempDir& temp, const std::string& company, const std::string& text) {
  return {company, "90010", "--script", temp.write("lauf.kivs", text)};
}

// Takes the version as text because it goes into the SQL as it stands, so a number too large for
// an int can be stored. The connection closes when db goes out of scope, before the run starts. A
// failed ASSERT leaves only this helper, not the test that called it.
void setDatabaseVersion(const std::string& company, const std::string& version) {
  CDatabase db;
  std::string error;
  ASSERT_TRUE(kiv::db::openDatabase(db, kiv::db::companyConnectString(company + "/kiv.db"), error)) << error;
  db.ExecuteSQL(("INSERT INTO kiv_schema_version (version, file) VALUES (" + version + ", 'x.sql')").c_str());
}

const BadInput kBadInput[] = {
    {"ProtokollNichtSchreibbar",
     [](const kivtest::TempDir&, const std::string& c) {
       // On Linux /dev/full can be opened, but writing to it fails as on a full disk. The failure
       // therefore shows up while the transcript is written, not when it is opened.
       return std::vector<std::string>{c, "90010", "--transcript", "/dev/full"};
     },
     1, "Das Protokoll /dev/full konnte nicht vollständig geschrieben werden"},
    {"SteuerelementZuGross",
     [](const kivtest::TempDir& t, const std::string& c) { return withScript(t, c, "kiv-script 1\nclick 4294967310\n"); },
     2, "control id 4294967310 is not from 0 to 65535"},
    {"MeldungsnummerZuGross",
     [](const kivtest::TempDir& t, const std::string& c) {
       // 4294967306 is 2^32 + 10: cut to 32 bits it would pass as message 10. The click case above
       // does the same with 2^32 + 14, which would become control 14.
       return withScript(t, c, "kiv-script 1\nanswer ok number=4294967306\n");
     },
     2, "number= needs a message number from 0 to 65535"},
    {"DoppelteZeilenenden",
     [](const kivtest::TempDir& t, const std::string& c) { return withScript(t, c, "kiv-script 1\r\r\nclick 14\r\r\n"); },
     2, "carriage return (CR); the file's line ends are CR CR LF"},
    {"SkriptIstOrdner",
     [](const kivtest::TempDir& t, const std::string& c) {
       // The folder exists, so the refusal must come from its kind and not from a missing path.
       std::filesystem::create_directory(t / "skripte");
       return std::vector<std::string>{c, "90010", "--script", t / "skripte"};
     },
     2, "is a folder, not a file"},
    {"FirmaIstDatei",
     [](const kivtest::TempDir& t, const std::string&) {
       // Leaves the company made by SetUp aside and names a plain file in its place.
       return std::vector<std::string>{t.write("firma.txt", "keine Firma\n"), "90010"};
     },
     3, "ist eine Datei, kein Firmenordner"},
    {"AppIniUtf16",
     [](const kivtest::TempDir&, const std::string& c) {
       // The length is given because the text holds zero bytes, at which a plain literal would
       // end. It counts the two bytes FF FE, the UTF-16 byte order mark, and seven characters of
       // two bytes: 2 + 14 = 16.
       kivtest::writeFile(c + "/app.ini", std::string("\xFF\xFE[\0D\0a\0t\0e\0n\0]\0", 16));
       return std::vector<std::string>{c, "90010"};
     },
     1, "app.ini ist als UTF-16 gespeichert"},
    {"UserIniBinaer",
     [](const kivtest::TempDir&, const std::string& c) {
       // The literal is split after \x7F because the E of ELF is a hex digit and would be read
       // into the escape. The ten bytes are the start of an ELF program file, zero bytes included,
       // hence the explicit length.
       kivtest::writeFile(c + "/user.ini", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10));
       return std::vector<std::string>{c, "90010"};
     },
     1, "user.ini ist keine Textdatei"},
    {"SchemaversionZuGross",
     [](const kivtest::TempDir&, const std::string& c) {
       // Fits SQLite's 64-bit integers but not a 32-bit int, so the database holds it and the host
       // has to notice it on reading.
       setDatabaseVersion(c, "99999999999");
       return std::vector<std::string>{c, "90010"};
     },
     1, "die Datenbank nennt die Schemaversion 99999999999, die es nicht gibt"},
};

// Each case gets a fresh company from CompanyTest, so a case may spoil its files without touching
// the next.
class BadInputs : public hosttest::CompanyTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputs, AreRefusedWithAMessageThatSaysWhy) {
  std::vector<std::string> words{"run"};
  // The preparation runs here, after SetUp, since several cases overwrite files that init has just
  // made.
  for (const std::string& w : GetParam().words(temp, company)) words.push_back(w);
  auto run = runKivhost(words);
  EXPECT_EQ(run.status, GetParam().status) << run;
  EXPECT_THAT(run.err, HasSubstr(GetParam().says)) << run;
}

// The names must be unique and made of letters, digits and underscores, or GoogleTest rejects
// them.
INSTANTIATE_TEST_SUITE_P(Host, BadInputs, ::testing::ValuesIn(kBadInput),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs no company: the version comes from the file names in a schema folder alone. The valid 001
// file beside the bad one shows that the bad one is not just skipped, which would give 1 instead
// of -1.
TEST(SchemaFiles, ANumberTooLargeForAVersionIsRefused) {
  kivtest::TempDir data;
  data.write("schema/001_base.sql", "CREATE TABLE a (x INTEGER);\n");
  data.write("schema/99999999999_neu.sql", "CREATE TABLE b (x INTEGER);\n");
  std::string error;
  EXPECT_EQ(kiv::db::newestSchemaVersion(data.path(), &error), -1);
  EXPECT_THAT(error, HasSubstr("99999999999_neu.sql hat eine Nummer über 2147483647"));
}

}  // namespace
