/*
 * Describes the user administration dialog and ties its template to the module object PermsetDLL,
 * which the module entry puts into the resource chain.
 */
#include "PermsetResources.h"

#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// The rights list carries no sort style: DlgPermsets finds the module of an item by its index, so
// the items must stay in the order they were added. Owner drawing lets the list paint its check
// marks.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_PERMSETS, "Benutzerverwaltung", {0, 0, 280, 200}, {
          text("Mandant:", {10, 8, 40, 10}).hidden(),
          edit(IDC_PERM_MANDANT_NR, {55, 6, 30, 12}).hidden(),
          edit(IDC_PERM_MANDANT, {90, 6, 90, 12}).hidden(),
          text("&Benutzer:", {10, 24, 45, 10}),
          comboBox(IDC_PERM_BENUTZER, {60, 22, 120, 80}),
          checkBox(IDC_PERM_ADMIN, "&Administrator Status", {60, 40, 120, 10}),
          text("&Rechte:", {10, 56, 45, 10}),
          listBox(IDC_PERM_RECHTE, {60, 56, 120, 134}, LBS_NOTIFY | LBS_OWNERDRAWFIXED),
          defPushButton(IDOK, "&Speichern", {190, 22, 80, 14}),
          pushButton(IDC_PERM_NEU, "Benutzer &neuanlegen", {190, 42, 80, 14}),
          pushButton(IDC_PERM_LOESCHEN, "Benutzer &löschen", {190, 62, 80, 14}),
          pushButton(IDC_PERM_KENNWORT, "&Kennwort ändern...", {190, 82, 80, 14}),
          pushButton(IDCANCEL, "S&chließen", {190, 176, 80, 14}),
      }},
  };
}

}  // namespace

AFX_EXTENSION_MODULE PermsetDLL("Permset", Vorlagen);
