#pragma once
// The currency table behind QlbCurrency: one per process, private to Moneyconv.
#include "QlbCurrency.h"

// Loads the table when no construction has loaded it yet; true when loaded.
bool Crr_EnsureLoaded();
bool Crr_IsLoaded();
int Crr_HomeNumber();
int Crr_Count();
const QLBCRR_WAEHRUNG* Crr_Rows();
// Lookups beep while the table is not loaded, and then find nothing.
const QLBCRR_WAEHRUNG* Crr_Find(long nr);
const QLBCRR_WAEHRUNG* Crr_Find(const CString& code);
