/*
 * Runs the bank code and account checks that report to the user, and looks at the message number,
 * the keyboard focus and the selected text they leave behind. An AnsweringDesktop made anew for
 * each case collects the messages, so every count starts at zero. The bank code check works on a
 * real edit window, the account check here without one.
 */
#include <gtest/gtest.h>

#include "kivtest/kivtest.h"
#include "Transcript.h"
#include "WinApi.h"
#include "WinMessages.h"
#include "Zah_vali.h"

namespace {

// Both edits are children of the parent, so destroying the parent in the destructor removes them
// too. The parent is declared first because members are initialised in that order.
struct Edit {
  HWND parent = CreateWindowEx(0, "Static", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
  HWND edit = CreateWindowEx(0, "Edit", "", WS_CHILD, 0, 0, 50, 12, parent, nullptr, nullptr, nullptr);
  HWND other = CreateWindowEx(0, "Edit", "", WS_CHILD, 0, 20, 50, 12, parent, nullptr, nullptr, nullptr);
  ~Edit() { DestroyWindow(parent); }
  std::pair<int, int> selection() {
    // EM_GETSEL returns the start in the low word and the end, one past the last selected
    // character, in the high word.
    auto packed = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
    return {static_cast<int>(packed & 0xFFFF), static_cast<int>(packed >> 16)};
  }
};

}  // namespace

// One message per check, the first failing test deciding; the focus goes to
// the edit, except where a character is selected in it.
TEST(Zah_valiEC, BankCodeMessagesFocusAndSelection) {
  // The non-digit test comes before the length test. 01234567 has the right length and fails on
  // its leading 0, 1234567 only on its length.
  struct Case {
    const char* text;
    bool valid;
    long message;
    bool focused;
    std::pair<int, int> selected;
  } cases[] = {
      {"12345678", true, 0, false, {0, 0}},
      {"", false, 44405, true, {0, 0}},
      {"1234A678", false, 44408, false, {4, 5}},
      {"A2345678", false, 44408, true, {0, 0}},
      {"01234567", false, 44409, true, {0, 0}},
      {"1234567", false, 44435, true, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    kivtest::AnsweringDesktop desktop;
    Edit e;
    SetWindowText(e.edit, c.text);
    // The focus starts on the other edit, so finding it on the checked one proves that the check
    // moved it.
    SetFocus(e.other);
    EXPECT_EQ(Qlb_DtaIsValidBlzEC(c.text, e.edit), c.valid);
    ASSERT_EQ(desktop.shown.size(), c.valid ? 0u : 1u);
    if (!c.valid) {
      EXPECT_EQ(desktop.shown[0].number, c.message);
    }
    EXPECT_EQ(GetFocus() == e.edit, c.focused);
    // An end of 0 means that the case expects no selection, and then none is compared.
    if (c.selected.second) {
      EXPECT_EQ(e.selection(), c.selected);
    }
  }
}

TEST(Zah_valiEC, AccountMessages) {
  struct Case {
    const char* text;
    bool valid;
    long message;
  } cases[] = {{"1234567890123456", true, 0}, {"", false, 44406}, {"12-34", false, 44410}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    kivtest::AnsweringDesktop desktop;
    EXPECT_EQ(Qlb_DtaIsValidKontoEC(c.text, nullptr), c.valid);
    ASSERT_EQ(desktop.shown.size(), c.valid ? 0u : 1u);
    if (!c.valid) {
      EXPECT_EQ(desktop.shown[0].number, c.message);
    }
  }
}

// Even a valid code is refused here, whereas the account check accepts a null edit.
TEST(Zah_valiEC, WithoutAnEditTheBankCheckIsAProgrammingError) {
  kivtest::AnsweringDesktop desktop;
  // The transcript is shared by the whole process; without clearing it, the first line could come
  // from an earlier test.
  kiv::Transcript::instance().clear();
  EXPECT_FALSE(Qlb_DtaIsValidBlzEC("12345678", nullptr));
  ASSERT_FALSE(kiv::Transcript::instance().lines().empty());
  EXPECT_NE(kiv::Transcript::instance().lines()[0].find("source=\"Paytrans\\\\Zah_vali\""), std::string::npos)
      << kiv::Transcript::instance().lines()[0];
}
