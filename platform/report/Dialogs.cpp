/*
 * Gives the report engine's two dialogs, the print options and the progress box, to a
 * ResourceModule through a callback that builds their templates.
 */
#include "Dialogs.h"

#include <vector>

#include "ResourceChain.h"
#include "WinApi.h"

namespace {

using namespace kiv::dlg;
using namespace kiv::report;

// The progress box's two texts start empty but carry ids, so they can be addressed later, unlike
// the fixed labels.
kiv::ResourceModule resources("kiv_report", [] {
  return std::vector<kiv::DialogTemplate>{
      {kOptionsDialog, "Drucken", {0, 0, 220, 86}, {
           text("&Drucker", {8, 10, 50, 10}),
           comboBox(kPrinterList, {60, 8, 150, 60}),
           text("&Exemplare", {8, 30, 50, 10}),
           edit(kCopies, {60, 28, 30, 12}),
           defPushButton(IDOK, "&Drucken", {50, 60, 55, 14}),
           pushButton(IDCANCEL, "&Abbrechen", {115, 60, 55, 14}),
       }},
      {kProgressBox, "Drucken", {0, 0, 200, 70}, {
           text("", {10, 8, 180, 20}, kBoxText),
           text("", {10, 30, 180, 10}, kBoxPercent),
           pushButton(IDCANCEL, "&Abbrechen", {75, 48, 50, 14}),
       }},
  };
});

}  // namespace
