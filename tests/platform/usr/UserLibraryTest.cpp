// The user library on a real company database: passwords kept only as
// hashes, rights by module id, names that could name another folder refused.
#include "QuelbUsr.h"

#include "SqlText.h"
#include "kivtest/kivtest.h"

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// The module table the library builds its rights list from.
class Modules : public kivtest::FakeHost {
 public:
  explicit Modules(kivtest::Company& company) : FakeHost(company) {}
  std::vector<int32_t> moduleIds() override { return ids; }
  std::string moduleName(int32_t id) override { return "Modul " + std::to_string(id); }
  // Public so that a test can change the module table between two reads of the same user.
  std::vector<int32_t> ids{10058, 41, 33};
};

// Reads one user's record. The name is quoted so that an apostrophe stays part of the text, and a
// set that is already open is queried again, since the new filter would not otherwise reach its
// rows. Qlb_UsrFixAppIds then fits the stored rights to the host's present module list. The check
// is an EXPECT because ASSERT cannot be used in a function that returns a value.
QLB_USR_DB_STRUCT record(QlbUserRecSet& set, const char* name) {
  set.m_strFilter = CString("Name = ") + SqlQuote(name);
  EXPECT_TRUE(set.IsOpen() ? set.Requery() : set.Open());
  QLB_USR_DB_STRUCT data;
  set.DeCryptData(&data);
  Qlb_UsrFixAppIds(&data);
  return data;
}

class UserLibrary : public ::testing::Test {
 protected:
  // The logged-on user is kept outside the fixture and would otherwise still be logged on in the
  // next test.
  void TearDown() override { kiv::usr::logOff(); }
  kivtest::Company company;
  Modules host{company};
  std::string why;
};

}  // namespace

TEST_F(UserLibrary, PasswordsAreKeptOnlyAsHashes) {
  const std::string password = "Sommer-Kennwort-2024";
  ASSERT_TRUE(kiv::usr::createUser(company.connection(), "Meier", password, false, why)) << why;
  EXPECT_TRUE(kiv::usr::hasUsers(company.connection()));
  // The password differs only in the case of its letters, so this fails if the comparison ignores
  // case. The next call has the right password but a user who does not exist yet.
  EXPECT_FALSE(kiv::usr::logOn(company.connection(), "Meier", "sommer-kennwort-2024"));
  EXPECT_FALSE(kiv::usr::logOn(company.connection(), "Schulze", password));
  EXPECT_TRUE(kiv::usr::logOn(company.connection(), "Meier", password));
  // One character more than the longest name, for the closing null.
  char name[QLB_USR_NAME_LEN + 1];
  Qlb_UsrGetCurrent(name, nullptr);
  EXPECT_STREQ(name, "Meier");

  // An encoded Argon2 hash begins with the name of its variant and carries its own salt and cost
  // settings, so this column is enough to check a password later.
  EXPECT_THAT(company.value("SELECT Kennwort FROM Benutzer WHERE Name = 'Meier'"), StartsWith("$argon2id$"));
  char token[QLB_USR_TOKEN_SIZE];
  ASSERT_TRUE(Qlb_UsrPwdGet(token, "Meier"));
  EXPECT_THAT(std::string(token), Not(HasSubstr(password)));
  // a second user with the same password gets another salt
  ASSERT_TRUE(kiv::usr::createUser(company.connection(), "Schulze", password, false, why)) << why;
  EXPECT_EQ(company.value("SELECT count(DISTINCT Kennwort) FROM Benutzer"), "2");
  // The connection is closed before the database file is read as raw bytes. The search covers the
  // whole file, so it would also find a password left outside the Benutzer table.
  company.disconnect();
  EXPECT_THAT(kivtest::readFile(company.database()), Not(HasSubstr(password)));
}

