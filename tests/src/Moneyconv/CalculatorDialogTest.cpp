// The calculator started beside another module's field, its opening
// positions, and the combo filling it offers other dialogs. The currency
// table is loaded once per process, so each test runs in a process of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QlbCurrency.h"
#include "QuelbEd.h"
#include "kivtest/kivtest.h"

namespace {

// Each test first writes its currencies with countries(), then sets up a ScriptedRun and opens the
// dialog or fills the box. The rows have to be there before that first use, since a table once
// loaded is not read again.
class CalculatorDialog : public kivtest::InProcessTest {
 protected:
  void SetUp() override {
    // Windows finds a control's class by name when it creates a dialog, so the class has to be
    // registered before one that uses it opens.
    registerQuelbEd();
  }
  // Numbers the rows from 1 in the order given. The rates are units per euro: 1.0 for EUR, 1.95583
  // for DEM, and 6.55957 for whatever other code is passed, so a further currency needs a rate of
  // its own here.
  void countries(const std::vector<std::pair<const char*, bool>>& codes) {
    long nr = 0;
    for (auto [code, home] : codes) {
      char sql[300];
      ++nr;
      std::snprintf(sql, sizeof sql,
                    "INSERT INTO Laender (Nr, LandKurz, Waehrung, Waehrungstext, Waehrungsparitaet, HauswaehrungJN) "
                    "VALUES (%ld, '%s', '%s', '%s', %s, %d)",
                    nr, std::string(code) == "EUR" ? "EU" : "X", code, code,
                    std::string(code) == "EUR" ? "1.0" : std::string(code) == "DEM" ? "1.95583" : "6.55957",
                    home ? 1 : 0);
      exec(sql);
    }
  }
  static std::vector<std::string> shown() {
    std::vector<std::string> lines;
    for (const std::string& line : kivtest::ScriptedRun::transcript())
      if (line.rfind("control ", 0) == 0) lines.push_back(line);
    return lines;
  }
  // A combo box of another dialog, filled with the currencies, on `code`.
  HWND currencyBox(const char* code, DWORD style = CBS_DROPDOWNLIST) {
    // The box is a child window and needs a parent; it is kept in owner_ for TearDown().
    owner_ = CreateWindowEx(0, "CalculatorTestOwner", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND box = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 100, owner_,
                              reinterpret_cast<HMENU>(1100), nullptr, nullptr);
    box_.Attach(box);
    // A fill that fails leaves the box without a selection, which the tests of the empty box rely
    // on.
    if (QlbCurrency::FillCB(&box_)) box_.SetCurSel(box_.FindStringExact(-1, code));
    return box;
  }
  void TearDown() override {
    // Detached first, because destroying the owner destroys the box with it, and a CComboBox still
    // attached would try to destroy its window again.
    box_.Detach();
    if (owner_) DestroyWindow(owner_);
  }
  HWND owner_ = nullptr;
  CComboBox box_;
};

TEST_F(CalculatorDialog, HomeCurrencyAtAnEvenPositionConvertsToTheNext) {
  countries({{"EUR", false}, {"FRF", false}, {"DEM", true}});
  // DoModal() returns once the dialog has ended, so the script must be in place beforehand and
  // finish with the closing click.
  kivtest::ScriptedRun run("show 1003\nshow 1004\nclick 2\n");
  QlbCurrency dialog(nullptr);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(shown(), (std::vector<std::string>{"control id=1003 text=DEM", "control id=1004 text=FRF"}));
}

// The box supplies DEM for 1003, and the home currency EUR goes to 1004. 100 / 1.95583 = 51.129,
// shown as 51,13.
TEST_F(CalculatorDialog, BesideAFieldWithItsAmountAndCurrency) {
  countries({{"EUR", true}, {"DEM", false}, {"FRF", false}});
  currencyBox("DEM");
  kivtest::ScriptedRun run("show 1003\nshow 1004\nshow 1001\nshow 1013\nclick 1\n");
  QlbCurrency dialog(nullptr);
  RECT anchor{100, 300, 180, 320};
  EXPECT_EQ(dialog.StartDlg(100.0, &box_, &anchor), IDOK);
  EXPECT_EQ(shown(), (std::vector<std::string>{"control id=1003 text=DEM", "control id=1004 text=EUR",
                                               "control id=1001 text=100,00", "control id=1013 text=51,13"}));
}

TEST_F(CalculatorDialog, ItsAmountFieldLinesUpWithTheAnchor) {
  countries({{"EUR", true}, {"DEM", false}});
  // Notes the positions while the dialog is open, as its windows are gone when StartDlg() returns.
  // The base class runs first, so the rectangles are read after its own set-up.
  struct Placed : QlbCurrency {
    RECT dialog{}, amount{};
    BOOL OnInitDialog() override {
      BOOL result = QlbCurrency::OnInitDialog();
      GetWindowRect(&dialog);
      ::GetWindowRect(::GetDlgItem(m_hWnd, 1001), &amount);
      return result;
    }
  };
  // At 300 the amount field can sit level with the anchor; at 5000 the dialog would lie below the
  // screen, so its lower edge is held at the screen height. In both cases its left edge meets the
  // anchor's right edge, 140.
  for (LONG anchorTop : {300L, 5000L}) {
    kivtest::ScriptedRun run("click 2\n");
    Placed dialog;
    RECT anchor{40, anchorTop, 140, anchorTop + 20};
    dialog.StartDlg(1.0, nullptr, &anchor);
    EXPECT_EQ(dialog.dialog.left, 140);
    if (anchorTop == 300) {
      EXPECT_EQ(dialog.amount.top, 300);
    } else {
      EXPECT_EQ(dialog.dialog.bottom, GetSystemMetrics(SM_CYFULLSCREEN));  // kept on the screen
    }
  }
}

TEST_F(CalculatorDialog, WithoutHomeCurrencyNothingIsConverted) {
  countries({{"EUR", false}, {"DEM", false}});
  // The result field 1013 is shown three times: at the start, after the amount 100 is entered, and
  // after both currencies are chosen. It stays empty until the last, when 100 DEM gives 51,13.
  kivtest::ScriptedRun run("show 1003\nshow 1013\nset 1001 100\nshow 1013\nselect 1003 text=DEM\nselect 1004 text=EUR\n"
                  "show 1013\nclick 2\n");
  QlbCurrency dialog(nullptr);
  dialog.DoModal();
  EXPECT_EQ(shown(), (std::vector<std::string>{"control id=1003 text=\"\"", "control id=1013 text=\"\"",
                                               "control id=1013 text=\"\"", "control id=1013 text=51,13"}));
}

TEST_F(CalculatorDialog, FillRefusesASortedBox) {
  countries({{"EUR", true}, {"DEM", false}});
  // Drops earlier lines, so the report found below can come from this fill alone.
  kiv::Transcript::instance().clear();
  currencyBox("DEM", CBS_DROPDOWNLIST | CBS_SORT);
  EXPECT_EQ(box_.GetCount(), 0);
  bool reported = false;
  for (const std::string& line : kiv::Transcript::instance().lines())
    reported = reported || line.find("internal-error source=QlbCurrency line=298") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(CalculatorDialog, FillWithoutTableLeavesTheBoxEmpty) {
  // Must come before the first fill, while no table has been loaded in this process.
  kiv::setHostServices(nullptr);
  currencyBox("EUR");
  EXPECT_EQ(box_.GetCount(), 0);
}

TEST_F(CalculatorDialog, TheDifferenceFieldTakesInputOnlyWhileRounding) {
  countries({{"EUR", true}, {"DEM", false}});
  {
    // Run without touching 1006, where field 1008 accepts the 1. The block ends this ScriptedRun
    // before the next one begins.
    kivtest::ScriptedRun run("set 1008 1\nclick 2\n");
    QlbCurrency dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  }
  // With 1006 unchecked, setting 1008 raises ScriptError out of DoModal(), so this script needs no
  // closing click.
  kivtest::ScriptedRun run("uncheck 1006\nset 1008 1\n");
  QlbCurrency dialog(nullptr);
  EXPECT_THROW(dialog.DoModal(), kiv::ScriptError);
}

}  // namespace
