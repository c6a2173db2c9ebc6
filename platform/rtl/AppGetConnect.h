#pragma once
// The host's open connection, through which every recordset of the modules works.
#include "CDatabase.h"
#include "CRecordset.h"

// The host's open connection; null without one.
CDatabase* Qlb_AppGetConnect();
// Binds the recordset to the host's connection before its Open; false when
// there is no open connection.
BOOL Qlb_AppGetConnect(CRecordset* prs);
