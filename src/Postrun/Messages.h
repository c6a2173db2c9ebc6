#pragma once
// Numbers of the texts of the message set "POSTRUN" and of the application
// texts the posting run shows.

enum : long {
  MSG_BK_SCHLUESSELKONTO = 5,    // BK of generated rows of tax and discount accounts
  MSG_BK_SAMMELKONTO = 6,        // BK of generated rows of collective accounts
  MSG_TEXT_SCHLUESSELKONTO = 7,
  MSG_TEXT_SAMMELKONTO = 8,
  MSG_TEXT_SAMMELKONTO_EB = 9,
  MSG_KEINE_BUCHUNGEN = 10,      // with the period
  MSG_SAMMELTABELLE = 12,
  MSG_FEHLERKONTO_FEHLT = 13,    // with the account
  MSG_KONSTANTEN_FEHLEN = 14,
  MSG_NACH_GESCHAEFTSJAHR = 15,
  MSG_VOR_GESCHAEFTSJAHR = 16,
  MSG_STATUS_FEHLER = 17,
  MSG_STATUS_OK = 18,
  MSG_AUF_FEHLERKONTO = 21,      // with the count
  MSG_STATUS_LAEUFT = 22,
  MSG_PERIODE_BEREICH = 23,      // with the bounds
  MSG_BELEGDATUM = 24,           // the document date is no date
  MSG_DATENBANKFEHLER = 25,      // with the database's text
  MSG_ANDERER_BENUTZER = 26,     // another user holds the write lock past the wait
  MSG_KEINE_ZAHL = 27,           // with booking number, position, column and the stored text

  APPMSG_LISTE_TEXT = 20070,     // created-accounts list: its heading and title
  APPMSG_LISTE_TITEL = 20071,
};
