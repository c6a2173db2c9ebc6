/*
 * Builds the launcher's dialog template in code and gives it to the module object SafecopyDLL,
 * which the module entry registers before it creates the dialog.
 */
#include "SafecopyResources.h"

#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

std::vector<kiv::DialogTemplate> Vorlagen() {
  // Program and arguments each have an empty text, filled by DlgSafecopy::OnInitDialog, and a
  // hidden edit with its own id in the same place. The hint has an id because OnCancel replaces
  // its text.
  return {
      kiv::DialogTemplate{IDD_SAFECOPY, "Datensicherung starten", {0, 0, 260, 140}, {
          text("Programm:", {10, 10, 50, 10}),
          text("", {65, 10, 185, 10}, IDC_SAFECOPY_PROGRAMM),
          edit(IDC_SAFECOPY_PROGRAMM_EDIT, {65, 10, 185, 12}).hidden(),
          text("Argumente:", {10, 26, 50, 10}),
          text("", {65, 26, 185, 10}, IDC_SAFECOPY_ARGUMENTE),
          edit(IDC_SAFECOPY_ARGUMENTE_EDIT, {65, 26, 185, 12}).hidden(),
          text("Stellen Sie vor dem Starten der Datensicherung sicher, daß auf", {10, 48, 240, 10}),
          text("dem Mandanten nicht gearbeitet wird.", {10, 58, 240, 10}),
          text("Schließen Sie dieses Fenster erst, wenn der Sicherungslauf", {10, 76, 240, 10}, IDC_SAFECOPY_HINWEIS),
          text("beendet ist.", {10, 86, 240, 10}),
          defPushButton(IDOK, "&Starten", {10, 116, 70, 14}),
          pushButton(IDCANCEL, "S&chließen", {95, 116, 70, 14}),
          pushButton(IDC_SAFECOPY_HILFE, "&Hilfe", {180, 116, 70, 14}),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE SafecopyDLL("Safecopy", Vorlagen);
