#pragma once
// Numbers of the texts of the message set "PERIODE".

enum : long {
  MSG_TEXT_AUFTRAEGE = 1,         // progress texts of the kinds: sales and purchase orders
  MSG_TEXT_LIEFERSCHEINE = 2,     // delivery notes, purchase delivery notes
  MSG_TEXT_RECHNUNGEN = 3,        // invoices, credit notes and cancellations
  MSG_TEXT_FI_BELEGE = 4,         // the sales documents of relation FI
  MSG_TEXT_PERIODE = 5,           // article reset of the period
  MSG_TEXT_PERIODE_JAHR = 6,      // article reset of the period and the year
  MSG_ERFOLG = 7,
};
