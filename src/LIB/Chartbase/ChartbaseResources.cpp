// The dialog templates of Chartbase, on the resource chain while the library
// is attached.
#include "QuelbEd.h"
#include "ResourceChain.h"

namespace {

using namespace kiv::dlg;

// The dialogs depend on these numbers. DlgMahntext asks for 28051 and reaches its edits as 1017 +
// i, so the four have to stay consecutive; their 78 is the character limit of CHARTBASE_MAHNTEXT.
// DlgStdBuchung asks for 28054 and its grid 1001, whose column order 1 to 4 is the one takeRow
// reads by number.
std::vector<kiv::DialogTemplate> templates() {
  // Buttons 1 and 2 are IDOK and IDCANCEL, which is how the OK button reaches the OnOK overrides.
  return {
      kiv::DialogTemplate{28051, "Mahntext", {0, 0, 330, 118}, {
          text("Zeile &1:", {8, 10, 36, 8}),
          QuelbEd::Text(1017, {48, 8, 274, 12}, 78),
          text("Zeile &2:", {8, 28, 36, 8}),
          QuelbEd::Text(1018, {48, 26, 274, 12}, 78),
          text("Zeile &3:", {8, 46, 36, 8}),
          QuelbEd::Text(1019, {48, 44, 274, 12}, 78),
          text("Zeile &4:", {8, 64, 36, 8}),
          QuelbEd::Text(1020, {48, 62, 274, 12}, 78),
          defPushButton(1, "OK", {216, 94, 50, 14}),
          pushButton(2, "Abbrechen", {272, 94, 50, 14}),
      }},
      kiv::DialogTemplate{28052, "Umsatzsteuer-Arten", {0, 0, 170, 96}, {
          listBox(1000, {8, 8, 154, 58}),
          defPushButton(1, "OK", {56, 74, 50, 14}),
          pushButton(2, "Abbrechen", {112, 74, 50, 14}),
      }},
      kiv::DialogTemplate{28053, "Umsatzsteuer-Schlüssel", {0, 0, 170, 120}, {
          listBox(1000, {8, 8, 154, 82}),
          defPushButton(1, "OK", {56, 98, 50, 14}),
          pushButton(2, "Cancel", {112, 98, 50, 14}),
      }},
      kiv::DialogTemplate{28054, "Standardbuchungen", {0, 0, 300, 170}, {
          control("Spread", 1001,
                  "maxcols=4; virtual=1; col1.type=edit; col1.header=Buchungstext; col1.width=30; "
                  "col1.lock=1; col2.type=integer; col2.header=Soll; col2.lock=1; col3.type=integer; "
                  "col3.header=Haben; col3.lock=1; col4.type=check; col4.header=Geldkonto; col4.lock=1",
                  {8, 8, 284, 134}),
          defPushButton(1, "OK", {186, 150, 50, 14}),
          pushButton(2, "Abbrechen", {242, 150, 50, 14}),
      }},
  };
}

// Gets the function and not a finished list; the object lives as long as the library's other
// static objects.
kiv::ResourceModule resources("Chartbase", templates);

}  // namespace
