// The grid as a window: made from a template's text, driven through
// CSpreadSheet, telling its parent of events with WM_NOTIFY.
#include <gtest/gtest.h>

#include <vector>

#include "CSpreadSheet.h"
#include "EventSink.h"
#include "GridControl.h"
#include "SpreadModel.h"
#include "WinApi.h"
#include "kivtest/Events.h"

namespace {

using namespace kiv::spread;

// One recorded event. The row, rowsNeeded and direction members are filled for query-data events
// and stay 0 for the others.
struct Notified {
  int event;
  UINT id;
  size_t count;
  long row;
  long rowsNeeded;
  short direction;
};
std::vector<Notified> g_Notified;

// Stands in for a dialog's event map: it records each grid event and passes other messages on. The
// event's arguments can be written as well as read, which is how a handler answers the grid.
LRESULT parentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_KIV_EVENT) return DefWindowProc(hwnd, message, wParam, lParam);
  const KivEvent& e = *reinterpret_cast<const KivEvent*>(lParam);
  int id = static_cast<int>(e.eventId);
  Notified n{id, e.controlId, e.count, 0, 0, 0};
  if (id == kEventQueryData) {
    n.row = kivtest::eventArg<long>(e, 0);
    n.rowsNeeded = kivtest::eventArg<long>(e, 1);
    n.direction = kivtest::eventArg<short>(e, 3);
    // Argument 2 carries the reply, here that as many rows were supplied as were asked for.
    kivtest::eventArg<long>(e, 2) = n.rowsNeeded;
  }
  // Setting the key argument to 0 swallows the key. The record is added afterwards, so the event
  // still shows up in the list.
  if (id == kEventKeyDown && kivtest::eventArg<short>(e, 0) == kKeyDelete) kivtest::eventArg<short>(e, 0) = 0;
  g_Notified.push_back(n);
  return 1;
}

// Empties the queue and returns. PeekMessage does not wait for further messages, and PM_REMOVE is
// what lets the loop end.
void pump() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
}

class SpreadWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    kiv::spread::registerGridControl();
    g_Notified.clear();
    parent_ = CreateWindowEx(0, "SpreadTestParent", "", WS_POPUP, 0, 0, 500, 400, nullptr, nullptr, nullptr, nullptr);
    // From here on the parent's messages go to parentProc. This has to happen before a grid is
    // made, or its events would miss the recorder.
    SetWindowLongPtr(parent_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&parentProc));
  }
  // The wrapper lets go of its window first, because destroying the parent also destroys the child
  // grid.
  void TearDown() override {
    grid_.Detach();
    DestroyWindow(parent_);
  }
  // The window text carries the design, as a dialog template's control text would. For a child
  // window the menu parameter is the control id, which the events later report as 1001.
  void make(const char* className, const char* design) {
    HWND hwnd = CreateWindowEx(0, className, design, WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, parent_,
                               reinterpret_cast<HMENU>(1001), nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    grid_.Attach(hwnd);
    ASSERT_NE(grid_.Model(), nullptr);
  }
  HWND parent_ = nullptr;
  CSpreadSheet grid_;
};

TEST_F(SpreadWindow, TemplateTextIsTheDesignUnderEitherClassName) {
  for (const char* name : {CSpreadSheet::kClassName, CSpreadSheet::kClassId}) {
    make(name, "maxcols=3; maxrows=7; col2.type=float; col2.decimals=3; col1.header=\"Bu-Nr\"");
    EXPECT_EQ(grid_.GetMaxCols(), 3);
    EXPECT_EQ(grid_.GetMaxRows(), 7);
    grid_.SetRow(1);
    grid_.SetCol(2);
    EXPECT_EQ(grid_.GetCellType(), kFloat);
    EXPECT_EQ(grid_.GetTypeFloatDecimalPlaces(), 3);
    // The value goes in with a decimal comma and is read back with a point, padded to the three
    // decimals of the design.
    grid_.SetValue("2,5");
    EXPECT_EQ(grid_.GetValue(), "2.500");
    EXPECT_EQ(grid_.GetLongProperty(kTypeFloatDecimalPlaces), 3);
    EXPECT_EQ(grid_.Model()->displayText(0, 1), "Bu-Nr");
    // a 200 pixel high grid shows the header and eleven rows
    EXPECT_EQ(grid_.Model()->getLong(kVisibleRows), 11);
    // Detach hands back the window, so it can be destroyed and the next pass can attach a new one
    // to the same wrapper.
    DestroyWindow(grid_.Detach());
  }
}

