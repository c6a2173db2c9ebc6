// The property sheet in wizard mode as a person meets it: pages moved by
// Back and Next, a page that keeps the user, Finish and Cancel ending the
// sheet, the wizard buttons and the Finish text, and a modeless sheet.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPropertySheet.h"
#include "DataExchange.h"
#include "MessageQueue.h"
#include "ResourceChain.h"
#include "Script.h"
#include "Window.h"
#include "kivtest/ScriptedRun.h"

using ::testing::Contains;
using ::testing::Not;

namespace {

// Drives a three-page wizard sheet with scripted clicks and keys, then compares the calls the
// pages received with an expected log. The pages write to one log owned by Assistent and take
// their answers from members that a test sets before DoModal, since the sheet asks for them while
// it runs. ScriptedRun is built before the sheet so that the scripted desktop is already in place.
// Clicks 12323, 12324 and 12325 are Back, Next and Finish, and 2 is Cancel.
constexpr int kSeite1 = 9911, kSeite2 = 9912, kSeite3 = 9913;
constexpr int kFeld = 1001;

using namespace kiv::dlg;

kiv::ResourceModule resources("afx_sheet_test", [] {
  std::vector<kiv::DialogTemplate> seiten;
  for (int id : {kSeite1, kSeite2, kSeite3})
    seiten.push_back({id, "Seite", {0, 0, 180, 80}, {text(("Seite " + std::to_string(id)).c_str(), {5, 5, 100, 10}),
                                                     edit(kFeld, {5, 20, 100, 12})}});
  return seiten;
});

// Takes the next prepared answer from the front and falls back to sonst when none is left. With
// {-1, 9913} and sonst 0, three presses get -1, 9913 and 0.
template <typename T>
T naechste(std::vector<T>& folge, T sonst) {
  if (folge.empty()) return sonst;
  T erste = folge.front();
  folge.erase(folge.begin());
  return erste;
}

// A page that records what the sheet tells it and answers as it is told.
class Seite : public CPropertyPage {
 public:
  // The log is held by reference and must outlive the page.
  Seite(int id, std::vector<std::string>& log) : CPropertyPage(static_cast<UINT>(id)), log_(log), id_(id) {}
  std::vector<LRESULT> antworten;  // of Next, one per press; 0 when used up
  BOOL fertig = TRUE;
  std::vector<BOOL> abbrechen;     // of the cancel query, one per press; TRUE when used up
  DWORD knoepfe = PSWIZB_BACK | PSWIZB_NEXT;
  CString text;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kFeld, text); }
  BOOL OnSetActive() override {
    log_.push_back("active " + std::to_string(id_));
    // Set again on every activation, because the buttons belong to the sheet and the page before
    // may have left others.
    GetSheet()->SetWizardButtons(knoepfe);
    return TRUE;
  }
  LRESULT OnWizardNext() override {
    log_.push_back("next " + std::to_string(id_));
    return naechste(antworten, LRESULT{0});
  }
  BOOL OnWizardFinish() override {
    log_.push_back("finish " + std::to_string(id_));
    return fertig;
  }
  BOOL OnQueryCancel() override {
    log_.push_back("query cancel " + std::to_string(id_));
    return naechste(abbrechen, BOOL{TRUE});
  }

 private:
  std::vector<std::string>& log_;
  int id_;
};

// Members are built in order of declaration and destroyed in reverse: log must stand before the
// pages that refer to it, and sheet comes last so that it goes before the pages it was given.
struct Assistent {
  std::vector<std::string> log;
  Seite eins{kSeite1, log}, zwei{kSeite2, log}, drei{kSeite3, log};
  CPropertySheet sheet{"Assistent"};
  Assistent() {
    sheet.SetWizardMode();
    for (Seite* s : {&eins, &zwei, &drei}) sheet.AddPage(s);
    drei.knoepfe = PSWIZB_BACK | PSWIZB_FINISH;
  }
};

