/*
 * Lays out the one dialog of the evaluation and gives the function that builds it to the extension
 * module, so the template list is made by calling Vorlagen and not stored here as a ready object.
 */
#include "BizevalResources.h"

#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_BIZEVAL, "BWA - Auswertung", {0, 0, 240, 72}, {
          text("Drucker:", {10, 10, 40, 10}),
          text("Druckerbeschreibung", {50, 10, 180, 10}, IDC_BWA_DRUCKER),
          defPushButton(IDOK, "&Drucken", {10, 30, 60, 14}),
          pushButton(IDC_BWA_EINRICHTEN, "&Einrichten", {90, 30, 60, 14}),
          pushButton(IDCANCEL, "S&chließen", {90, 50, 60, 14}),
          pushButton(IDC_BWA_HILFE, "&Hilfe", {170, 50, 60, 14}),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE BizevalDLL("Bizeval", Vorlagen);
