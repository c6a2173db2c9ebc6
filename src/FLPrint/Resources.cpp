// The print worker's dialog, registered in the resource chain when the
// library is attached.
#include "PrintFormsDlg.h"
#include "ResourceChain.h"

namespace {

using namespace kiv::dlg;
using D = PrintFormsDlg;

// Rectangles are x, y, width and height: the file field (8 + 246) and the help button (198 + 56)
// both end at 254 of 262. Order matters, since a label's access key moves to the next control that
// takes the focus. The second group() closes the radio pair, so the arrow keys stay between
// originals and copies.
std::vector<kiv::DialogTemplate> dialogs() {
  constexpr long kMost = 999999999;
  return {kiv::DialogTemplate{IDD_PRINT_FORMS, "Formulare drucken", {0, 0, 262, 150}, {
      text("&Von:", {8, 10, 34, 10}),
      QuelbEd::Number(D::IDC_VON, {44, 8, 50, 12}, -kMost, kMost, 0),
      pushButton(D::IDC_VON_SEARCH, "&...", {96, 8, 14, 12}),
      text("&Bis:", {118, 10, 24, 10}, D::IDC_BIS_LABEL),
      QuelbEd::Number(D::IDC_BIS, {144, 8, 50, 12}, -kMost, kMost, 0),
      pushButton(D::IDC_BIS_SEARCH, "&...", {196, 8, 14, 12}),
      text("für &Jahr:", {8, 28, 34, 10}, D::IDC_YEAR_LABEL),
      QuelbEd::Number(D::IDC_YEAR, {44, 26, 30, 12}, -9999, 9999, 0),
      checkBox(D::IDC_NO_RESTRICTION, "&keine Einschränkung", {80, 27, 100, 10}),
      radioButton(D::IDC_ORIGINALS, "&Originale", {8, 46, 60, 10}).group(),
      radioButton(D::IDC_COPIES_KIND, "Kop&ien", {72, 46, 60, 10}),
      text("&Ausgabe auf:", {8, 64, 50, 10}).group(),
      comboBox(D::IDC_DEVICE, {60, 62, 80, 60}),
      checkBox(D::IDC_EURO, "&Währung in Euro ausgeben", {8, 82, 130, 10}),
      text("E&xemplare:", {146, 64, 40, 10}, D::IDC_COPIES_LABEL),
      QuelbEd::Number(D::IDC_COPIES, {188, 62, 24, 12}, -kMost, kMost, 1),
      edit(D::IDC_FILE, {8, 100, 246, 12}, ES_AUTOHSCROLL | ES_READONLY),
      defPushButton(IDOK, "OK", {8, 124, 56, 14}),
      pushButton(IDCANCEL, "Abbrechen", {70, 124, 56, 14}),
      pushButton(D::IDC_SETUP, "&Einrichten...", {132, 124, 56, 14}),
      pushButton(IDHELP, "&Hilfe", {198, 124, 56, 14}),
  }}};
}

// Constructing this object does the registering, so it must stay although nothing else here refers
// to it. It is given the function dialogs itself, not a finished list.
kiv::ResourceModule resources("Outform", dialogs);

}  // namespace
