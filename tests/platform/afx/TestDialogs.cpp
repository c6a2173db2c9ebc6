// The templates the dialog tests open, registered as a library registers its own.
#include "TestDialogs.h"

#include "ResourceChain.h"

namespace {

using namespace kiv::dlg;

// Supplies the templates of two dialogs under one module name, through a static object, so that
// tests can open them by id without a setup call of their own.
kiv::ResourceModule resources("afx_ui_test", [] {
  // The group() on the first radio button and the next one on the list box bound the radio group:
  // A, B and C, ids 1005 to 1007, belong together. OK in the progress dialog starts disabled, so
  // the dialog's code must enable it before a click can close the window.
  return std::vector<kiv::DialogTemplate>{
      {kTestDialog, "Prüfdialog", {0, 0, 200, 120}, {
           text("&Name", {5, 5, 40, 10}),
           edit(kName, {50, 5, 100, 12}),
           edit(kCount, {50, 20, 40, 12}),
           edit(kAmount, {50, 35, 60, 12}),
           checkBox(kRound, "&Runden", {5, 50, 60, 10}),
           radioButton(kFirstRadio, "A", {5, 65, 30, 10}).group(),
           radioButton(kFirstRadio + 1, "B", {40, 65, 30, 10}),
           radioButton(kFirstRadio + 2, "C", {75, 65, 30, 10}),
           listBox(kList, {120, 50, 70, 40}, LBS_NOTIFY | LBS_SORT).group(),
           comboBox(kCombo, {5, 80, 60, 50}),
           pushButton(kStart, "&Start", {5, 100, 40, 14}),
           defPushButton(IDOK, "OK", {60, 100, 40, 14}),
           pushButton(IDCANCEL, "Abbrechen", {110, 100, 40, 14}),
       }},
      {kProgressDialog, "Fortschritt", {0, 0, 120, 40}, {
           text("", {5, 5, 100, 10}, kStatus),
           pushButton(IDCANCEL, "&Abbrechen", {5, 20, 50, 14}),
           pushButton(IDOK, "S&chließen", {60, 20, 50, 14}).disabled(),
       }},
  };
});

}  // namespace
