#pragma once
// The booking library's calls that the posting run and the list of unposted
// bookings make.
#include "KivBPSets.h"
#include "win_types.h"

class Chartbase;
class CSpreadSheet;
class QlbListPop;

// Creates the general-ledger account `nr` (300001 to 399999) with the name
// `text` (null: a name that says the account was made by a posting run) and
// adds a line for it to `list` (may be null); an account that exists
// already is left as it is and not listed. The account is written on the
// host's connection, so inside a transaction that is open there it is
// undone by that transaction's rollback. True once the account exists.
BOOL Kiv_BPNewSachkonto(LONG nr, const char* text, QlbListPop* list);

// Deletes booking `nr`: every one of its rows in Primanota, in one
// transaction on the host's connection. A booking that the daily closing
// wrote for an invoice (its BK the invoice's Relation, its Belegnr the
// invoice's Nr, its Belegdatum in the invoice's year) makes that invoice
// bookable again in the same transaction: Gebucht 0, and SchonGebucht
// lowered by the partner's amount the booking carried. The recordsets are
// the caller's and must be open; the grid, the batch recordset, the
// constants and the last four values are taken as the callers pass them and
// not used. Nonzero only when the rows are gone; a failure is told and
// leaves everything as it was.
BOOL Kiv_BPDelPrimanota(LONG nr, CSpreadSheet* grid, KivBPPrimRecSet* prim, CRecordset* stapel,
                        KivBPKundenSet* kunden, KivBPLieferantenSet* lieferanten, KivBPSachkontSet* sachkonten,
                        KivBPRechnun1Set* rechnungen, KivBPBeRech1Set* eingangsrechnungen, Chartbase* konstanten,
                        long reserved1, void* reserved2, void* reserved3, long reserved4);
