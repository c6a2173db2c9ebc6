// The wizard framework: the button layout as a table of cases, the page
// table's limit, the refused DoModal, and the Back/Next/Finish hooks with
// the page asked first and the wizard second.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QlbWizard.h"
#include "ResourceChain.h"
#include "Script.h"
#include "kivtest/ScriptedRun.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// First of six consecutive template numbers, 9921 to 9926; the scripts below name the pages by
// them.
constexpr int kErste = 9921;

using namespace kiv::dlg;

// Lives at namespace scope, so it is constructed before a test opens a page.
kiv::ResourceModule resources("statichigh_test", [] {
  std::vector<kiv::DialogTemplate> seiten;
  for (int id = kErste; id < kErste + 6; ++id)
    seiten.push_back({id, "Seite", {0, 0, 180, 80}, {text(("Seite " + std::to_string(id)).c_str(), {5, 5, 100, 10})}});
  return seiten;
});

TEST(QlbWizardLayout, ButtonsRightAlignedAsWideAsCancel) {
  struct Fall {
    int breite, linie;
    bool hilfe;
    QlbWizardButtons x;
  } faelle[] = {
      {400, 390, true, {309, 228, 147, 66}},
      {400, 390, false, {-1, 309, 228, 147}},
      {400, 400, true, {314, 233, 152, 71}},
      {400, 420, false, {-1, 314, 233, 152}},
  };
  for (const Fall& f : faelle) {
    const QlbWizardButtons b = QlbWizardLayout(f.breite, 75, f.linie, f.hilfe);
    EXPECT_EQ(b.help, f.x.help) << f.linie << f.hilfe;
    EXPECT_EQ(b.cancel, f.x.cancel) << f.linie << f.hilfe;
    EXPECT_EQ(b.next, f.x.next) << f.linie << f.hilfe;
    EXPECT_EQ(b.back, f.x.back) << f.linie << f.hilfe;
  }
}

// A page whose hooks record the events and answer as the test says.
class Seite : public QlbWizDlg {
 public:
  Seite(UINT id, std::vector<std::string>& log) : QlbWizDlg(id, 0), log_(log) {}
  bool fertigNimmt = false;
  bool weiterBleibt = false;
  bool weiterEndet = false;

  // The return value says whether the page dealt with the button, and *proceed whether the wizard
  // may go on. False leaves the decision to the others, true with *proceed cleared keeps the page.
  // In the ending case the wizard is already closed when the hook returns.
  bool OnWizNext(bool* proceed) override {
    log_.push_back("next " + std::to_string(GetTemplateId()));
    if (weiterEndet) {
      EndWizard(3);
      return true;
    }
    if (!weiterBleibt) return false;
    *proceed = false;
    return true;
  }
  bool OnWizFinish(bool* proceed) override {
    log_.push_back("finish " + std::to_string(GetTemplateId()));
    return fertigNimmt;
  }

 private:
  // Refers to the wizard's log, so entries of pages and wizard stand in one list in the order in
  // which they were asked.
  std::vector<std::string>& log_;
};

class Assistent : public QlbWizard {
 public:
  explicit Assistent(int seiten) : QlbWizard("Assistent") {
    // Pages beyond the sixth reuse the templates, which lets a test ask for 50 pages with only six
    // numbers.
    for (int i = 0; i < seiten; ++i) seiten_.push_back(std::make_unique<Seite>(kErste + (i % 6), log));
  }
  // Declared before the pages, so it is built before they take their reference and destroyed after
  // them.
  std::vector<std::string> log;
  std::vector<std::unique_ptr<Seite>> seiten_;
  // Takes the Finish without clearing *proceed, which makes the wizard go on to the following page
  // instead of closing.
  bool OnWizardFinish(bool* proceed) override {
    log.push_back("wizard finish");
    return true;
  }

 protected:
  void AddPages() override {
    // The wizard gets plain pointers; the pages stay owned by seiten_ and must outlive its run.
    for (auto& s : seiten_) AddPage(s.get());
  }
};