TEST_F(SpreadWindow, WithoutWindowNothingHappens) {
  CSpreadSheet none;
  none.SetMaxRows(5);
  none.SetValue("x");
  EXPECT_EQ(none.GetMaxRows(), 0);
  EXPECT_EQ(none.GetValue(), "");
  EXPECT_EQ(none.Model(), nullptr);
}

// A successful dynamic_cast shows that the object found for the window is a CSpreadSheet and not a
// plain CWnd, which code casting dialog items relies on.
TEST_F(SpreadWindow, DialogItemPointerIsTheGridWrapper) {
  make(CSpreadSheet::kClassName, "maxrows=2");
  CWnd* item = CWnd::FromHandle(GetDlgItem(parent_, 1001));
  EXPECT_NE(dynamic_cast<CSpreadSheet*>(item), nullptr);
}

TEST_F(SpreadWindow, EventsReachTheParentWithTheirArguments) {
  make(CSpreadSheet::kClassName, "maxrows=3; col2.type=check");
  // The model's input methods return an empty string when the step could be done, otherwise a
  // text.
  ASSERT_EQ(grid_.Model()->typeInto(1, 1, "Text"), "");
  ASSERT_EQ(grid_.Model()->click(2, 2), "");
  ASSERT_EQ(grid_.Model()->pressKey(kKeyDelete, 0), "");
  std::vector<std::pair<int, size_t>> events;
  for (auto& n : g_Notified) {
    events.emplace_back(n.event, n.count);
    EXPECT_EQ(n.id, 1001u);
  }
  // Typing gives edit mode twice and then the change; clicking the check cell gives click, button
  // and change; the key gives its one event. The second number is the count of arguments.
  EXPECT_EQ(events, (std::vector<std::pair<int, size_t>>{{kEventEditMode, 4},
                                                          {kEventEditMode, 4},
                                                          {kEventChange, 2},
                                                          {kEventClick, 2},
                                                          {kEventButtonClicked, 3},
                                                          {kEventChange, 2},
                                                          {kEventKeyDown, 2}}));
  EXPECT_EQ(grid_.GetActiveRow(), 2);  // the swallowed key moved nothing
}

TEST_F(SpreadWindow, VirtualGridAsksOnceThePostedMessagesAreDone) {
  make(CSpreadSheet::kClassName, "maxcols=2; visiblerows=4; virtual=1");
  // Both setters end in a single query for rows 1 to 4, four being the number of visible rows. The
  // query waits for the message loop, so a caller can go on setting properties before its handler
  // runs.
  grid_.SetVirtualMaxRows(10);
  grid_.SetVirtualMaxRows(12);
  EXPECT_TRUE(g_Notified.empty());  // not inside the setter
  pump();
  ASSERT_EQ(g_Notified.size(), 1u);
  EXPECT_EQ(g_Notified[0].event, kEventQueryData);
  EXPECT_EQ(g_Notified[0].count, 6u);
  EXPECT_EQ(g_Notified[0].row, 1);
  EXPECT_EQ(g_Notified[0].rowsNeeded, 4);
  EXPECT_EQ(g_Notified[0].direction, kTop);
  // Row 12 becomes the last of four visible rows, so the next query starts at 12 - 4 + 1 = 9 and
  // runs forward.
  grid_.SetRow(12);
  grid_.SetCol(1);
  grid_.SetAction(kActionActiveCell);
  pump();
  ASSERT_EQ(g_Notified.size(), 2u);
  EXPECT_EQ(g_Notified[1].row, 9);
  EXPECT_EQ(g_Notified[1].rowsNeeded, 4);
  EXPECT_EQ(g_Notified[1].direction, kForward);
}

}  // namespace
