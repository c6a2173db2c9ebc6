/*
 * Builds the dialog templates in code and hands them to the extension module, which gets the
 * function Vorlagen rather than a finished list. Zeitraum and Ausrichtung take the id as a
 * parameter, so one layout serves several ids. Buttons that are hidden or disabled here are
 * released by the dialog classes once they apply.
 */
#include "VatpreResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// The earlier variants of the period and alignment dialogs stay in the
// resources under their ids; nothing opens them.
kiv::DialogTemplate Zeitraum(int id) {
  // Order and group marks carry meaning: DDX_Radio numbers the buttons from the one marked as
  // group up to the next mark, so Quartal is 0 and Periode 1. The mark on the label ends the Jahr
  // group. The number field starts with the quarters' range of 1 to 4, which LabelUndBereich
  // changes for periods.
  return kiv::DialogTemplate{id, "Voranmeldungszeitraum", {0, 0, 230, 160}, {
      text("&Umsatzsteuer-Voranmeldung für", {10, 6, 210, 10}),
      groupBox(" Zeitraum ", {10, 20, 100, 50}),
      radioButton(IDC_ZR_QUARTAL, "&Quartal", {16, 32, 80, 10}).group(),
      radioButton(IDC_ZR_PERIODE, "&Periode", {16, 46, 80, 10}),
      groupBox(" Jahr ", {120, 20, 100, 50}),
      radioButton(IDC_ZR_AKTUELL, "aktuelles &Jahr", {126, 32, 90, 10}).group(),
      radioButton(IDC_ZR_FOLGEJAHR, "&Folgejahr", {126, 46, 90, 10}),
      text("Quartal:", {10, 78, 40, 10}, IDC_ZR_LABEL).group(),
      QuelbEd::Number(IDC_ZR_NUMMER, {60, 76, 30, 12}, 1, 4, 1),
      groupBox(" Au&sgabe auf ", {10, 94, 210, 44}),
      comboBox(IDC_ZR_FORMULAR, {16, 106, 198, 60}),
      checkBox(IDC_ZR_EURO, "&Betragsangaben in EURO", {16, 122, 130, 10}),
      pushButton(IDC_ZR_AUSRICHTUNG, "Aus&richtung", {160, 120, 54, 14}).hidden().disabled(),
      defPushButton(IDOK, "OK", {60, 142, 50, 14}),
      pushButton(IDCANCEL, "&Abbrechen", {120, 142, 50, 14}),
  }};
}

// Rechts and oben come first in their groups and so count as 0, which OnAusrichtung relies on for
// the signs. The limits of 0 to 100 match those checked in DlgAusrichtung.
kiv::DialogTemplate Ausrichtung(int id) {
  return kiv::DialogTemplate{id, "Druckerausgabe ausrichten", {0, 0, 220, 140}, {
      text("Mit Hilfe der horizontalen und vertikalen Verschiebung können Sie die Ausgabe der "
           "USt-Voranmeldung auf dem Formularvordruck positionieren.", {10, 6, 200, 24}),
      groupBox(" &Horizontale Verschiebung ", {10, 34, 200, 36}),
      QuelbEd::Number(IDC_AR_HORIZONTAL, {16, 48, 30, 12}, 0, 100, 0),
      text("mm", {50, 50, 16, 10}),
      radioButton(IDC_AR_RECHTS, "nach rechts", {80, 44, 60, 10}).group(),
      radioButton(IDC_AR_LINKS, "nach links", {80, 56, 60, 10}),
      groupBox(" &Vertikale Verschiebung ", {10, 76, 200, 36}),
      radioButton(IDC_AR_OBEN, "nach oben", {80, 86, 60, 10}).group(),
      radioButton(IDC_AR_UNTEN, "nach unten", {80, 98, 60, 10}),
      QuelbEd::Number(IDC_AR_VERTIKAL, {16, 90, 30, 12}, 0, 100, 0).group(),
      text("mm", {50, 92, 16, 10}),
      defPushButton(IDOK, "OK", {50, 120, 50, 14}).group(),
      pushButton(IDCANCEL, "&Abbrechen", {110, 120, 50, 14}),
  }};
}

// In the main dialog, Drucken and Zeitraum stay locked until DlgUst has a computed period.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_UST, "Umsatzsteuervoranmeldung drucken", {0, 0, 240, 90}, {
          text("für Zeitraum...", {10, 8, 220, 10}, IDC_UST_ZEITRAUM_TEXT),
          text("Drucker:", {10, 26, 40, 10}),
          QuelbEd::Text(IDC_UST_DRUCKER, {50, 24, 180, 12}).disabled(),
          defPushButton(IDOK, "&Drucken", {10, 48, 60, 14}).disabled(),
          pushButton(IDC_UST_ZEITRAUM, "&Zeitraum...", {90, 48, 60, 14}).hidden().disabled(),
          pushButton(IDC_UST_EINRICHTEN, "&Einrichten", {170, 48, 60, 14}),
          pushButton(IDCANCEL, "S&chließen", {90, 68, 60, 14}),
          pushButton(IDC_UST_HILFE, "&Hilfe", {170, 68, 60, 14}),
      }},
      Zeitraum(IDD_ZEITRAUM),
      Zeitraum(13103),
      Zeitraum(13104),
      Ausrichtung(13105),
      Ausrichtung(IDD_AUSRICHTUNG),
      Ausrichtung(13107),
  };
}

}  // namespace

// Quelb_Kiv6_Invoke passes this object to a CDynLinkLibrary before it opens the main dialog, whose
// template comes from here.
AFX_EXTENSION_MODULE VatpreDLL("Vatpre", Vorlagen);
