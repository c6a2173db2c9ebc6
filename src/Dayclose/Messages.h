#pragma once
// Numbers of the texts of the message set "DAYCLOSE".

enum : long {
  MSG_RUNDUNG = 1,               // with Relation and Nr: rounding difference above the limit
  MSG_GEBUCHT = 2,
  MSG_PERIODE_UNGUELTIG = 3,     // with the begin month and year of the fiscal year
  MSG_LISTE_AUFTRAG = 12,        // names of the journal lists of the two sides
  MSG_LISTE_BESTELL = 13,
  MSG_VOR_GESCHAEFTSJAHR = 15,
  MSG_NICHTS_ZU_BUCHEN = 16,
  MSG_GESPERRTE = 17,            // with the count
  MSG_GESPERRTE_EINE = 18,
  MSG_KEINE_FIRMA = 19,
  MSG_MWST_KONTO = 20,           // with key, Relation and Nr
  MSG_VST_KONTO = 21,
  MSG_SCHLUESSEL_FEHLT = 22,     // with key, Relation and Nr
  MSG_VERPACKUNG_KONTO = 23,     // with key, Relation and Nr
  MSG_VERSAND_KONTO = 24,
  MSG_VERSICHERUNG_KONTO = 25,
  MSG_ERWERB_STEUERKONTO = 26,   // with rate, UVA1 line, Relation and Nr
  MSG_TEXT_ERWERB = 29,          // booking text of the acquisition rows
  MSG_ERWERB_GEGENKONTO = 30,    // with rate, UVA1 line, Relation and Nr
  MSG_KEIN_LAUF = 31,
  MSG_VOR_ERSTER_PERIODE = 32,   // with Relation, Nr, day, month, year and the first open period twice
  MSG_WAEHRUNG = 33,             // with the code, Relation and Nr
  MSG_SCHLUESSEL_BEREICH = 34,   // with Relation, Nr and the key
  MSG_OHNE_BETRAG = 35,          // with Relation and Nr
  MSG_NICHT_AUSGEGLICHEN = 36,   // with Relation, Nr, debit and credit sum
  MSG_DATENBANK = 37,            // with the driver's text
};
