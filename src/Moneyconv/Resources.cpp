// The dialogs of Moneyconv, registered in the resource chain when the
// library is attached.
#include "QuelbEd.h"
#include "ResourceChain.h"

namespace {

// Builds the one dialog of the module. Each control's braces hold x, y, width and height inside
// the 244 by 134 area, so a moved field has to be checked against its row neighbours: 1005 starts
// at x 106 and ends at 168, four units before 1011.
std::vector<kiv::DialogTemplate> dialogs() {
  using namespace kiv::dlg;
  // Identifiers 1 and 2 are the standard Windows OK and Cancel commands; the other numbers belong
  // to this dialog.
  return {
      kiv::DialogTemplate{30101, "Euro-Währungsrechner", {0, 0, 244, 134}, {
          text("&Quellwährung", {8, 10, 52, 10}),
          comboBox(1003, {62, 8, 40, 80}),
          QuelbEd::Text(1005, {106, 8, 62, 12}),
          QuelbEd::Text(1011, {172, 8, 64, 12}),
          text("&Zielwährung", {8, 28, 52, 10}),
          comboBox(1004, {62, 26, 40, 80}),
          QuelbEd::Text(1007, {106, 26, 62, 12}),
          QuelbEd::Text(1012, {172, 26, 64, 12}),
          text("Be&trag", {8, 50, 52, 10}),
          QuelbEd::Amount(1001, {62, 48, 72, 12}),
          pushButton(1010, "<-->", {138, 48, 26, 12}),
          QuelbEd::Text(1013, {168, 48, 68, 12}),
          checkBox(1006, "Betrag Zielwährung &runden", {8, 70, 130, 10}),
          text("Rundungs&differenz", {8, 88, 72, 10}),
          QuelbEd::Text(1008, {84, 86, 72, 12}),
          defPushButton(1, "&Berechnen", {62, 112, 60, 14}),
          pushButton(2, "&Abbrechen", {128, 112, 60, 14}),
      }},
  };
}

// Constructed when the library loads; it receives the function itself, not a finished list.
kiv::ResourceModule resources("Moneyconv", dialogs);

}  // namespace
