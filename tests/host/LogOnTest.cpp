// The log-on and the rights as the host enforces them: a company with users
// starts every run with a log-on through the desktop, and a module is started
// only for an administrator or a user with the right to it.
#include "QuelbUsr.h"

#include "SqlText.h"
#include "kivtest/kivtest.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A company with two users, the administrator Chefin and the ordinary user Hans, who starts
// without a right to any module.
class LogOn : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    ASSERT_TRUE(kiv::usr::createUser(company.connection(), "Chefin", "Chef-1", true, why)) << why;
    ASSERT_TRUE(kiv::usr::createUser(company.connection(), "Hans", "Hans-1", false, why)) << why;
  }

  // Gives a user the right to a module by changing the stored record: it is read, decrypted,
  // extended and written back as a whole. The user must exist already.
  void allow(const char* name, int32_t module) {
    QlbUserRecSet set(&company.connection());
    set.m_strFilter = CString("Name = ") + SqlQuote(name);
    ASSERT_TRUE(set.Open());
    QLB_USR_DB_STRUCT data;
    set.DeCryptData(&data);
    // nAnzahl is both the number of entries and the index of the next free one, so this fills the
    // slot and counts it in one step.
    data.Apps[data.nAnzahl++] = {module, 1};
    ASSERT_TRUE(set.UpdateUser(&data));
  }

  // Gives up the test's own connection first, so kivhost does not share the database with it.
  // allow can still be called between two runs, as the first test does.
  kivtest::ProcessResult run(const std::string& steps) {
    company.disconnect();
    std::string script = temp.write("lauf.kivs", "kiv-script 1\n" + steps);
    return kivtest::runKivhost({"run", company.folder(), "90001", "--script", script});
  }

  // The script steps for one log-on: wait for window 64122, fill the name (100) and the password
  // (101), press button 1. A failed attempt shows a message, which the caller answers with an
  // additional step.
  static std::string logOn(const std::string& name, const std::string& password) {
    return "expect-window 64122 caption=Anmeldung\nset 100 " + name + "\nset 101 " + password + "\nclick 1\n";
  }

  kivtest::Company company;
  kivtest::TempDir temp;
};

}  // namespace

// The three runs differ in one thing at a time. Hans logs on but is refused the module with status
// 4, Chefin gets in without an entry for it, and Hans gets in once he has the entry.
TEST_F(LogOn, AUserWithoutTheRightIsRefusedAnAdministratorIsNot) {
  auto refused = run(logOn("Hans", "Hans-1") + "answer ok\n");
  EXPECT_EQ(refused.status, 4) << refused;
  EXPECT_THAT(refused.out, HasSubstr("logon user=Hans")) << refused;
  EXPECT_THAT(refused.out, HasSubstr("kein Recht, das Modul 90001")) << refused;
  EXPECT_THAT(refused.out, Not(HasSubstr("module-start"))) << refused;

  auto admin = run(logOn("Chefin", "Chef-1"));
  EXPECT_EQ(admin.status, 0) << admin;
  EXPECT_THAT(admin.out, HasSubstr("module-start id=90001")) << admin;

  allow("Hans", 90001);
  auto allowed = run(logOn("Hans", "Hans-1"));
  EXPECT_EQ(allowed.status, 0) << allowed;
  EXPECT_THAT(allowed.out, HasSubstr("module-start id=90001")) << allowed;
  // the password typed is nowhere in what the run shows
  EXPECT_THAT(allowed.out + allowed.err, Not(HasSubstr("Hans-1")));
}

// The third attempt uses another name, so failures are counted for the run and not for each user.
// Its password is valid, but for Hans, not for Chefin. No answer follows it, as the run ends
// there.
TEST_F(LogOn, ThreeWrongPasswordsEndTheRun) {
  auto r = run(logOn("Hans", "falsch") + "answer ok\n" + logOn("Hans", "auch-falsch") + "answer ok\n" +
               logOn("Chefin", "Hans-1"));
  EXPECT_EQ(r.status, 1) << r;
  EXPECT_THAT(r.err, HasSubstr("3 Mal fehlgeschlagen")) << r;
  EXPECT_THAT(r.out, Not(HasSubstr("logon user="))) << r;
  EXPECT_THAT(r.out, Not(HasSubstr("module-start"))) << r;
}

// Starts without a script, so a log-on window would have nobody to fill it in. The users decide
// about the log-on: with none stored, the module starts directly.
TEST(LogOnWithoutUsers, ACompanyWithoutUsersRunsAsBefore) {
  kivtest::Company company;
  auto r = kivtest::runKivhost({"run", company.folder(), "90001"});
  EXPECT_EQ(r.status, 0) << r;
  EXPECT_THAT(r.out, Not(HasSubstr("window-open id=64122"))) << r;
  EXPECT_THAT(r.out, HasSubstr("module-start id=90001")) << r;
}