TEST(PropertySheet, NextAndBackMovePagesAndFinishEndsTheSheet) {
  kivtest::ScriptedRun run(
      "expect-window 9911 caption=Assistent\nset 1001 eins\nclick 12324\nexpect-window 9912\nclick 12323\n"
      "expect-window 9911\nexpect-text 1001 eins\nclick 12324\nclick 12324\nexpect-window 9913\nclick 12325\n");
  Assistent a;
  EXPECT_EQ(a.sheet.DoModal(), ID_WIZFINISH);
  run.desktop().finish();
  EXPECT_EQ(a.eins.text, "eins");
  // Seite does not override the handler for Back, so going back shows only as a second "active
  // 9911".
  EXPECT_EQ(a.log, (std::vector<std::string>{"active 9911", "next 9911", "active 9912", "active 9911", "next 9911",
                                             "active 9912", "next 9912", "active 9913", "finish 9913"}));
}

// Next answered -1 keeps the page; answered with a page's template id it
// goes to that page.
TEST(PropertySheet, APageKeepsTheUserOrSendsHimToAnotherPage) {
  kivtest::ScriptedRun run("click 12324\nexpect-window 9911\nclick 12324\nexpect-window 9913\nkey escape\n");
  Assistent a;
  // The first press stays on page 9911, the second jumps past 9912 to 9913.
  a.eins.antworten = {-1, kSeite3};
  EXPECT_EQ(a.sheet.DoModal(), IDCANCEL);
  run.desktop().finish();
  EXPECT_THAT(a.log, Contains("active 9913"));
  EXPECT_THAT(a.log, Not(Contains("active 9912")));
  EXPECT_THAT(a.log, Contains("query cancel 9913"));
}

TEST(PropertySheet, ButtonsFollowThePageAndTheFinishText) {
  kivtest::ScriptedRun run("expect-window 9911\nclick 12324\nexpect-window 9912\nclick 12324\nexpect-window 9913\n"
                  "click 12325\nexpect-window 9913\nclick 2\n");
  Assistent a;
  a.eins.knoepfe = PSWIZB_NEXT;
  a.drei.fertig = FALSE;  // Finish refused: the sheet stays
  EXPECT_EQ(a.sheet.DoModal(), IDCANCEL);
  run.desktop().finish();
  EXPECT_THAT(a.log, Contains("finish 9913"));
  EXPECT_THAT(a.log, Contains("query cancel 9913"));
}

TEST(PropertySheet, BackIsDisabledWhenThePageSaysSo) {
  kivtest::ScriptedRun run("expect-window 9911\nclick 12323\n");
  Assistent a;
  a.eins.knoepfe = PSWIZB_NEXT;
  // Clicking the disabled Back button raises ScriptError, which passes out through DoModal.
  EXPECT_THROW(a.sheet.DoModal(), kiv::ScriptError);
}

TEST(PropertySheet, CancelRefusedByThePageKeepsTheSheet) {
  kivtest::ScriptedRun run("key escape\nexpect-window 9911\nkey escape\n");
  Assistent a;
  a.eins.abbrechen = {FALSE, TRUE};
  EXPECT_EQ(a.sheet.DoModal(), IDCANCEL);
  run.desktop().finish();
  // Two queries but one "active": the refusal left the first page in place without activating it
  // anew.
  EXPECT_EQ(a.log, (std::vector<std::string>{"active 9911", "query cancel 9911", "query cancel 9911"}));
}

TEST(PropertySheet, AModelessSheetStaysUntilItsOwnerDestroysIt) {
  kivtest::ScriptedRun run("");
  Assistent a;
  ASSERT_TRUE(a.sheet.Create());
  EXPECT_TRUE(IsWindowVisible(a.sheet.GetSafeHwnd()));
  a.sheet.PressButton(PSBTN_NEXT);
  kiv::pumpPending();
  // The index counts from 0, so 1 is the second page.
  EXPECT_EQ(a.sheet.GetActiveIndex(), 1);
  // Setting the text brings Finish forward and hides Next, although the second page asked for Back
  // and Next.
  a.sheet.SetFinishText("Schließen");
  EXPECT_TRUE(IsWindowVisible(GetDlgItem(a.sheet.GetSafeHwnd(), ID_WIZFINISH)));
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(a.sheet.GetSafeHwnd(), ID_WIZNEXT)));
  a.sheet.DestroyWindow();
  EXPECT_FALSE(IsWindow(a.sheet.GetSafeHwnd()));
}

}  // namespace
