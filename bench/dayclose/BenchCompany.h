#pragma once
// The company of the benchmark: the constants of a fiscal year from January
// 2026 with VAT key 1 at 19 %, and n sales invoices of December 2026 with five
// positions each in two revenue groups, written straight into the database
// file of a company folder that kivhost has created.
#include <string>

// Throws DatabaseError when the file cannot be filled.
void fillBenchCompany(const std::string& databaseFile, long invoices);

// The day of the run: the invoices fall into its period.
inline constexpr const char* kBenchToday = "2026-12-20";
