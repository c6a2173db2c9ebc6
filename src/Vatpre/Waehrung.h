#pragma once
// The home currency as the VAT return sees it.

// Whether the amounts are kept in the base currency: the home currency is
// the base currency's row, or a country's row with the same currency code
// (a German company keeps Euro though its row is not the base row).
bool HauswaehrungIstBasis();
// The number of the base currency's row; -1 when the table has none.
long BasiswaehrungNr();
