/*
 * Turns a user's row into the fixed rights record and back, using one text format for both
 * directions.
 */
#include <cstdio>
#include <cstring>
#include <sstream>

#include "QuelbUsr.h"

IMPLEMENT_DYNAMIC(QlbUserRecSet, QlbDBRecSet)

QlbUserRecSet::QlbUserRecSet(CDatabase* pDatabase) : QlbDBRecSet(pDatabase) {
  // Must equal the number of RFX calls in DoFieldExchange, so a further column means changing
  // both.
  m_nFields = 3;
  m_nDefaultType = dynaset;
}

void QlbUserRecSet::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "[Name]", m_Name);
  RFX_Text(pFX, "[Daten]", m_Daten);
  RFX_Text(pFX, "[Kennwort]", m_Kennwort);
}

// The record as text: "admin=0;" and "id:flag;" per entry. Rights are no
// secret; what must not be read is the password, which is only a hash.
void QlbUserRecSet::DeCryptData(QLB_USR_DB_STRUCT* data) {
  if (!data) return;
  std::memset(data, 0, sizeof *data);
  // The text "admin=1;5:1;7:0;" gives nAdmin 1 and two entries, module 5 allowed and module 7 not.
  // Items that fit neither pattern are skipped, as are entries beyond QLB_USR_APP_MAX, and an
  // empty column leaves the record zeroed.
  std::istringstream in(std::string(static_cast<const char*>(m_Daten)));
  for (std::string item; std::getline(in, item, ';');) {
    long id = 0;
    int flag = 0;
    if (std::sscanf(item.c_str(), "admin=%d", &flag) == 1) {
      data->nAdmin = flag != 0;
    } else if (std::sscanf(item.c_str(), "%ld:%d", &id, &flag) == 2 && data->nAnzahl < QLB_USR_APP_MAX) {
      data->Apps[data->nAnzahl++] = {static_cast<int32_t>(id), static_cast<uint8_t>(flag != 0)};
    }
  }
}

bool QlbUserRecSet::UpdateUser(const QLB_USR_DB_STRUCT* data) {
  if (!data || !IsOpen() || IsEOF()) return false;
  std::string text = "admin=" + std::to_string(data->nAdmin != 0) + ";";
  for (int i = 0; i < data->nAnzahl && i < QLB_USR_APP_MAX; ++i)
    text += std::to_string(data->Apps[i].lAppId) + ":" + std::to_string(data->Apps[i].bErlaubt != 0) + ";";
  Edit();
  m_Daten = text.c_str();
  return Succeeded() && Update();
}
