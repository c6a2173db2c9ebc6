/*
 * Describes the two dialogs of the daily closing as templates built in code and hands the function
 * that builds them to the module object. DlgAbschluss and DlgAbschlussInfo reach their template by
 * its dialog id and their controls by the control ids, so an id changed here must also change in
 * their message maps and text calls.
 */
#include "DaycloseResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// The icon is named by its resource number, written as digits into the control's text. All icons
// share IDC_STATIC, so none can be addressed singly.
kiv::ControlTemplate Symbol(int id, kiv::DialogUnits rect) {
  return control("Static", IDC_STATIC, std::to_string(id).c_str(), rect, WS_VISIBLE | SS_ICON);
}

// A read-only field that shows its text as the template gives it.
kiv::ControlTemplate Hinweis(int id, const char* text, kiv::DialogUnits rect) {
  kiv::ControlTemplate feld = QuelbEd::Text(id, rect).withStyle(ES_READONLY).noTabStop();
  feld.text = text;
  return feld;
}

// The list name stays empty here because DlgAbschluss fills it in OnInitDialog. In the progress
// dialog the hidden Start button lies under Cancel: it is never clicked, and its id only carries
// the command that OnInitDialog posts to begin the run.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_ABSCHLUSS, "Tagesabschluß", {0, 0, 260, 150}, {
          Symbol(IDI_ABSCHLUSS, {8, 8, 20, 20}),
          text("Bitte stellen Sie sicher, daß Sie vor dem Tagesabschluß das", {36, 8, 216, 10}),
          text("", {36, 20, 216, 10}, IDC_ABSCHLUSS_LISTE),
          text("ausgedruckt haben.", {36, 32, 216, 10}),
          text("Falls noch nicht geschehen, drücken Sie jetzt bitte auf \"Drucken\".", {36, 44, 216, 10}),
          Symbol(IDI_ABSCHLUSS_DRUCK, {8, 62, 20, 20}),
          Hinweis(IDC_ABSCHLUSS_SPAETER, "Den Druckvorgang können Sie später", {36, 62, 216, 12}),
          Hinweis(IDC_ABSCHLUSS_NICHT, "n i c h t  mehr nachholen.", {36, 76, 216, 12}),
          text("D&atei:", {8, 100, 26, 10}),
          QuelbEd::Text(IDC_ABSCHLUSS_DATEI, {36, 98, 150, 12}, 259),
          pushButton(IDC_ABSCHLUSS_WAEHLEN, "&...", {190, 98, 16, 12}),
          pushButton(IDC_ABSCHLUSS_DRUCKEN, "&Drucken...", {210, 98, 42, 12}),
          defPushButton(IDC_ABSCHLUSS_STARTEN, "&Starten", {36, 126, 60, 14}),
          pushButton(IDCANCEL, "S&chließen", {104, 126, 60, 14}),
          pushButton(IDC_ABSCHLUSS_HILFE, "&Hilfe", {172, 126, 60, 14}),
      }},
      kiv::DialogTemplate{IDD_ABSCHLUSS_INFO, "Tagesabschluß", {0, 0, 160, 70}, {
          text("Sätze gelesen:", {10, 10, 80, 10}),
          text("0", {100, 10, 50, 10}, IDC_INFO_GELESEN),
          text("Sätze gebucht:", {10, 24, 80, 10}),
          text("0", {100, 24, 50, 10}, IDC_INFO_GEBUCHT),
          defPushButton(IDCANCEL, "&Abbrechen", {50, 48, 60, 14}),
          pushButton(IDC_INFO_START, "Start", {50, 48, 60, 14}).hidden(),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE DaycloseDLL("Dayclose", Vorlagen);
