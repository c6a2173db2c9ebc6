// A script drives a grid in a dialog as a person would, and shows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxWin.h"
#include "CSpreadSheet.h"
#include "EventSink.h"
#include "GridControl.h"
#include "ResourceChain.h"
#include "kivtest/ScriptedRun.h"

namespace {

using namespace kiv::spread;

constexpr int kDialog = 39901;
constexpr int kGrid = 1001;

// The design string sets the limits the scripts work within: three columns, three rows, two rows
// visible at once, and a check column as column 3. The id 1001 ties this template, the event map
// and the script steps together, so it has to change in all of them or none.
kiv::ResourceModule resources("SpreadScriptTest", [] {
  using namespace kiv::dlg;
  return std::vector<kiv::DialogTemplate>{{kDialog, "Raster", {0, 0, 200, 120}, {
      control("Spread", kGrid,
              "maxcols=3; maxrows=3; visiblerows=2; col1.header=Text; col2.type=float; col2.header=Betrag;"
              " col3.type=check; col3.header=GK; col3.lock=0",
              {4, 4, 190, 90}),
      defPushButton(IDOK, "OK", {4, 100, 40, 14}),
  }}};
});

class GridDialog : public CDialog {
 public:
  GridDialog() : CDialog(kDialog) {}
  std::vector<std::string> events;

 protected:
  // The wrapper is bound to the control before any cell is touched, since its setters act on the
  // attached window. Row and column pick the cell that SetValue writes, so "Miete" lands in cell
  // 1,1. The test expects no change event for it.
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    grid.SubclassDlgItem(kGrid, this);
    grid.SetRow(1);
    grid.SetCol(1);
    grid.SetValue("Miete");
    return TRUE;
  }
  // The event passes column before row; the log turns them round so that its entries read in the
  // order of the script steps.
  void OnChange(long col, long row) { events.push_back("change " + std::to_string(row) + "," + std::to_string(col)); }
  void OnRightClick(short, long col, long row, long, long) {
    events.push_back("right " + std::to_string(row) + "," + std::to_string(col));
  }
  CSpreadSheet grid;
  DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(GridDialog, CDialog)
  ON_EVENT(GridDialog, kGrid, kEventChange, OnChange, VTS_I4 VTS_I4)
  ON_EVENT(GridDialog, kGrid, kEventRightClick, OnRightClick, VTS_I2 VTS_I4 VTS_I4 VTS_I4 VTS_I4)
END_EVENTSINK_MAP()

TEST(SpreadScript, CellStepsAndShow) {
  kiv::spread::registerGridControl();
  // Clicking the check cell 2,3 ticks it, which gives the third change event and the [x]. The
  // right click leaves the active cell there, so the down key goes on to row 3, and with two
  // visible rows the top row becomes 2.
  kivtest::ScriptedRun run(
      "cell-set 1001 row=2 col=1 text=Strom\n"
      "cell-set 1001 row=2 col=2 text=\"62,5\"\n"
      "cell-click 1001 row=2 col=3\n"
      "cell-right-click 1001 row=1 col=2\n"
      "grid-key 1001 down\n"
      "expect-cell 1001 row=2 col=2 text=\"62,50\"\n"
      "grid-show 1001\n"
      "click 1\n");
  GridDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  run.desktop().finish();
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"change 2,1", "change 2,2", "change 2,3", "right 1,2"}));
  std::vector<std::string> shown;
  // rfind with position 0 is a prefix test, so both the "grid" line and the "grid-row" lines are
  // kept.
  for (const std::string& line : kivtest::ScriptedRun::transcript())
    if (line.rfind("grid", 0) == 0) shown.push_back(line);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "grid id=1001 rows=3 cols=3 top=2 active=3,3",
                       "grid-row id=1001 row=0 1=Text 2=Betrag 3=GK",
                       "grid-row id=1001 row=2 1=Strom 2=62,50 3=[x]",
                       "grid-row id=1001 row=3 1=\"\" 2=\"\" 3=\"[ ]\"",
                   }));
}

TEST(SpreadScript, StepsThatCannotBeDoneStopTheRun) {
  kiv::spread::registerGridControl();
  // Each script fails for a reason of its own: row 9 lies past maxrows=3, column 3 is a check
  // column given a text, cell 1,1 holds "Miete", insert is refused as a key, and id 1 is the OK
  // button.
  const char* scripts[] = {
      "cell-set 1001 row=9 col=1 text=x\n",
      "cell-set 1001 row=1 col=3 text=1\n",
      "expect-cell 1001 row=1 col=1 text=Pacht\n",
      "grid-key 1001 insert\n",
      "cell-click 1 row=1 col=1\n",
  };
  for (const char* script : scripts) {
    kivtest::ScriptedRun run(script);
    GridDialog dialog;
    EXPECT_THROW(dialog.DoModal(), kiv::ScriptError) << script;
  }
}

}  // namespace
