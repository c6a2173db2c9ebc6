// The user administration (module 41) run through kivhost by a logged-on
// user, on a real company database.
#include <filesystem>

#include "QuelbUsr.h"
#include "SqlText.h"
#include "kivtest/kivtest.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

namespace {

class Permset : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Meier", "O'Brien", "Admin"}) {
      std::string why;
      ASSERT_TRUE(kiv::usr::createUser(company.connection(), name, std::string(name) + "-pw", name[0] == 'A', why))
          << why;
    }
    set("O'Brien", "admin=0;10058:1;");
    set("Meier", "admin=0;41:1;");
  }

  void set(const std::string& name, const std::string& daten) {
    company.sql("UPDATE Benutzer SET Daten = " + std::string(static_cast<const char*>(SqlQuote(daten.c_str()))) +
                " WHERE Name = " + std::string(static_cast<const char*>(SqlQuote(name.c_str()))) + ";");
  }
  std::string daten(const std::string& name) {
    return company.value("SELECT Daten FROM Benutzer WHERE Name = " +
                         std::string(static_cast<const char*>(SqlQuote(name.c_str()))));
  }

  kivtest::ProcessResult run(const std::string& user, const std::string& steps) {
    company.disconnect();
    std::string script = temp.write("lauf.kivs", "kiv-script 1\nexpect-window 64122\nset 100 " + user +
                                                     "\nset 101 " + user + "-pw\nclick 1\n" + steps);
    return kivtest::runKivhost({"run", company.folder(), "41", "--script", script});
  }

  kivtest::Company company;
  kivtest::TempDir temp;
};

const char* kAsAdmin = "expect-window 13501 caption=Benutzerverwaltung\n";

}  // namespace

TEST_F(Permset, ANonAdministratorIsToldAndGetsNoDialog) {
  auto r = run("Meier", "answer ok number=34010\n");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.out, HasSubstr("Benutzerverwaltung steht nur Administratoren offen")) << r;
  EXPECT_THAT(r.out, Not(HasSubstr("window-open id=13501"))) << r;
}

// O'Brien's row, chosen by a name with an apostrophe, is the one loaded: a
// save after one change keeps his other rights.
TEST_F(Permset, TheChosenUsersRowIsLoadedAndSaved) {
  auto r = run("Admin", std::string(kAsAdmin) +
                            "select 1004 text=O'Brien\n"
                            "click 1005\n"
                            "click 1\n"
                            "click 2\n");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(daten("O'Brien"), HasSubstr("admin=1;"));
  EXPECT_THAT(daten("O'Brien"), HasSubstr("10058:1;"));
  EXPECT_THAT(daten("Meier"), HasSubstr("41:1;"));
}

// An administrator's own status and rights cannot be changed, and the
// logged-on user cannot be deleted.
TEST_F(Permset, AnAdministratorAndTheLoggedOnUserAreProtected) {
  for (const char* step : {"click 1005\n", "check 1003 index=0\n", "click 1009\n"}) {
    SCOPED_TRACE(step);
    auto r = run("Admin", std::string(kAsAdmin) + step);
    EXPECT_EQ(r.status, 5) << r;
    EXPECT_THAT(r.out, HasSubstr("script-error")) << r;
  }
}

// A change of the shown user: "no" at the switch discards it; at closing,
// yes stores, no discards, cancel keeps the dialog open.
TEST_F(Permset, ChangesAreStoredOnlyWhenTheUserSaysSo) {
  std::string before = daten("Meier");
  auto discarded = run("Admin", std::string(kAsAdmin) +
                                    "select 1004 text=Meier\n"
                                    "check 1003 index=0\n"
                                    "select 1004 text=O'Brien\n"
                                    "answer no number=34001\n"
                                    "click 2\n");
  ASSERT_EQ(discarded.status, 0) << discarded;
  EXPECT_EQ(daten("Meier"), before);

  struct Case {
    const char* answers;
    bool stored;
  } cases[] = {{"answer no number=34001\n", false},
               {"answer cancel number=34001\nclick 2\nanswer no number=34001\n", false},
               {"answer yes number=34001\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    auto r = run("Admin", std::string(kAsAdmin) + "select 1004 text=Meier\nclick 1005\nclick 2\n" + c.answers);
    ASSERT_EQ(r.status, 0) << r;
    EXPECT_EQ(daten("Meier") != before, c.stored) << daten("Meier");
  }
}

// A new user gets the template folder copied into a folder of the new name;
// a name that would name another folder is refused and nothing is made.
TEST_F(Permset, ANewUserGetsTheTemplateFolder) {
  std::string vorlage = temp / "Vorlage";
  temp.write("Vorlage/Einstellungen.ini", "[Programm]\n");
  temp.write("Vorlage/Listen/liste.lst", "Liste\n");
  std::string appIni = kivtest::readFile(company.folder() + "/app.ini");
  size_t section = appIni.find("[Programm]\n");
  ASSERT_NE(section, std::string::npos);
  appIni.insert(section + 11, "UserInst=" + vorlage + "\n");
  kivtest::writeFile(company.folder() + "/app.ini", appIni);
  auto r = run("Admin", std::string(kAsAdmin) +
                            "click 1008\n"
                            "expect-window 64120\n"
                            "set 100 ../x\nset 101 geheim\nset 102 geheim\nclick 1\n"
                            "answer ok\n"
                            "set 100 bob\nclick 1\n"
                            "expect-window 13501\n"
                            "click 2\n");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.out, HasSubstr("nicht \\\"..\\\" enthalten")) << r;
  EXPECT_FALSE(fs::exists(company.folder() + "/x"));
  EXPECT_FALSE(fs::exists(fs::path(company.folder()).parent_path() / "x"));
  EXPECT_EQ(kivtest::readFile(company.folder() + "/bob/Einstellungen.ini"), "[Programm]\n");
  EXPECT_EQ(kivtest::readFile(company.folder() + "/bob/Listen/liste.lst"), "Liste\n");
  EXPECT_EQ(company.value("SELECT count(*) FROM Benutzer WHERE Name = 'bob'"), "1");
  EXPECT_EQ(company.value("SELECT count(*) FROM Benutzer"), "4");
}

// A save the database refuses is told, and closing then still asks.
TEST_F(Permset, AFailedSaveIsToldAndClosingAsks) {
  company.sql("CREATE TRIGGER Sperre BEFORE UPDATE ON Benutzer BEGIN SELECT RAISE(ABORT, 'schreibgeschützt'); END;");
  auto r = run("Admin", std::string(kAsAdmin) +
                            "select 1004 text=Meier\n"
                            "click 1005\n"
                            "click 1\n"
                            "answer ok\n"
                            "click 2\n"
                            "answer no number=34001\n");
  ASSERT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.out, HasSubstr("konnte nicht gespeichert werden")) << r;
  EXPECT_THAT(r.out, HasSubstr("schreibgeschützt")) << r;
  EXPECT_THAT(daten("Meier"), HasSubstr("admin=0;"));
}
