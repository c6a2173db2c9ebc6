// Combo boxes filled from the lookup caches, and the exchange of a number
// field with such a combo box.
#include "CListBox.h"
#include "DataExchange.h"
#include "Masterbase.h"
#include "MasterbaseRange.h"
#include "QuelbRtl.h"

namespace {

void report(int code, int line) { Qlb__InternalError(true, code, "LIB\\Masterbase\\Masterbase", line); }

// Sets the item data of the line the box answered with; false when the line
// was not added.
bool withData(CComboBox& box, int line, DWORD_PTR data) {
  if (line == CB_ERR || line == CB_ERRSPACE) {
    report(1, __LINE__);
    return false;
  }
  if (box.SetItemData(line, data) == CB_ERR) report(2, __LINE__);
  return true;
}

// Inserts at the next position, so the list keeps its order whatever the box's style.
void insert(CComboBox& box, int& position, const char* text, DWORD_PTR data) {
  if (withData(box, box.InsertString(position, text), data)) ++position;
}

void add(CComboBox& box, const char* text, DWORD_PTR data) { withData(box, box.AddString(text), data); }

DWORD_PTR itemData(long nr) { return static_cast<DWORD_PTR>(nr); }

}  // namespace

void Masterbase::FillCB(CComboBox& box, KIV_KONS_TYPE type) {
  int position = 0;
  if (Masterbase_IsList(type)) {
    box.ResetContent();
    if (type == KIV_KONS_ANREDEN) box.SetDroppedWidth(150);
    // The first country is the base-currency row, no country to choose.
    for (int i = type == KIV_KONS_LAENDER ? 1 : 0; i < m_nList[type]; ++i)
      insert(box, position, m_pList[type][i].Name, itemData(m_pList[type][i].Nr));
  } else if (Masterbase_IsSystemText(type)) {
    box.ResetContent();
    for (int i = 0; i < m_nSystem; ++i) {
      const KIV_KONS_SYSTEM& row = m_pSystem[i];
      const CString& text = row.Text[type - KIV_KONS_VERSANDART];
      if (Masterbase_InRange(type, row.Nr) && !text.IsEmpty()) insert(box, position, text, itemData(row.Nr));
    }
  } else if (type == KIV_KONS_PREISEINHEIT) {
    box.ResetContent();
    for (int i = 0; i < m_nSystem; ++i)
      if (m_pSystem[i].Preiseinheit != 0.0)
        insert(box, position, Masterbase_PriceUnitText(m_pSystem[i].Preiseinheit), itemData(m_pSystem[i].Nr));
  }
}

void Masterbase::FillVertreterCB(CComboBox& box, int kundenProvision) {
  box.ResetContent();
  box.SetDroppedWidth(200);
  for (int i = 0; i < m_nVertreter; ++i)
    if (m_pVertreter[i].KundenProvisionJN == kundenProvision)
      add(box, m_pVertreter[i].Name, itemData(m_pVertreter[i].Nr));
}

void Masterbase::FillWarenuntergruppeCB(CComboBox& box, long gruppe) {
  box.ResetContent();
  for (int i = 0; i < m_nWarenuntergruppe; ++i)
    if (m_pWarenuntergruppe[i].WarengruppeNr == gruppe)
      add(box, m_pWarenuntergruppe[i].Bezeichnung, itemData(m_pWarenuntergruppe[i].Nr));
}

void Masterbase::FillBundeslandCB(CComboBox& box) {
  box.ResetContent();
  for (int i = 0; i < m_nBundesland; ++i) {
    int at = box.AddString(m_pBundesland[i].Name);
    if (at == CB_ERR || at == CB_ERRSPACE) report(1, __LINE__);
  }
}

namespace {

// The free fillers work on a temporary instance and leave the box alone
// when anything failed to load.
template <class... Args>
bool fillFromCache(void (Masterbase::*fill)(CComboBox&, Args...), CComboBox& box, Args... args) {
  bool ok = false;
  Masterbase mb(&ok);
  if (ok) (mb.*fill)(box, args...);
  return ok;
}

}  // namespace

bool Kiv_KonsFillCB(CComboBox& box, KIV_KONS_TYPE type) { return fillFromCache(&Masterbase::FillCB, box, type); }

bool Kiv_KonsVertreterFillCB(CComboBox& box, int kundenProvision) {
  return fillFromCache(&Masterbase::FillVertreterCB, box, kundenProvision);
}

bool Kiv_KonsWarenuntergruppeFillCB(CComboBox& box, long gruppe) {
  return fillFromCache(&Masterbase::FillWarenuntergruppeCB, box, gruppe);
}

bool Kiv_KonsBundeslandFillCB(CComboBox& box) { return fillFromCache(&Masterbase::FillBundeslandCB, box); }

namespace {

// Saving takes the item data of the selection (-1 without one); loading
// selects the text that the lookup gives for the value.
template <class Lookup>
void exchange(CComboBox& box, CDataExchange* pDX, long& value, Lookup text) {
  if (pDX->m_bSaveAndValidate) {
    int selected = box.GetCurSel();
    value = selected == CB_ERR ? -1 : static_cast<long>(box.GetItemData(selected));
  } else {
    box.SelectString(-1, text(value));
  }
}

}  // namespace

void Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_TYPE type, CComboBox& box, CDataExchange* pDX, long& value,
                                  CRecordset*) {
  exchange(box, pDX, value, [type](long nr) { return Kiv_KonsGetText(type, nr); });
}

void Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_TYPE type, CComboBox& box, CDataExchange* pDX, int& value,
                                  CRecordset* set) {
  long wide = value;
  Kiv_KonsDDX_FieldCBString_NR(type, box, pDX, wide, set);
  if (pDX->m_bSaveAndValidate) value = static_cast<int>(wide);
}

void Kiv_KonsDDX_FieldCBString_VertreterNR(CComboBox& box, CDataExchange* pDX, long& value, CRecordset*) {
  exchange(box, pDX, value, [](long nr) { return Kiv_KonsGetVertreterName(nr); });
}

void Kiv_KonsDDX_FieldCBString_WarenuntergruppeNR(CComboBox& box, CDataExchange* pDX, long gruppe, long& value,
                                                  CRecordset*) {
  exchange(box, pDX, value, [gruppe](long nr) { return Kiv_KonsGetWarenuntergruppeName(gruppe, nr); });
}
