#pragma once
// The dialog of the business evaluation, registered with the resource chain
// while the library is attached.
#include "CDynLinkLibrary.h"

extern AFX_EXTENSION_MODULE BizevalDLL;
