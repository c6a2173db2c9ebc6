/*
 * Checks the window model through the Win32-style calls a program makes: timers, posted messages,
 * ownership, stacking order, typed text and document windows, then the text copy, the item list
 * and the resource chain behind them. Two window procedures write what reaches them into global
 * string lists, and the tests compare those lists whole, so a surplus, missing or misplaced
 * message fails. Time in the WindowModel tests is virtual and moves through advanceTime or delay.
 * Tests destroy the windows they create, because one of them expects no top-level window to be
 * left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Clock.h"
#include "ItemList.h"
#include "MessageQueue.h"
#include "ResourceChain.h"
#include "UserInput.h"
#include "Window.h"

namespace {

// Global because a window procedure has no other way to reach the test; it outlives a test, so
// SetUp clears it.
std::vector<std::string> heard;

LRESULT recordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The tick count is read while the message is handled, so the entry shows the virtual time of
  // delivery and not just the order.
  if (message == WM_TIMER) heard.push_back("timer " + std::to_string(wParam) + " at " + std::to_string(GetTickCount()));
  if (message == WM_USER + 1) heard.push_back("posted " + std::to_string(wParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Registers the class again on each call, so registering a known name must stay harmless. The
// caller destroys the window.
HWND recordingWindow() {
  kiv::registerWindowClass("Recorder", recordingProc);
  return CreateWindowEx(0, "Recorder", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
}

class WindowModel : public ::testing::Test {
 protected:
  void SetUp() override {
    kiv::Clock::instance().useVirtualTime();
    heard.clear();
  }
};

}  // namespace

TEST_F(WindowModel, TimersFireInTimeOrderAsTheClockAdvances) {
  HWND w = recordingWindow();
  DWORD start = GetTickCount();
  SetTimer(w, 1, 3000, nullptr);
  SetTimer(w, 2, 5000, nullptr);
  kiv::advanceTime(10000);
  // Builds the expected entry relative to start, since the virtual clock need not begin at zero.
  auto at = [&](int id, DWORD ms) { return "timer " + std::to_string(id) + " at " + std::to_string(start + ms); };
  // Timer 1 is due at 3000, 6000 and 9000, timer 2 at 5000 and 10000. The end of the advance
  // counts as reached, hence the entry at 10000; timer 1's next turn at 12000 lies beyond it.
  EXPECT_EQ(heard, (std::vector<std::string>{at(1, 3000), at(2, 5000), at(1, 6000), at(1, 9000), at(2, 10000)}));
  EXPECT_EQ(GetTickCount() - start, 10000u);
  KillTimer(w, 1);
  heard.clear();
  kiv::advanceTime(5000);
  // The advance covers 10000 to 15000. Timer 1 would have been due at 12000 and 15000, so its
  // absence shows that KillTimer took effect.
  EXPECT_EQ(heard, std::vector<std::string>{at(2, 15000)});
  DestroyWindow(w);
}

TEST_F(WindowModel, PendingMessagesGoWithTheirWindow) {
  HWND kept = recordingWindow();
  HWND gone = recordingWindow();
  PostMessage(gone, WM_USER + 1, 1, 0);
  PostMessage(kept, WM_USER + 1, 2, 0);
  SetTimer(gone, 9, 100, nullptr);
  DestroyWindow(gone);
  EXPECT_FALSE(PostMessage(gone, WM_USER + 1, 3, 0));
  // Waits longer than the 100 ms of the destroyed window's timer, so a timer that survived would
  // add an entry beside "posted 2".
  kiv::delay(500);
  EXPECT_EQ(heard, std::vector<std::string>{"posted 2"});
  DestroyWindow(kept);
}

TEST_F(WindowModel, DestroyingAWindowTakesItsChildrenAndOwnedWindows) {
  HWND owner = recordingWindow();
  HWND child = CreateWindowEx(0, "Edit", "x", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, owner,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(7)), nullptr, nullptr);
  // The same parent argument means owner here, because the style is WS_POPUP; with WS_CHILD above
  // it means parent, and the menu argument carries the control's id.
  HWND owned = CreateWindowEx(0, "Recorder", "", WS_POPUP, 0, 0, 5, 5, owner, nullptr, nullptr, nullptr);
  EXPECT_EQ(GetDlgItem(owner, 7), child);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_TRUE(kiv::topLevelWindows().empty());
}

TEST_F(WindowModel, ATopmostWindowStaysAboveTheOthersWithoutTakingTheActivation) {
  HWND wizard = recordingWindow();
  HWND other = recordingWindow();
  ShowWindow(wizard, SW_SHOW);
  ShowWindow(other, SW_SHOW);
  // The order runs from bottom to top, the window shown last at the end. ASSERT is used because
  // the later expectations build on this start.
  ASSERT_EQ(kiv::stackingOrder(), (std::vector<HWND>{wizard, other}));
  // SWP_NOMOVE and SWP_NOSIZE make the four zeros ignored; SWP_NOACTIVATE leaves the activation
  // with the other window.
  SetWindowPos(wizard, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(kiv::stackingOrder(), (std::vector<HWND>{other, wizard}));
  EXPECT_EQ(GetActiveWindow(), other);
  // Activating normally raises a window. Going to the wizard and back shows that the other one is
  // raised only as far as below the topmost window.
  SetActiveWindow(wizard);
  SetActiveWindow(other);
  EXPECT_EQ(kiv::stackingOrder(), (std::vector<HWND>{other, wizard}));
  SetWindowPos(wizard, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(kiv::stackingOrder(), (std::vector<HWND>{wizard, other}));
  DestroyWindow(wizard);
  DestroyWindow(other);
}

TEST_F(WindowModel, TypedTextKeepsToTheFieldsLimitInCharacters) {
  HWND owner = CreateWindowEx(0, "Recorder", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
  struct Case {
    const char* className;
    DWORD style;
    UINT limitMessage;
  };
  // Both classes must keep the same limit, but each is told of it by its own message.
  const Case cases[] = {{"Edit", 0, EM_LIMITTEXT}, {"ComboBox", CBS_DROPDOWN, CB_LIMITTEXT}};
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.className);
    HWND field = CreateWindowEx(0, c.className, "", WS_CHILD | WS_VISIBLE | c.style, 0, 0, 20, 8, owner,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(++id)), nullptr, nullptr);
    EXPECT_EQ(kiv::input::typeText(field, "Übersee"), "");
    EXPECT_EQ(kiv::windowText(field), "Übersee");
    // The limit counts characters: "Übe" has three but takes four bytes in UTF-8, so a limit in
    // bytes would leave "Üb". The second typing replaces the first text, and cutting it does not
    // change what typeText returns.
    SendMessage(field, c.limitMessage, 3, 0);
    EXPECT_EQ(kiv::input::typeText(field, "Übersee"), "");
    EXPECT_EQ(kiv::windowText(field), "Übe");
  }
  DestroyWindow(owner);
}

TEST(WindowText, CopiesNeverCutACharacter) {
  char buffer[6];
  EXPECT_EQ(kiv::copyText("Größe", buffer, sizeof buffer), 4);  // "Grö" is 4 bytes; "ß" would not fit whole
  EXPECT_STREQ(buffer, "Grö");
  EXPECT_EQ(kiv::copyText("abc", buffer, sizeof buffer), 3);
  // With size 0 there is no room even for the terminator, and the result is 0.
  EXPECT_EQ(kiv::copyText("abc", buffer, 0), 0);
}

TEST(ItemList, SortsWithoutCaseAndFinds) {
  kiv::ItemList list;
  for (const char* t : {"Mai", "april", "Juni", "Juli"}) list.add(t, true);
  std::vector<std::string> order;
  for (int i = 0; i < list.count(); ++i) order.push_back(list.at(i).text);
  EXPECT_EQ(order, (std::vector<std::string>{"april", "Juli", "Juni", "Mai"}));
  // The search begins behind the index in after, and -1 begins at the top. In april, Juli, Juni,
  // Mai, "ju" after 2 passes Mai and april and stops at Juli, index 1. An exact search ignores
  // case too, but "Jun" does not match "Juni".
  struct Case {
    const char* text;
    int after;
    bool exact;
    int found;
  } cases[] = {
      {"ju", -1, false, 1}, {"ju", 1, false, 2}, {"ju", 2, false, 1},  // prefix search goes round
      {"JUNI", -1, true, 2}, {"Jun", -1, true, -1}, {"", -1, false, 0}, {"Dez", -1, false, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(list.find(c.text, c.after, c.exact), c.found) << c.text << " " << c.after;
  // Juni is selected at 2, moves to 1 when april goes and back to 2 when "Anfang" comes in front.
  // Removing the selected line itself leaves no selection.
  list.select(2);
  list.remove(0);
  EXPECT_EQ(list.current(), 1);  // the selection follows its line
  list.insert(0, "Anfang");
  EXPECT_EQ(list.current(), 2);
  list.remove(2);
  EXPECT_EQ(list.current(), -1);
  // Three lines are left, so position 9 is out of range and the insertion is refused with -1.
  EXPECT_EQ(list.insert(9, "x"), -1);
}

TEST(ResourceChain, NewestEntryFirstAndGoneWithItsLibrary) {
  auto one = [] { return std::vector<kiv::DialogTemplate>{{7001, "Eins", {}, {}}}; };
  auto other = [] { return std::vector<kiv::DialogTemplate>{{7001, "Andere", {}, {}}, {7002, "Zwei", {}, {}}}; };
  kiv::ResourceModule first("First", one);
  {
    // The inner block ends the second library's life, so its destructor must take its entry out of
    // the chain before the last two checks.
    kiv::ResourceModule second("Second", other);
    EXPECT_EQ(kiv::findDialogTemplate(7001)->caption, "Andere");
    first.addChainEntry();  // a call of the first library puts it in front
    EXPECT_EQ(kiv::findDialogTemplate(7001)->caption, "Eins");
    // Takes back only the entry added by the call; the one from construction stays, as "Eins" is
    // found again after the block.
    first.removeChainEntry();
    EXPECT_EQ(kiv::dialogTemplateOwner(7001), "Second");
  }
  EXPECT_EQ(kiv::findDialogTemplate(7001)->caption, "Eins");
  EXPECT_EQ(kiv::findDialogTemplate(7002), nullptr);
}

TEST(ResourceChain, BuildFailureAttachesTheLibraryWithoutTemplates) {
  // The exception from the builder must not get out of the module: the lookup simply finds
  // nothing.
  kiv::ResourceModule broken("Broken", []() -> std::vector<kiv::DialogTemplate> { throw std::runtime_error("kaputt"); });
  EXPECT_EQ(broken.findDialog(7001), nullptr);
}

namespace {

std::vector<std::string> activations;

LRESULT documentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_MDIACTIVATE carries the window losing the activation in wParam and the one gaining it in
  // lParam. The entry begins with the receiver, since both windows get the message.
  if (message == WM_MDIACTIVATE)
    activations.push_back(kiv::windowText(hwnd) + ": " + kiv::windowText(reinterpret_cast<HWND>(wParam)) + " -> " +
                          kiv::windowText(reinterpret_cast<HWND>(lParam)));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND documentWindow(const char* caption) {
  kiv::registerWindowClass("DocumentRecorder", documentProc);
  return CreateWindowEx(WS_EX_MDICHILD, "DocumentRecorder", caption, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 50,
                        nullptr, nullptr, nullptr, nullptr);
}

// EnumWindows callback: param is the address of the caller's vector, and TRUE keeps the
// enumeration going.
BOOL collectTitle(HWND hwnd, LPARAM param) {
  reinterpret_cast<std::vector<std::string>*>(param)->push_back(kiv::windowText(hwnd));
  return TRUE;
}

}  // namespace

TEST(DocumentWindows, ActivatedFromTheWindowListAndNotAmongTheTopLevelWindows) {
  activations.clear();
  HWND a = documentWindow("A"), b = documentWindow("B");
  HWND other = CreateWindowEx(0, "Plain", "C", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(kiv::documentWindowNamed("A"), a);
  EXPECT_EQ(kiv::documentWindowNamed("C"), nullptr);
  kiv::activateDocumentWindow(a);
  kiv::activateDocumentWindow(a);
  EXPECT_EQ(GetActiveWindow(), a);
  // Cleared before the windows were made, so creating them sends no such message. The first call
  // tells B and then A. The repeated call tells A alone, with no window losing the activation,
  // which gives the gap before the arrow.
  EXPECT_EQ(activations, (std::vector<std::string>{"B: B -> A", "A: B -> A", "A:  -> A"}));
  std::vector<std::string> titles;
  EnumWindows(collectTitle, reinterpret_cast<LPARAM>(&titles));
  // Looks for single titles instead of comparing the whole list, so other top-level windows would
  // not disturb the check.
  EXPECT_NE(std::find(titles.begin(), titles.end(), "C"), titles.end());
  EXPECT_EQ(std::find(titles.begin(), titles.end(), "A"), titles.end());
  EXPECT_EQ(std::find(titles.begin(), titles.end(), "B"), titles.end());
  for (HWND w : {a, b, other}) DestroyWindow(w);
}
