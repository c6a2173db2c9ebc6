/*
 * Takes the connection from the installed host; a recordset is changed only when that connection
 * is open.
 */
#include "AppGetConnect.h"

#include "HostServices.h"

CDatabase* Qlb_AppGetConnect() {
  kiv::HostServices* host = kiv::hostServices();
  return host ? host->connection() : nullptr;
}

BOOL Qlb_AppGetConnect(CRecordset* prs) {
  CDatabase* db = Qlb_AppGetConnect();
  if (!prs || !db || !db->IsOpen()) return FALSE;
  prs->m_pDatabase = db;
  return TRUE;
}