TEST_F(UserLibrary, RightsAreReadBackByModuleIdInAnotherOrder) {
  ASSERT_TRUE(kiv::usr::createUser(company.connection(), "Meier", "x1", false, why)) << why;
  ASSERT_TRUE(kiv::usr::createUser(company.connection(), "Chefin", "x2", true, why)) << why;
  QlbUserRecSet set(&company.connection());
  QLB_USR_DB_STRUCT data = record(set, "Meier");
  ASSERT_EQ(data.nAnzahl, 3);
  // The right is set by comparing ids, so the loop does not depend on the order in which the
  // modules are listed.
  for (int i = 0; i < data.nAnzahl; ++i) data.Apps[i].bErlaubt = data.Apps[i].lAppId == 41;
  ASSERT_TRUE(set.UpdateUser(&data));

  // Module 41 moves from second to third place and the new 99 takes its old one. Rights matched by
  // position would now allow 99; matched by id they stay with 41, and 99 starts out refused.
  host.ids = {33, 99, 41, 10058};
  data = record(set, "Meier");
  ASSERT_EQ(data.nAnzahl, 4);
  for (int i = 0; i < data.nAnzahl; ++i) {
    // a copy: the record is packed, its fields are not aligned for a reference
    const int32_t id = data.Apps[i].lAppId;
    const bool allowed = data.Apps[i].bErlaubt != 0;
    SCOPED_TRACE(id);
    EXPECT_EQ(id, host.ids[i]);
    EXPECT_EQ(allowed, id == 41);
  }
  EXPECT_EQ(Qlb_UsrAppIdGetAt(1), 99);
  EXPECT_STREQ(Qlb_UsrAppModInfoFromIndex(3)->pszName, "Modul 10058");
  // Four modules have the indexes 0 to 3, so 4 is the first one past the end and yields a null
  // pointer.
  EXPECT_EQ(Qlb_UsrAppModInfoFromIndex(4), nullptr);

  ASSERT_TRUE(kiv::usr::logOn(company.connection(), "Meier", "x1"));
  EXPECT_FALSE(Qlb_UsrHasAdminStatus(nullptr));
  EXPECT_TRUE(kiv::usr::mayStart(41));
  EXPECT_FALSE(kiv::usr::mayStart(10058));
  EXPECT_TRUE(Qlb_UsrIsAdmin("Chefin"));
  ASSERT_TRUE(kiv::usr::logOn(company.connection(), "Chefin", "x2"));
  // No right was ever set for Chefin; she may start the module because she was created as
  // administrator.
  EXPECT_TRUE(kiv::usr::mayStart(10058));

  EXPECT_TRUE(Qlb_UsrDelete("Meier"));
  // The second delete finds no such user and returns false. The one row left is Chefin.
  EXPECT_FALSE(Qlb_UsrDelete("Meier"));
  EXPECT_EQ(company.value("SELECT count(*) FROM Benutzer"), "1");
}

// A name becomes a folder of the user's settings: nothing that could name
// another folder, or that the file system refuses, is a user's name.
TEST_F(UserLibrary, NamesThatCouldNameAnotherFolderAreRefused) {
  // Besides path parts, the list has control characters, a dot at the end, a space at the start
  // and a name of 37 characters. Each must give a reason and also be refused by createUser itself,
  // so a caller that skips nameRefusal cannot store it.
  for (const char* name : {"", "../x", "..", "a/b", "a\\b", "x\ty", "nul\x7f", "Meier.", " Meier",
                           "ein Name mit mehr als dreißig Zeichen"}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(kiv::usr::nameRefusal(name), Not(IsEmpty()));
    EXPECT_FALSE(kiv::usr::createUser(company.connection(), name, "x", false, why));
  }
  for (const char* name : {"O'Brien", "Müller-Lüdenscheidt", "bob"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(kiv::usr::createUser(company.connection(), name, "x", false, why)) << why;
  }
  // The different password does not matter: the name alone decides that the user exists. The count
  // of 3 below also shows that none of the refused names left a row.
  EXPECT_FALSE(kiv::usr::createUser(company.connection(), "bob", "y", false, why));
  EXPECT_THAT(why, HasSubstr("gibt es schon"));
  EXPECT_EQ(company.value("SELECT count(*) FROM Benutzer"), "3");
}
