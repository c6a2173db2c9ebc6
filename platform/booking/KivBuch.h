#pragma once
// The booking library's calls that the posting run makes.
#include "win_types.h"

class QlbListPop;

// Creates the general-ledger account `nr` (300001 to 399999) with the name
// `text` (null: a name that says the account was made by a posting run) and
// adds a line for it to `list` (may be null); an account that exists
// already is left as it is and not listed. The account is written on the
// host's connection, so inside a transaction that is open there it is
// undone by that transaction's rollback. True once the account exists.
BOOL Kiv_BPNewSachkonto(LONG nr, const char* text, QlbListPop* list);
