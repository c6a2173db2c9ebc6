/*
 * Builds the placeholder and the style dialog in code and hands them to the extension module,
 * through which they are found by id.
 */
#include "Resources.h"

#include <string>
#include <vector>

#include "DialogTemplate.h"

namespace {

std::vector<kiv::DialogTemplate> dialogs() {
  using namespace kiv::dlg;
  // The ten styles use the ids 500 to 509 without a gap, as DialogStyleDlg calculates with them.
  // The first button opens the radio group.
  std::vector<kiv::ControlTemplate> styles{radioButton(500, "&SAA", {14, 24, 100, 10}).group()};
  // The last pass gives id 507 at height 108, so 508 follows at 120.
  for (int i = 1; i <= 7; ++i)
    styles.push_back(radioButton(500 + i, ("Alt &" + std::to_string(i)).c_str(), {14, 24 + 12 * i, 100, 10}));
  styles.push_back(radioButton(508, "Alt &8 ('Win95)", {14, 120, 100, 10}));
  styles.push_back(radioButton(509, "Alt &9 ('Win97)", {14, 132, 100, 10}));
  std::vector<kiv::ControlTemplate> style{text("Bitte Dialogstil wählen:", {8, 8, 150, 10})};
  style.insert(style.end(), styles.begin(), styles.end());
  // Its own group mark ends the radio group before it.
  style.push_back(checkBox(400, "Bitmap-Buttons", {14, 150, 100, 10}).group());
  style.push_back(defPushButton(IDOK, "&OK", {130, 8, 50, 14}));
  style.push_back(pushButton(IDCANCEL, "&Abbrechen", {130, 26, 50, 14}));
  return {
      {IDD_PLACEHOLDER, "", {0, 0, 120, 30},
       {defPushButton(IDOK, "&OK", {4, 8, 50, 14}), pushButton(IDCANCEL, "&Abbrechen", {62, 8, 50, 14})}},
      {IDD_DIALOGSTYLE, "Dialogstil", {0, 0, 190, 170}, style},
  };
}

}  // namespace

AFX_EXTENSION_MODULE FormdesignDLL("Formdesign", dialogs);
