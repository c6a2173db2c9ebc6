/*
 * Inserts a tab by sending the control one TCITEM that carries both text and parameter.
 */
#include "CTabCtrl.h"

int CTabCtrl::InsertItem(int item, LPCTSTR text, LPARAM param) {
  TCITEM tab;
  tab.mask = TCIF_TEXT | TCIF_PARAM;
  tab.pszText = const_cast<LPSTR>(text);
  tab.lParam = param;
  return static_cast<int>(SendMessage(TCM_INSERTITEM, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&tab)));
}
