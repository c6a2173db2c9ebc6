/*
 * Defines the destructor out of line; it adds nothing of its own.
 */
#include "ProfitcalcPrn.h"

ProfitcalcPrn::~ProfitcalcPrn() = default;
