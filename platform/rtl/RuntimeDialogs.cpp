/*
 * Defines the dialog templates of the progress window and the list window, and registers them
 * under one resource module.
 */
#include "RuntimeDialogs.h"

#include "ResourceChain.h"

namespace {

using namespace kiv::dlg;

// A static object, so registration needs no call; the lambda builds the templates, whose control
// ids must match those that the window code uses.
kiv::ResourceModule resources("QuelbRtl", [] {
  return std::vector<kiv::DialogTemplate>{
      {QLB_STAT_DIALOG, "Bitte warten", {0, 0, 200, 70}, {
           text("", {10, 8, 180, 20}, QLB_STAT_TEXT),
           text("", {10, 30, 180, 10}, QLB_STAT_PROGRESS),
           pushButton(IDCANCEL, "&Abbrechen", {75, 48, 50, 14}),
       }},
      {QLB_LISTPOP_DIALOG, "", {0, 0, 220, 160}, {
           text("", {8, 6, 204, 10}, QLB_LISTPOP_TEXT),
           listBox(QLB_LISTPOP_LIST, {8, 20, 204, 112}, LBS_NOTIFY),
           defPushButton(IDOK, "&Schließen", {85, 138, 50, 14}),
       }},
  };
});

}  // namespace
