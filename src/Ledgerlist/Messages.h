#pragma once
// Numbers of the texts of the message set "LEDGERLIST". 4 to 16 and 27 to 29
// are data of the statements: labels, column headings, the document name and
// the booking kinds and texts the posting run writes.

enum : long {
  MSG_LABEL_DATUM = 4,
  MSG_LABEL_KONTO = 5,
  MSG_LABEL_NAME = 6,
  MSG_LABEL_SEITE = 7,
  MSG_LABEL_VORTRAG = 8,
  MSG_LABEL_SALDO = 9,
  MSG_LABEL_SOLL = 10,
  MSG_LABEL_HABEN = 11,
  MSG_DOKUMENT = 12,            // with the account
  MSG_SPALTEN1 = 13,
  MSG_SPALTEN2 = 14,
  MSG_BK_EROEFFNUNG = 15,       // opening balance, already in the balance brought forward
  MSG_GEGENKONTO_AUTOMATIK = 16,
  MSG_KONTEN_VERKEHRT = 17,
  MSG_STAMMSATZ_FEHLT = 23,     // with the account
  MSG_BK_SAMMELKONTO = 27,      // the posting run's rows of the collective accounts
  MSG_TEXT_SAMMELKONTO_EB = 28,
  MSG_BK_SCHLUESSELKONTO = 29,  // the posting run's rows of the tax and discount accounts
  MSG_PERIODEN_VERKEHRT = 30,
  MSG_NICHTS_ZU_DRUCKEN = 31,   // with the period range and the account range
  MSG_KEINE_PERIODE = 32,
  MSG_SALDOVORTRAGSKONTO = 33,
  MSG_KONSTANTEN_FEHLEN = 34,
  MSG_DRUCK_FEHLGESCHLAGEN = 35,  // with what failed and the count of whole statements
};
