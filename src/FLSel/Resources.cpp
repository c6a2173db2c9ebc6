// The selection dialogs of Formpick, registered in the resource chain when
// the library is attached.
#include "ResourceChain.h"

namespace {

// Both dialogs share this layout and differ in id and caption alone. "Bearbeiten" lies exactly
// over "OK", so only one of the two should be visible at a time. The list box sorts its rows, so a
// row's position need not be the order in which it was added.
kiv::DialogTemplate selection(int id, const char* caption) {
  using namespace kiv::dlg;
  return kiv::DialogTemplate{id, caption, {0, 0, 252, 170}, {
      listBox(1000, {8, 8, 170, 96}, LBS_NOTIFY | LBS_SORT | WS_VSCROLL),
      defPushButton(1, "&OK", {186, 8, 58, 14}),
      pushButton(6, "&Bearbeiten", {186, 8, 58, 14}).hidden().disabled(),
      pushButton(2, "&Abbrechen", {186, 26, 58, 14}),
      pushButton(3, "&Neue Datei", {186, 44, 58, 14}).hidden().disabled(),
      pushButton(4, "Au&sgeben", {186, 62, 58, 14}).hidden().disabled(),
      pushButton(1001, "", {186, 80, 58, 14}).hidden(),
      text("A&usgabe auf", {8, 112, 50, 10}),
      comboBox(81, {60, 110, 80, 60}),
      groupBox("Datei", {8, 128, 236, 34}),
      edit(1003, {14, 142, 160, 12}, ES_AUTOHSCROLL | ES_READONLY),
      pushButton(5, "&Durchsuchen", {180, 141, 58, 14}),
  }};
}

// These ids must match the dialog ids with which the selection dialog is created.
std::vector<kiv::DialogTemplate> dialogs() {
  return {selection(30122, "Belegarten"), selection(30123, "Listenkategorien")};
}

kiv::ResourceModule resources("Formpick", dialogs);

}  // namespace