TEST(QlbWizard, AFiftiethPageIsRefusedOnceAndTheWizardKeepsFortyNine) {
  kivtest::ScriptedRun run("key escape\n");
  Assistent a(50);
  EXPECT_FALSE(a.DoWizard(true, false));
  run.desktop().finish();
  EXPECT_EQ(a.GetWizPageCount(), 49);
  EXPECT_EQ(a.GetPageCount(), 49);
  int fehler = 0;
  for (const std::string& line : kivtest::ScriptedRun::transcript())
    if (line.find("internal-error") == 0 && line.find("line=184") != std::string::npos) ++fehler;
  // Counts the reports from one source line: the refused page must be reported once, not again for
  // later uses of the table.
  EXPECT_EQ(fehler, 1);
  EXPECT_EQ(a.GetWizPage(48)->m_nPageCount, 49);
}

TEST(QlbWizard, DoModalIsRefusedWithItsError) {
  kivtest::ScriptedRun run("");
  Assistent a(2);
  // The script is empty because no window may open: the call has to return by itself.
  EXPECT_EQ(a.DoModal(), -1);
  EXPECT_THAT(kivtest::ScriptedRun::transcript(), Contains(HasSubstr("DoWizard() instead")));
}

// Finish taken on the second of four pages moves to the third and keeps the
// sheet open; the next Finish ends it with 1.
TEST(QlbWizard, AFinishTakenBeforeTheLastPageGoesOnAndTheNextEndsTheWizard) {
  kivtest::ScriptedRun run("expect-window 9921\nclick 12324\nexpect-window 9922\nclick 12325\nexpect-window 9923\nclick 12325\n");
  Assistent a(4);
  // The first page keeps its default buttons, since the script leaves it with 12324, the Next
  // button. The others offer Finish, 12325.
  for (size_t i = 1; i < a.seiten_.size(); ++i) a.seiten_[i]->m_dwWizButtons = PSWIZB_BACK | PSWIZB_FINISH;
  EXPECT_TRUE(a.DoWizard(true, false));
  run.desktop().finish();
  // The second Finish, on page 9923, adds no entry: neither the page nor the wizard is asked
  // again.
  EXPECT_EQ(a.log, (std::vector<std::string>{"next 9921", "finish 9922", "wizard finish"}));
}

TEST(QlbWizard, AHookThatKeepsThePageKeepsIt) {
  // Expecting 9921 after the click proves that the page stayed. Escape is then needed to end the
  // modal loop, with false as the result.
  kivtest::ScriptedRun run("click 12324\nexpect-window 9921\nkey escape\n");
  Assistent a(2);
  a.seiten_[0]->weiterBleibt = true;
  EXPECT_FALSE(a.DoWizard(true, false));
  run.desktop().finish();
  EXPECT_EQ(a.log, (std::vector<std::string>{"next 9921"}));
}

TEST(QlbWizard, NextOnTheLastPageEndsTheWizardWithOne) {
  kivtest::ScriptedRun run("click 12324\nexpect-window 9922\nclick 12324\n");
  Assistent a(2);
  EXPECT_TRUE(a.DoWizard(true, false));
  run.desktop().finish();
}

// A modeless wizard whose Next hook ends it: its window is gone and the
// handling stops there.
TEST(QlbWizard, ANextHookThatEndsAModelessWizardStopsTheHandling) {
  kivtest::ScriptedRun run("");
  Assistent a(3);
  a.seiten_[0]->weiterEndet = true;
  ASSERT_TRUE(a.DoWizard(false, false));
  ASSERT_TRUE(IsWindow(a.GetSafeHwnd()));
  // SendMessage returns only after the command is handled, so the window can be tested right away.
  // The single log entry shows that no other hook ran after the wizard had ended.
  a.SendMessage(WM_COMMAND, ID_WIZNEXT, 0);
  EXPECT_FALSE(IsWindow(a.GetSafeHwnd()));
  EXPECT_EQ(a.log, (std::vector<std::string>{"next 9921"}));
}

TEST(QlbWizard, TheHelpButtonOnlyWithAHelpContext) {
  kivtest::ScriptedRun run("");
  Assistent ohne(2);
  ASSERT_TRUE(ohne.DoWizard(false, false));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(ohne.GetSafeHwnd(), ID_SHEETHELP)));
  // Setting the help context on an open wizard must show the button at once, without reopening it.
  ohne.SetHelpID(4711);
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(ohne.GetSafeHwnd(), ID_SHEETHELP)));
  ohne.EndWizard(2);
  EXPECT_FALSE(IsWindow(ohne.GetSafeHwnd()));
}

}  // namespace
