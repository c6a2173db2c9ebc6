/*
 * Builds the dialog template of the balance sheet and hands the function that makes it to the
 * module object BilanzDLL. The printer field is disabled, so its text comes from the dialog's code
 * and not from typing.
 */
#include "BilanzResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_BILANZ, "Bilanzauswertung", {0, 0, 240, 72}, {
          text("Drucker:", {10, 10, 40, 10}),
          QuelbEd::Text(IDC_BIL_DRUCKER, {50, 8, 180, 12}).disabled(),
          defPushButton(IDOK, "&Drucken", {10, 30, 60, 14}),
          pushButton(IDC_BIL_EINRICHTEN, "&Einrichten", {90, 30, 60, 14}),
          pushButton(IDCANCEL, "S&chließen", {90, 50, 60, 14}),
          pushButton(IDC_BIL_HILFE, "&Hilfe", {170, 50, 60, 14}),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE BilanzDLL("Bilanz", Vorlagen);
