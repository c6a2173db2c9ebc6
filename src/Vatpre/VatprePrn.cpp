/*
 * Defines the destructor out of line; the class adds no members to destroy.
 */
#include "VatprePrn.h"

VatprePrn::~VatprePrn() = default;
