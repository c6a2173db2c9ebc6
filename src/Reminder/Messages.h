#pragma once
// Numbers of the texts of the message set "REMINDER": the odd one of a kind
// is its grid text and the title of its detail list, the even one the text
// of the detail list with the count (or the three counts of the contacts).

enum : long {
  MSG_STAPEL = 1,
  MSG_STAPEL_DETAIL = 2,
  MSG_RECHNUNG = 3,
  MSG_RECHNUNG_DETAIL = 4,
  MSG_KUNDEN = 5,
  MSG_KUNDEN_DETAIL = 6,
  MSG_LIEFERANTEN = 7,
  MSG_LIEFERANTEN_DETAIL = 8,
  MSG_INTERESSENTEN = 9,
  MSG_INTERESSENTEN_DETAIL = 10,
  MSG_STEUERBERATER = 11,
  MSG_STEUERBERATER_DETAIL = 12,
  MSG_LAGER = 13,
  MSG_LAGER_DETAIL = 14,
  MSG_BUDGET = 15,
  MSG_BUDGET_DETAIL = 16,
};
