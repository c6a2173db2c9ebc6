#pragma once
// The company of the benchmark: 1,000 accounts (customers and suppliers at
// home and abroad, general-ledger accounts with the VAT-key and collective
// accounts among them) and n unposted rows in one period, the rows the run
// treats apart among them, plus rows of the next period; written straight
// into the database file of a company folder that kivhost has created.
#include <string>

struct BenchCompanyShape {
  long rows = 10000;  // of the period posted; one in twenty more of the next period
  int period = 3;
  long oldJournalRows = 0;  // posted rows of earlier periods already in the journal
};

// Throws DatabaseError when the file cannot be filled.
void fillBenchCompany(const std::string& databaseFile, const BenchCompanyShape& shape);
