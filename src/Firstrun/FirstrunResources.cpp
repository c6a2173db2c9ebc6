/*
 * Builds the templates of the welcome dialog and the wizard pages in code and hands the builder
 * function to the extension module object. Small helpers make the repeated parts, and page joins
 * them into a template of fixed size and layout. The page classes find their controls by the ids
 * given here, so a row and its WizStart entry must name the same button and the same tick.
 */
#include "FirstrunResources.h"

#include "QuelbEd.h"
#include "ResourceChain.h"
#include "resource.h"

namespace {

using namespace kiv::dlg;

// The start buttons name their pictures by their text (FRUN_BMBTTNU, ...).
constexpr const char* kBildKnopf = "Frun_bmBttn";
// A name of the form "#number" is the Windows notation for a numeric resource id given as text.
constexpr const char* kBild = "#13701";
constexpr const char* kHakenStart = "#13708";
constexpr const char* kHakenSeite = "#13709";
constexpr const char* kTitel = "Korvane Ulmo - Start-Assistent";

// Pictures that no code addresses keep IDC_STATIC; a tick needs an id of its own so that it can be
// shown later.
kiv::ControlTemplate icon(const char* picture, kiv::DialogUnits rect, int id = IDC_STATIC) {
  return control("Static", id, picture, rect, WS_VISIBLE | SS_ICON);
}

kiv::ControlTemplate heading(const char* text) {
  // The heading is read-only and takes no tab stop, so the Tab key passes it over.
  kiv::ControlTemplate c = QuelbEd::Text(IDC_WIZ_UEBERSCHRIFT, {8, 6, 104, 12}).withStyle(ES_READONLY).noTabStop();
  c.text = text;
  return c;
}

// A start button at the row's height with its label and its hidden tick.
std::vector<kiv::ControlTemplate> startRow(int button, const char* label, int tick, int y, int labelId = IDC_STATIC) {
  // The bitmap button that WizDlg attaches draws itself, which needs BS_OWNERDRAW. The tick is
  // centred on the button: at y = 80 the button spans 80 to 96 and the tick 82 to 94.
  return {control("Button", button, kBildKnopf, {8, y, 16, 16}, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW),
          text(label, {28, y, 74, 18}, labelId), icon(kHakenSeite, {104, y + 2, 12, 12}, tick).hidden()};
}

// Each inner vector is one row, placed by its own y. With rows 22 units apart, a third one at 124
// ends at 142 and still fits the page height of 150.
kiv::DialogTemplate page(int id, const char* caption, const char* title, const char* explanation,
                         std::vector<std::vector<kiv::ControlTemplate>> rows) {
  // The explanation ends at 24 + 48 = 72, so rows must start below that; the first ones stand at
  // 80.
  kiv::DialogTemplate t{id, caption, {0, 0, 120, 150}, {heading(title), icon(kBild, {8, 24, 20, 20}),
                                                        text(explanation, {32, 24, 84, 48})}};
  // Rows follow the fixed controls in the order given, which is also the tab order of their
  // buttons.
  for (auto& row : rows) t.controls.insert(t.controls.end(), row.begin(), row.end());
  return t;
}

// The second group mark, on the first tick of the welcome dialog, ends the radio group, so the
// four options exclude one another. The hidden "Kennworteingabe" text on the fifth page is only a
// store: WizDlgBenutzer copies it over the label of the second button when the product has no user
// administration.
std::vector<kiv::DialogTemplate> Vorlagen() {
  kiv::DialogTemplate welcome{
      IDD_FIRSTRUN, kTitel, {0, 0, 150, 205}, {
          icon(kBild, {8, 8, 20, 20}),
          text("Herzlich Willkommen beim Start-Assistenten", {34, 8, 110, 10}),
          text("von Korvane Ulmo!", {34, 18, 110, 10}),
          text("Der Start-Assistent führt Sie durch die Einrichtung eines Mandanten: Schritt für Schritt rufen "
               "Sie die Programmteile auf, in denen Sie Firmendaten, Konstanten, Stammdaten, Konten und "
               "Benutzer erfassen.", {8, 34, 134, 42}),
          text("Haben Sie einen neuen Mandanten angelegt, so wählen Sie die Option \"Erste Schritte in "
               "Korvane Ulmo\".", {8, 78, 134, 28}),
          radioButton(IDC_FRUN_GRUNDLAGEN, "&Grundlagen der Buchführung", {24, 110, 118, 12}).group(),
          radioButton(IDC_FRUN_HILFE, "&Hilfe", {24, 124, 118, 12}),
          radioButton(IDC_FRUN_ERSTE_SCHRITTE, "&Erste Schritte in Korvane Ulmo", {24, 138, 118, 12}),
          radioButton(IDC_FRUN_BEENDEN, "Start-Assistenten &beenden", {24, 152, 118, 12}),
          icon(kHakenStart, {8, 110, 12, 12}, IDC_FRUN_HAKEN_GRUNDLAGEN).hidden().group(),
          icon(kHakenStart, {8, 124, 12, 12}, IDC_FRUN_HAKEN_HILFE).hidden(),
          icon(kHakenStart, {8, 138, 12, 12}, IDC_FRUN_HAKEN_ERSTE_SCHRITTE).hidden(),
          icon(kHakenStart, {8, 152, 12, 12}, IDC_FRUN_HAKEN_BEENDEN).hidden(),
          defPushButton(IDOK, "&OK", {50, 182, 50, 14}),
          pushButton(IDCANCEL, "InvisiCancel", {104, 182, 40, 14}).hidden(),
      }};
  // The dialog is made with Create, which shows a modeless dialog by itself only if its template
  // is visible.
  welcome.style |= WS_VISIBLE;
  return {
      welcome,
      page(IDD_WIZ_FIRMA, "Start-Assistent - 1. Schritt (von 5)", "Firmendaten",
           "Erfassen Sie zuerst die Daten Ihrer Firma: Name, Anschrift, Bankverbindung und Steuernummer.",
           {startRow(IDC_WIZ_FIRMA, "Firmendatenverwaltung starten", IDC_WIZ_HAKEN_FIRMA, 80)}),
      page(IDD_WIZ_KONST, "Start-Assistent - 2. Schritt (von 5)", "Konstanten",
           "Legen Sie die Konstanten fest: Geschäftsjahr, Perioden, Steuerschlüssel und Nummernkreise.",
           {startRow(IDC_WIZ_KONST, "Konstantenverwaltung starten", IDC_WIZ_HAKEN_KONST, 80)}),
      page(IDD_WIZ_STAMMD, "Start-Assistent - 3. Schritt (von 5)", "Stammdaten",
           "Erfassen Sie Ihre Kunden, Ihre Lieferanten und Ihre Artikel.",
           {startRow(IDC_WIZ_KUNDEN, "Kunden", IDC_WIZ_HAKEN_KUNDEN, 80),
            startRow(IDC_WIZ_LIEFERANTEN, "Lieferanten", IDC_WIZ_HAKEN_LIEFERANTEN, 102),
            startRow(IDC_WIZ_ARTIKEL, "Artikel", IDC_WIZ_HAKEN_ARTIKEL, 124)}),
      page(IDD_WIZ_KONTEN, "Start-Assistent - 4. Schritt (von 5)", "Konten",
           "Richten Sie die Sachkonten und die Festkonten Ihrer Buchhaltung ein.",
           {startRow(IDC_WIZ_SACHKONTEN, "Sachkonten", IDC_WIZ_HAKEN_SACHKONTEN, 80),
            startRow(IDC_WIZ_FESTKONTEN, "Festkonten", IDC_WIZ_HAKEN_FESTKONTEN, 102)}),
      page(IDD_WIZ_BENUTZER, "Start-Assistent - 5. Schritt (von 5)", "Benutzereinstellungen",
           "Stellen Sie Ihre Benutzereinstellungen ein und schützen Sie den Zugang mit Kennwörtern.",
           {startRow(IDC_WIZ_EINSTELLUNGEN, "Benutzereinstellungen", IDC_WIZ_HAKEN_EINSTELLUNGEN, 80),
            startRow(IDC_WIZ_BENUTZER, "Paßwort-/ Benutzerverwaltung", IDC_WIZ_HAKEN_BENUTZER, 102,
                     IDC_WIZ_BENUTZER_LABEL),
            {text("Kennworteingabe", {28, 124, 74, 18}, IDC_WIZ_KENNWORT_LABEL).hidden()}}),
      page(IDD_WIZ_ENDE, kTitel, "Ende",
           "Sie haben alle Schritte des Start-Assistenten durchlaufen. Drücken Sie \"Beenden\", um zum "
           "Start-Assistenten zurückzukehren.",
           {}),
  };
}

}  // namespace

// Quelb_Kiv6_Invoke puts this object into the resource chain before it creates the welcome dialog,
// which needs these templates.
AFX_EXTENSION_MODULE FirstrunDLL("Firstrun", Vorlagen);
