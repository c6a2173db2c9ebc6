/*
 * Lays out the one dialog that import and export share. The two captions above the input controls
 * are empty here, because their wording depends on the direction and is set when the dialog opens.
 * The read-only file field can be filled only through the button beside it or by the program.
 */
#include "DataportResources.h"

#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_DATAPORT, "Kivulmo Daten Import Export", {0, 0, 250, 110}, {
          text("", {10, 8, 230, 10}, IDC_DATAPORT_ART_TEXT),
          comboBox(IDC_DATAPORT_ART, {10, 20, 120, 120}),
          text("", {10, 40, 230, 10}, IDC_DATAPORT_DATEI_TEXT),
          edit(IDC_DATAPORT_DATEI, {10, 52, 210, 12}, ES_AUTOHSCROLL | ES_READONLY),
          pushButton(IDC_DATAPORT_SUCHEN, "...", {224, 52, 16, 12}),
          // where the controls sit; they show no window of their own
          text("", {10, 70, 1, 1}, IDC_DATAPORT_IMPORT).hidden(),
          text("", {12, 70, 1, 1}, IDC_DATAPORT_EXPORT).hidden(),
          pushButton(IDCANCEL, "&Schließen", {10, 88, 70, 14}),
          defPushButton(IDOK, "&Weiter...", {90, 88, 70, 14}),
          pushButton(IDC_DATAPORT_HILFE, "&Hilfe", {170, 88, 70, 14}),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE DataportDLL("Dataport", Vorlagen);
