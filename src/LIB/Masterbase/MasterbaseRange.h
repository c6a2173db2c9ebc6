#pragma once
// Which constants rows serve the text types 12 to 18, and how a price unit reads.
#include "Masterbase.h"

bool Masterbase_IsList(int type);
bool Masterbase_IsSystemText(int type);
// Whether row nr may serve the text type (both bounds inclusive).
bool Masterbase_InRange(int type, long nr);
CString Masterbase_PriceUnitText(double preiseinheit);
