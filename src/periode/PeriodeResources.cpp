/*
 * Builds the dialog of the period change as data. Vorlagen fills one control list from top to
 * bottom and moves it into a single template, with Zeile adding the four controls of a document
 * kind. PeriodeDLL is given the function itself, not its result, and the module entry hands
 * PeriodeDLL to CDynLinkLibrary before it opens the dialog.
 */
#include "PeriodeResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// One row of a document kind: its label, the choice, "bis" and the date.
void Zeile(std::vector<kiv::ControlTemplate>& controls, const char* label, int y, int auswahl, int datum,
           int labelId = IDC_STATIC, int bisId = IDC_STATIC) {
  // 24 units of height give the three-line labels 8 units a line; the one-line labels use the same
  // box.
  controls.push_back(text(label, {14, y, 80, 24}, labelId));
  controls.push_back(comboBox(auswahl, {96, y, 60, 40}));
  controls.push_back(text("bis", {160, y + 2, 14, 10}, bisId));
  controls.push_back(QuelbEd::Date(datum, {176, y, 50, 12}));
}

std::vector<kiv::DialogTemplate> Vorlagen() {
  std::vector<kiv::ControlTemplate> c;
  c.push_back(groupBox("Erledigte Vorgänge übergehen/löschen bis", {6, 4, 232, 196}));
  // The frame ends at 16 + 86 = 102, below its last row (64 + 24 = 88) and above the next frame at
  // 106. One more row here moves everything below it.
  c.push_back(groupBox("Auftragsverwaltung", {10, 16, 224, 86}));
  Zeile(c, "A&ufträge", 28, IDC_PER_AUFTRAG, IDC_PER_AUFTRAG_DATUM);
  Zeile(c, "&Lieferscheine", 46, IDC_PER_LIEFERSCHEIN, IDC_PER_LIEFERSCHEIN_DATUM);
  Zeile(c, "&Gutschriften\nRechnungen\nStorni", 64, IDC_PER_RECHNUNG, IDC_PER_RECHNUNG_DATUM);
  c.push_back(groupBox("Bestellverwaltung", {10, 106, 224, 90}));
  Zeile(c, "&Bestellungen", 118, IDC_PER_BESTELLUNG, IDC_PER_BESTELLUNG_DATUM);
  Zeile(c, "L&ieferscheine", 136, IDC_PER_BELIEFERSCHEIN, IDC_PER_BELIEFERSCHEIN_DATUM);
  // The one row with ids of its own for the label and "bis". The other rows share IDC_STATIC
  // there, so code cannot tell their texts apart by id.
  Zeile(c, "Gu&tschriften\nRechnungen\nStorni", 154, IDC_PER_BERECHNUNG, IDC_PER_BERECHNUNG_DATUM,
        IDC_PER_BERECHNUNG_LABEL, IDC_PER_BERECHNUNG_BIS);
  c.push_back(groupBox("Artikelstamm bearbeiten", {6, 204, 232, 40}));
  c.push_back(checkBox(IDC_PER_PERIODE, "&Perioden Anzahl / Umsätze zurücksetzen", {14, 216, 220, 10}));
  c.push_back(checkBox(IDC_PER_JAHR, "&Jahres Anzahl / Umsätze mit zurücksetzen", {14, 229, 220, 10}));
  c.push_back(defPushButton(IDC_PER_START, "&Start", {50, 252, 60, 14}));
  c.push_back(pushButton(IDCANCEL, "S&chließen", {130, 252, 60, 14}));
  return {kiv::DialogTemplate{IDD_PERIODE, "Periodenwechsel", {0, 0, 244, 274}, std::move(c)}};
}

}  // namespace

AFX_EXTENSION_MODULE PeriodeDLL("Periode", Vorlagen);
