#pragma once
// The welcome dialog and the wizard pages, registered with the resource
// chain while the library is attached.
#include "CDynLinkLibrary.h"

extern AFX_EXTENSION_MODULE FirstrunDLL;
