#pragma once
// The user-interface part of the class library in one include.
#include "AfxMessageBox.h"
#include "CButton.h"
#include "CDialog.h"
#include "CDynLinkLibrary.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CString.h"
#include "CWnd.h"
#include "DataExchange.h"
#include "EventSink.h"
