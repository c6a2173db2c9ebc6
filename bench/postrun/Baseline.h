#pragma once
// The posting run's table work done by hand on a bare connection: the
// floor that the run through the host is measured against. It does the same
// statements in one transaction: per row the account lookups, the totals
// read and write, the journal insert and the delete; then the generated
// rows with the totals of the collective accounts. The benchmark company has
// every account it books on, so the paths of missing accounts are left out.
#include "Statements.h"

struct BaselineResult {
  long rows = 0;
  long generated = 0;
};

BaselineResult postPeriod(Connection& db, int period);
