/*
 * Describes the viewer's single dialog in code and makes it available through the module object
 * YearstoreDLL.
 */
#include "YearstoreResources.h"

#include "QlbDlg.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// The four print buttons start disabled, and YearstoreDlg::ArchivListe enables them after it has
// found an archive.
std::vector<kiv::DialogTemplate> Vorlagen() {
  return {
      kiv::DialogTemplate{IDD_YEARSTORE, "FIBU-Archive", {0, 0, 230, 132}, {
          text("Archi&v:", {8, 8, 60, 10}),
          listBox(IDC_YS_ARCHIV, {8, 20, 100, 100}, LBS_NOTIFY | WS_VSCROLL),
          groupBox("Drucken: ", {116, 4, 106, 82}),
          pushButton(IDC_YS_KONTOAUSZUEGE, "&Kontoauszüge...", {122, 16, 94, 14}).disabled(),
          pushButton(IDC_YS_JOURNAL, "&Journal...", {122, 33, 94, 14}).disabled(),
          pushButton(IDC_YS_BILANZ, "&Bilanz...", {122, 50, 94, 14}).disabled(),
          pushButton(IDC_YS_PROFITCALC, "&Profitcalc Rechnung...", {122, 67, 94, 14}).disabled(),
          defPushButton(IDOK, "&OK", {122, 94, 44, 14}),
          pushButton(IDCANCEL, "&Schließen", {172, 94, 50, 14}),
          pushButton(IDHELP, "&Hilfe", {172, 112, 50, 14}),
      }},
  };
}

}  // namespace

// The module receives the function Vorlagen, not a finished list. Quelb_Kiv6_Invoke registers the
// module before it constructs the dialog that uses the template.
AFX_EXTENSION_MODULE YearstoreDLL("Yearstore", Vorlagen);
