#pragma once
// Numbers of the texts of the message set "BILANZ".

enum : long {
  MSG_VERARBEITET = 111,   // are all bookings posted? yes goes on
  MSG_DIFFERENZ = 112,     // the sides differ
  MSG_NICHT_LESBAR = 113,  // the balance figures cannot be read
  MSG_KONSTANTEN = 114,    // the constants cannot be read
};

// Help context and module id of the dialog.
inline constexpr long KIV_MODUL_BILANZ = 10302;
