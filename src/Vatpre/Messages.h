#pragma once
// Numbers of the texts of the message set "VATPRE".

enum : long {
  MSG_RUECKSEITE = 15,          // before the back page of a pre-printed form
  MSG_KEINE_KONTEN = 16,        // no account with a return line has totals
  MSG_KEIN_PLATZ = 22,          // the form choice or the figures have no room
  MSG_KEIN_FORMULAR = 23,       // no printable form in ust.ini
  MSG_STEUERSATZ_FEHLT = 24,    // with the index
  MSG_FORMULARDATEI_FEHLT = 25, // with the index
  MSG_KEINE_AUSWAHL = 26,       // no form selected
  MSG_JAHR_FEHLT = 27,
  MSG_DATENBANK = 28,           // with the database's text
};

// Help context and module id of the dialogs.
inline constexpr long KIV_MODUL_USTVA = 10304;
