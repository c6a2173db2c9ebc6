#pragma once
// The posting run's table work done by hand on a bare connection, the
// floors the run through the host is measured against. Both follow the
// run's rules for every kind of row the benchmark company has (missing
// customers and suppliers to the error account, missing general-ledger
// accounts created, opening balances, domestic or foreign by the VAT kind
// or the master row) and leave the same tables behind; both post in one
// transaction and refresh the key figures after it.
#include "PostingFacts.h"
#include "Statements.h"

// The run's statements row by row: per side the account lookup and the
// totals read and write, per row the journal insert and the delete.
void postRowByRow(Connection& db, const PostingFacts& facts);

// The same posting in a handful of set statements: the period's sides summed
// per account and per collective account in the database, the totals
// updated and inserted, the journal copies inserted from a select, the
// period's rows deleted.
void postInSets(Connection& db, const PostingFacts& facts);
