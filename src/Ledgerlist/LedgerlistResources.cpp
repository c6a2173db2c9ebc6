/*
 * Builds the one dialog template behind the account statements: date, account and period ranges,
 * font size, printer and buttons. Vorlagen returns the whole layout as a vector, and the module
 * object at the end takes that function under the name the library goes by. The control ids come
 * from resource.h and tie each field to the dialog code.
 */
#include "LedgerlistResources.h"

#include "QlbDlg.h"
#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// Rectangles are x, y, width and height: the copy button at 124 is 16 wide and ends at 140, just
// before "bis" at 144. A radio group runs until the next control marked group(), so the "Schrift"
// box ends the period choices and "Drucker:" ends the font choices.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_LEDGERLIST, "Drucken Kontoauszüge", {0, 0, 250, 196}, {
          text("&Datum", {10, 10, 60, 10}),
          QuelbEd::Date(IDC_LL_DATUM, {80, 8, 50, 12}),
          text("&Konten von", {10, 28, 60, 10}),
          QuelbEd::Number(IDC_LL_KONTO_VON, {80, 26, 40, 12}, 100001, 399999, 100001),
          pushButton(IDC_LL_KONTO_KOPIE, "->", {124, 26, 16, 12}),
          text("bis", {144, 28, 14, 10}),
          QuelbEd::Number(IDC_LL_KONTO_BIS, {160, 26, 40, 12}, 100001, 399999, 399999),
          text("&Perioden von", {10, 46, 60, 10}),
          QuelbEd::Number(IDC_LL_PERIODE_VON, {80, 44, 24, 12}, 1, 25, 1),
          pushButton(IDC_LL_PERIODE_KOPIE, "->", {124, 44, 16, 12}),
          text("bis", {144, 46, 14, 10}),
          QuelbEd::Number(IDC_LL_PERIODE_BIS, {160, 44, 24, 12}, 1, 25, 1),
          groupBox("Perioden", {10, 64, 110, 62}),
          radioButton(IDC_LL_AKTUELL, "&aktuell", {18, 76, 90, 10}).group(),
          radioButton(IDC_LL_JAHR, "aktuelles &Jahr", {18, 90, 90, 10}),
          radioButton(IDC_LL_FOLGEJAHR, "&Folgejahr", {18, 104, 90, 10}),
          radioButton(IDC_LL_BELIEBIG, "beliebig", {18, 118, 90, 10}).hidden().disabled(),
          groupBox("Schrift", {130, 64, 110, 62}).group(),
          radioButton(IDC_LL_SCHRIFT7, "&7 Punkt", {138, 76, 90, 10}).group(),
          radioButton(IDC_LL_SCHRIFT8, "&8 Punkt", {138, 90, 90, 10}),
          radioButton(IDC_LL_SCHRIFT9, "&9 Punkt", {138, 104, 90, 10}),
          radioButton(IDC_LL_SCHRIFT10, "1&0 Punkt", {138, 118, 90, 10}),
          text("Drucker:", {10, 138, 40, 10}).group(),
          text("", {52, 138, 130, 10}, IDC_LL_DRUCKER),
          pushButton(IDC_LL_EINRICHTEN, "&Einrichten...", {186, 134, 54, 14}),
          defPushButton(IDC_LL_DRUCKEN, "D&rucken", {10, 172, 70, 14}),
          pushButton(IDCANCEL, "S&chließen", {90, 172, 70, 14}),
          pushButton(IDHELP, "&Hilfe", {170, 172, 70, 14}),
      }},
  };
}

}  // namespace

// Needs external linkage, because the module entry hands this object to CDynLinkLibrary.
AFX_EXTENSION_MODULE LedgerlistDLL("Ledgerlist", Vorlagen);
