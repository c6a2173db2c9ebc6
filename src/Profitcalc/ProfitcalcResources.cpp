/*
 * Describes the main dialog and the period dialog as templates built in code and gives them to the
 * module object that the library's entry function registers. The control ids tie the templates to
 * the dialog classes. An id is unique within one dialog alone: 4 is a push button in the first and
 * a radio button in the second.
 */
#include "ProfitcalcResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// Each group() starts a new radio group, so the year or quarter choice and the current or
// following year choice exclude each other separately; the one on OK ends the second group.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_PROFITCALC, "Gewinn- und Verlustrechnung", {0, 0, 240, 90}, {
          text("für Zeitraum...", {10, 8, 220, 10}, IDC_GUV_ZEITRAUM_TEXT),
          text("Drucker:", {10, 26, 40, 10}),
          QuelbEd::Text(IDC_GUV_DRUCKER, {50, 24, 180, 12}, 50).disabled(),
          defPushButton(IDOK, "&Drucken", {10, 48, 60, 14}).disabled(),
          pushButton(IDC_GUV_ZEITRAUM, "&Zeitraum...", {90, 48, 60, 14}),
          pushButton(IDC_GUV_EINRICHTEN, "&Einrichten", {170, 48, 60, 14}),
          pushButton(IDCANCEL, "S&chließen", {90, 68, 60, 14}),
          pushButton(IDC_GUV_HILFE, "&Hilfe", {170, 68, 60, 14}),
      }},
      kiv::DialogTemplate{IDD_ZEITRAUM, "Zeitraum für Gewinn- und Verlustrechnung", {0, 0, 200, 90}, {
          radioButton(IDC_ZR_JAHR, "&Jahr", {10, 10, 60, 10}).group(),
          radioButton(IDC_ZR_QUARTAL, "&Quartal", {10, 26, 60, 10}),
          QuelbEd::Number(IDC_ZR_NUMMER, {70, 24, 20, 12}, 1, 4, 1).group(),
          text("Quartal", {94, 26, 40, 10}, IDC_ZR_TEXT_QUARTAL),
          text("im", {70, 42, 20, 10}, IDC_ZR_TEXT_IM),
          radioButton(IDC_ZR_AKTUELL, "&aktuellen Jahr", {94, 42, 90, 10}).group(),
          radioButton(IDC_ZR_FOLGEJAHR, "&Folgejahr", {94, 54, 90, 10}),
          defPushButton(IDOK, "OK", {40, 70, 50, 14}).group(),
          pushButton(IDCANCEL, "&Abbrechen", {110, 70, 50, 14}),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE ProfitcalcDLL("Profitcalc", Vorlagen);
