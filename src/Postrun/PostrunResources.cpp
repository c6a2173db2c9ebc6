/*
 * Describes the two dialogs of the posting run as data and hands the function that builds them to
 * the extension module object. The control IDs tie the entries to the dialog classes, whose data
 * exchange and message maps use the same numbers.
 */
#include "PostrunResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// Rectangles are x, y, width and height. Each label with a mnemonic stands directly before its
// input field, because Windows moves the focus to the next control in order. The three buttons of
// the progress dialog share one rectangle, so only one may be visible at a time: the start button
// at first, then whichever DlgInfo::Tausche swaps in.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_VERARB, "Verarbeiten Buchungen", {0, 0, 220, 118}, {
          text("Bitte sichern Sie vor der Verarbeitung Ihre Daten!", {10, 8, 200, 10}),
          pushButton(IDC_VERARB_OHNE, "", {190, 28, 20, 20}).noTabStop(),
          text("&Periode", {10, 32, 50, 10}, IDC_VERARB_PERIODE_LABEL),
          QuelbEd::Number(IDC_VERARB_PERIODE, {70, 30, 30, 12}, 1, 25, 1),
          text("&Datum", {10, 50, 50, 10}, IDC_VERARB_DATUM_LABEL),
          QuelbEd::Date(IDC_VERARB_DATUM, {70, 48, 50, 12}),
          defPushButton(IDC_VERARB_START, "&Start", {10, 96, 60, 14}),
          pushButton(IDCANCEL, "S&chließen", {80, 96, 60, 14}),
          pushButton(IDC_VERARB_HILFE, "&Hilfe", {150, 96, 60, 14}),
      }},
      kiv::DialogTemplate{IDD_INFO, "Verarbeiten Buchungen", {0, 0, 200, 130}, {
          text("Buchungen:", {10, 10, 120, 10}),
          text("0", {140, 10, 50, 10}, IDC_INFO_BUCHUNGEN),
          text("Automatikbuchungen:", {10, 24, 120, 10}),
          text("0", {140, 24, 50, 10}, IDC_INFO_AUTOMATIK),
          text("Sammelbuchungen:", {10, 38, 120, 10}),
          text("0", {140, 38, 50, 10}, IDC_INFO_SAMMEL),
          text("Buchungen auf Fehlerkonto:", {10, 52, 120, 10}),
          text("0", {140, 52, 50, 10}, IDC_INFO_FEHLERKONTO),
          text("Aktualisierung der Kennzahlen:", {10, 66, 120, 10}),
          text("0", {140, 66, 50, 10}, IDC_INFO_KENNZAHLEN),
          text("verarbeite Buchungen...", {10, 84, 180, 10}, IDC_INFO_STATUS),
          defPushButton(IDC_INFO_START, "Start", {70, 106, 60, 14}),
          pushButton(IDCANCEL, "&Abbrechen", {70, 106, 60, 14}).hidden().disabled(),
          pushButton(IDOK, "S&chließen", {70, 106, 60, 14}).hidden().disabled(),
      }},
  };
}

}  // namespace

// Defined outside the unnamed namespace because the module entry refers to it by name when it
// creates its CDynLinkLibrary.
AFX_EXTENSION_MODULE PostrunDLL("Postrun", Vorlagen);
