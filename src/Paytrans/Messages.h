#pragma once
// Numbers of the texts of the common store that Paytrans shows.

enum : long {
  // the checks of bank codes and accounts
  MSG_BLZ_LEER = 44405,
  MSG_KONTO_LEER = 44406,
  MSG_BLZ_ZIFFERN = 44408,
  MSG_BLZ_BEREICH = 44409,
  MSG_KONTO_ZIFFERN = 44410,
  MSG_BLZ_LAENGE = 44435,

  // the payment-file run
  MSG_DRUCKER_NICHT_BEREIT = 44416,
  MSG_FORTSCHRITT_SCHREIBEN = 44418,
  MSG_DISKETTE_EINLEGEN = 44421,     // file number, sender bank, drive
  MSG_DATEI_VORHANDEN = 44422,       // path found; replace it, another diskette or stop
  MSG_DISKETTEN_BEREIT = 44423,      // number of files
  MSG_KEINE_ZEILEN = 44424,
  MSG_NICHTS_GESCHRIEBEN = 44425,
  MSG_FEHLER_ZEILEN = 44426,         // what it means for the rows, the database's reason
  MSG_ABGEBROCHEN = 44427,
  MSG_ALLES_GESCHRIEBEN = 44428,
  MSG_WIEDERHOLEN = 44429,
  MSG_AUSGELASSEN = 44431,           // number of rows
  MSG_KEIN_SPEICHER = 44432,
  MSG_LAUFWERK_SCHREIBEN = 44433,    // drive
  MSG_FORTSCHRITT_MARKIEREN = 44436,
  MSG_FORTSCHRITT_KOPIEREN = 44437,
  MSG_ANDERER_LAUF = 44438,
  MSG_UNFERTIGER_LAUF = 44439,       // number of rows, their sum with the currency
  MSG_KOPIE_FEHLER = 44440,          // file number, drive, reason
  MSG_DRUCK_FEHLER = 44441,          // file number, reason
  MSG_ZEILEN_UNVERAENDERT = 44443,   // what 44426 means when nothing went out
  MSG_ZEILEN_NICHT_ERLEDIGT = 44444, // what 44426 means once the files were written
};
