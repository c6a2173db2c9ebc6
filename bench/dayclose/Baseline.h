#pragma once
// The floor of the benchmark: the statements the daily closing runs, in one
// transaction on the same driver with raw ODBC calls and nothing between:
// the heads read once, per invoice its positions read, its booking rows
// written and its head marked.
#include "Statements.h"

// The invoices booked; throws DatabaseError.
long closeDay(Connection& db);
