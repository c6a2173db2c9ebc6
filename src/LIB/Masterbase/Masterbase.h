#pragma once
// The master-data lists of the company database, read once over the host's
// connection and then served from memory: numbered names for combo boxes,
// texts and the price unit of the constants rows, sales agents, article
// sub-groups, federal states and the company record. Nothing reloads on its
// own; Init, Kiv_KonsInit and unloading the library free or reload the cache.
#include "MasterbaseTypes.h"

class CComboBox;
class CDataExchange;
class CRecordset;

// A view of the cache. Constructing one loads whatever is not loaded yet; an
// instance owns nothing, and its pointers stay valid until the next reload.
class KIV_EXPORT Masterbase {
 public:
  explicit Masterbase(bool* ok = nullptr);
  ~Masterbase();
  Masterbase& operator=(const Masterbase& other);

  void FillCB(CComboBox& box, KIV_KONS_TYPE type);
  void FillVertreterCB(CComboBox& box, int kundenProvision);
  void FillWarenuntergruppeCB(CComboBox& box, long gruppe);
  void FillBundeslandCB(CComboBox& box);

  KIV_KONS_2* m_pList[11];
  int m_nList[11];
  KIV_KONS_VERTRETER* m_pVertreter;
  int m_nVertreter;
  KIV_KONS_WARENUNTERGRUPPE* m_pWarenuntergruppe;
  int m_nWarenuntergruppe;
  KIV_KONS_SYSTEM* m_pSystem;
  int m_nSystem;
  KIV_KONS_BUNDESLAND* m_pBundesland;
  int m_nBundesland;
  KIV_KONS_FIRMA* m_pFirma;

 private:
  bool Init();
  bool Init1(KIV_KONS_TYPE type);
  bool InitKonsSystem();
  bool InitVertreter();
  bool InitWarenuntergruppe();
  bool InitBundesland();
  bool InitFirma();
};

KIV_EXPORT bool Kiv_KonsInit();
KIV_EXPORT void Kiv_KonsTerm();
// Host entry: reloads everything; 0 on success, -1 when a list failed to load.
extern "C" KIV_EXPORT int Init();

KIV_EXPORT CString Kiv_KonsGetText(KIV_KONS_TYPE type, long nr);
KIV_EXPORT long Kiv_KonsGetID(KIV_KONS_TYPE type, CString text);
KIV_EXPORT KIV_KONS_2* Kiv_KonsGet(KIV_KONS_TYPE type, int* count);
KIV_EXPORT CString Kiv_KonsGetVertreterName(long nr);
KIV_EXPORT long Kiv_KonsGetVertreterID(CString name);
KIV_EXPORT KIV_KONS_VERTRETER* Kiv_KonsGetVertreter(int* count);
KIV_EXPORT CString Kiv_KonsGetWarenuntergruppeName(long gruppe, long nr);
KIV_EXPORT long Kiv_KonsGetWarenuntergruppeID(long gruppe, CString text);
KIV_EXPORT KIV_KONS_WARENUNTERGRUPPE* Kiv_KonsWarenuntergruppeGet(int* count);
KIV_EXPORT KIV_KONS_FIRMA* Kiv_KonsGetFirma();
KIV_EXPORT int Kiv_KonsIsBruttoFakturierung();

KIV_EXPORT bool Kiv_KonsFillCB(CComboBox& box, KIV_KONS_TYPE type);
KIV_EXPORT bool Kiv_KonsVertreterFillCB(CComboBox& box, int kundenProvision);
KIV_EXPORT bool Kiv_KonsWarenuntergruppeFillCB(CComboBox& box, long gruppe);
KIV_EXPORT bool Kiv_KonsBundeslandFillCB(CComboBox& box);

// Exchange of a number field with a combo box filled by the matching filler:
// saving stores the selection's item data (-1 without one), loading selects
// the text of the number.
KIV_EXPORT void Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_TYPE type, CComboBox& box, CDataExchange* pDX, long& value,
                                             CRecordset* set);
KIV_EXPORT void Kiv_KonsDDX_FieldCBString_NR(KIV_KONS_TYPE type, CComboBox& box, CDataExchange* pDX, int& value,
                                             CRecordset* set);
KIV_EXPORT void Kiv_KonsDDX_FieldCBString_VertreterNR(CComboBox& box, CDataExchange* pDX, long& value,
                                                      CRecordset* set);
KIV_EXPORT void Kiv_KonsDDX_FieldCBString_WarenuntergruppeNR(CComboBox& box, CDataExchange* pDX, long gruppe,
                                                             long& value, CRecordset* set);
