#pragma once
// The dialog of the import and export, registered with the resource chain
// while the library is attached.
#include "CDynLinkLibrary.h"

extern AFX_EXTENSION_MODULE DataportDLL;
