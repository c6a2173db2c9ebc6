#pragma once
// Numbers of the texts of the message set "PAYIN".

enum : long {
  MSG_NACH_GESCHAEFTSJAHR = 1,   // with day, month and year
  MSG_VOR_GESCHAEFTSJAHR = 2,    // with day, month and year
  MSG_KEIN_DATUM = 3,            // with the line number and the date's text
  MSG_ZEILE_ZU_KURZ = 4,         // with the line number and its length
  MSG_KEIN_SACHKONTO = 5,        // with the account
  MSG_FEHLT_NACH_PRUEFEN = 6,    // with the count of lines with a missing account
  MSG_FEHLT_NACH_IMPORT = 7,     // with the count
  MSG_DATEI_OEFFNEN = 8,         // with the path
  MSG_TEMPDATEI = 9,             // with the path and the system's reason
  MSG_DATEI_WAEHLEN = 10,        // title of the file dialog
  MSG_LABEL_GUELTIG = 11,
  MSG_LABEL_FEHLERHAFT = 12,
  MSG_STATUS_PRUEFEN = 13,
  MSG_STATUS_IMPORT = 14,
  MSG_KONTO_ZU_LANG = 15,        // with the account
  MSG_DATENBANKFEHLER = 16,      // with the database's text
  MSG_DATEI_ERSETZEN = 17,       // with the path and the system's reason
  MSG_GEBUCHT_DATEI_BLEIBT = 18, // booked, but the file could not be replaced: path and reason
};
