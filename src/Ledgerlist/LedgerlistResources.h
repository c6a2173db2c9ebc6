#pragma once
// The dialog of the account statements, registered with the resource chain
// while the library is attached.
#include "CDynLinkLibrary.h"

extern AFX_EXTENSION_MODULE LedgerlistDLL;
