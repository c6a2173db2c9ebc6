/*
 * Gives the print job its destructor, which releases nothing of its own.
 */
#include "BilanzPrn.h"

BilanzPrn::~BilanzPrn() = default;
