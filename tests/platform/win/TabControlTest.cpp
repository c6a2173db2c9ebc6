// The tab control: a person's choice asks the parent first and tells it
// afterwards; the program's own selection tells nobody.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TabControl.h"
#include "Window.h"

namespace {

// Kept outside the fixture because the window procedure is a plain function with no access to it.
// SetUp resets both variables, so no test sees the messages of another.
std::vector<std::string> notified;
bool keepTab = false;

// Records each notification with the selection that holds at that moment: the old tab while the
// change is being asked for, the new one afterwards. A result other than 0 to TCN_SELCHANGING
// forbids the change, which is how keepTab works.
LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_NOTIFY) return DefWindowProc(hwnd, message, wParam, lParam);
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  const int selected = static_cast<int>(SendMessage(header->hwndFrom, TCM_GETCURSEL, 0, 0));
  notified.push_back((header->code == TCN_SELCHANGING ? "changing from " : "changed to ") + std::to_string(selected));
  return header->code == TCN_SELCHANGING && keepTab;
}

class TabControl : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both classes must be registered before the windows are created from them. This runs for each
    // test, so registering again must do no harm.
    kiv::tab::registerTabControl();
    kiv::registerWindowClass("TabParent", parentProc);
    notified.clear();
    keepTab = false;
    parent = CreateWindowEx(0, "TabParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr,
                            nullptr);
    tab = CreateWindowEx(0, kiv::tab::kTabClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent,
                         reinterpret_cast<HMENU>(1002), nullptr, nullptr);
    for (const char* text : {"Buchhaltung", "Termine"}) {
      TCITEM item;
      item.mask = TCIF_TEXT;
      item.pszText = const_cast<LPSTR>(text);
      // Index 9 lies past the end, so each tab is appended: Buchhaltung becomes 0 and Termine 1.
      SendMessage(tab, TCM_INSERTITEM, 9, reinterpret_cast<LPARAM>(&item));
    }
  }
  // Destroying the parent destroys the tab control with it.
  void TearDown() override { DestroyWindow(parent); }

  HWND parent = nullptr;
  HWND tab = nullptr;
};

}  // namespace

TEST_F(TabControl, APersonsChoiceAsksTheParentAndTellsIt) {
  EXPECT_EQ(kiv::tab::itemText(tab, 1), "Termine");
  EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 0);
  // choose() returns an empty string on success and otherwise the reason it failed.
  EXPECT_EQ(kiv::tab::choose(tab, 1), "");
  EXPECT_EQ(notified, (std::vector<std::string>{"changing from 0", "changed to 1"}));

  // The parent keeps its tab: nothing changes, and the person is told.
  notified.clear();
  keepTab = true;
  EXPECT_EQ(kiv::tab::choose(tab, 0), "control 1002 keeps its tab");
  EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 1);
  // A refused change ends after the question; no "changed to" follows.
  EXPECT_EQ(notified, std::vector<std::string>{"changing from 1"});
}

TEST_F(TabControl, TheProgramsSelectionAndAChoiceOfNoTabTellNobody) {
  // TCM_SETCURSEL returns the index selected before, here 0. For an index without a tab it returns
  // -1 and the selection stays at 1.
  EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 1, 0), 0);
  EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 5, 0), -1);
  EXPECT_EQ(kiv::tab::choose(tab, 2), "control 1002 has no tab 2");
  // Tab 1 is already selected, so choosing it succeeds without asking or telling the parent.
  EXPECT_EQ(kiv::tab::choose(tab, 1), "");
  EXPECT_TRUE(notified.empty());
}
