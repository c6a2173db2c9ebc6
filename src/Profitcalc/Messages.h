#pragma once
// Numbers of the texts of the message set "PROFITCALC".

enum : long {
  MSG_KEINE_KONTEN = 9,      // a reading found no account of keys 62 to 84
  MSG_TITEL_EUR = 12,        // the window title for an income-surplus account
  MSG_KEINE_PERIODE = 13,    // the base date lies in no period 1 to 25
  MSG_KONSTANTEN = 14,       // the constants cannot be read
  MSG_DATENBANK = 15,        // with the database's text
};

// Help context and module id of the dialogs.
inline constexpr long KIV_MODUL_GUV = 10303;
