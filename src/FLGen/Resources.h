#pragma once
// The dialogs of Formdesign, found along the resource chain while it runs.
#include "CDynLinkLibrary.h"

inline constexpr UINT IDD_PLACEHOLDER = 30121;
inline constexpr UINT IDD_DIALOGSTYLE = 30129;

extern AFX_EXTENSION_MODULE FormdesignDLL;
