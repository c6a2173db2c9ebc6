#pragma once
// The dialogs of the profit and loss, registered with the resource chain
// while the library is attached.
#include "CDynLinkLibrary.h"

extern AFX_EXTENSION_MODULE ProfitcalcDLL;
