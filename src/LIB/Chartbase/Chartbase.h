#pragma once
// The accounting constants of the company: VAT keys and kinds, fixed accounts,
// fiscal year and periods, number ranges, countries, payment terms, dunning
// texts and standard bookings. Modules construct a Chartbase around a unit of
// work; all instances share one cache of the first ten constants rows.
#include "CString.h"
#include "ChartbaseTypes.h"
#include "win_types.h"

class CComboBox;
class ChartbaseSet;
class ChartbaseLandSet;
struct ChartbaseCache;

class KIV_EXPORT Chartbase {
 public:
  // ok (may be null) comes back 1 when the cache is usable, 0 when a table
  // cannot be opened. caller is the module's display name for the failure text.
  Chartbase(int* ok = nullptr, const char* caller = nullptr);
  // A copy shares the cache of the original for as long as it lives.
  Chartbase(const Chartbase& other);
  ~Chartbase();
  // Copies the results of the last calls; each instance keeps its own cache.
  Chartbase& operator=(const Chartbase& other);

  // VAT keys; every result points into m_usArray, rebuilt at each call.
  KIV_US_STRUCT* GetUSs();
  KIV_US_STRUCT* GetMWSTSs();
  KIV_US_STRUCT* GetVSTs();
  KIV_US_STRUCT* GetUS(int key);
  KIV_US_STRUCT* GetUSFromIdx(int index);
  KIV_US_STRUCT* GetMinUS();
  KIV_US_STRUCT* GetMaxUS();
  KIV_US_STRUCT* GetUSFromProz(double rate);
  KIV_US_STRUCT* GetUSFromMwStKto(long account);
  KIV_US_STRUCT* GetUSFromVStKto(long account);
  void FillUsCB(CComboBox& box);
  int GetStandardUStSchl();

  // VAT kinds; every result points into m_uaArray.
  KIV_UA_STRUCT* GetUAs(int bookingType = 0, long account1 = 0, long account2 = 0);
  KIV_UA_STRUCT* GetUA(int n);
  KIV_UA_STRUCT* GetUAFromStr(const char* text);
  KIV_UA_STRUCT* GetUAFromChar(char c);
  KIV_UA_STRUCT* GetMinUA();
  KIV_UA_STRUCT* GetMaxUA(int = 0);
  void FillUaCB(CComboBox& box);

  // Fixed accounts and flags of constants row 0, as cached.
  int GetKontenklasseRA();
  int GetKontenklasseWE();
  int GetVersandSchl();
  int GetVerpackSchl();
  int GetVersichSchl();
  long GetVersandKto();
  long GetVerpackKto();
  long GetVersichKto();
  long GetFehlerKonto();
  long GetSVKonto();
  int IsFB();
  int IsBruttoFaktu();
  int IsIstVersteuerung();

  // Read from the table at each call.
  int IsSammelbuchung();
  KIV_KONS_FORD_VERB* GetFordVerb();
  bool GetKontenrahmen(CString& name);
  char* GetErloesgr(int n);
  char* GetErloesgrFromKto(long account);

  int TestObEBoderUSTKonto(long account, int key, int kind, int vatKind);

  // Fiscal year, periods and number ranges.
  void GetBeginGJ(int* month, int* year);
  int WelchePeriode(int month, int year, int beginMonth = 0, int beginYear = 0);
  int GetFirstOpenPeriod();
  double ReadNkr(int range);
  void WriteNkr(double* value, int range, double increment);
  void SetNkr(double* value, int range, double increment);

  // Countries, payment terms, dunning texts, standard bookings.
  CHARTBASE_LAND* LandGet(long nr);
  CHARTBASE_LAND* LandGet(const char* currencyCode);
  long FirmGetLandNr();
  CHARTBASE_ZKD* GetZKDs(bool all);
  CHARTBASE_ZKD* GetZKD(int index);
  CHARTBASE_MAHNTEXT* GetMahntexte();
  int EditMahntext(int level);
  bool GetStdBuchung(CHARTBASE_STDBUCH& booking);

  // Selection dialogs: the chosen record, null after cancel.
  KIV_UA_STRUCT* SelectUA(int bookingType, long account1, long account2);
  KIV_US_STRUCT* SelectUS();

  static CHARTBASE_STRUCT Kiv_KonstArray[10];
  static KIV_US_STRUCT m_usArray[11];
  static KIV_UA_STRUCT m_uaArray[4];
  static CHARTBASE_ZKD m_zkdArray[51];
  static CHARTBASE_MAHNTEXT m_mtArray[12];
  static ChartbaseSet* m_pKonsSet;
  static ChartbaseLandSet* m_pLandSet;

 private:
  const CHARTBASE_STRUCT& slot(int i) const;
  ChartbaseSet* konsSet() const;
  bool selectKons(const char* filter, int nr = 0);
  KIV_US_STRUCT* buildKeyList(int kind);
  int writeMahntexte(int level);

  CHARTBASE_LAND m_Land;
  KIV_UA_STRUCT m_UA;
  KIV_US_STRUCT m_US;
  KIV_KONS_FORD_VERB m_FordVerb;
  ChartbaseCache* m_cache;
};

// Host entry: drops the cache so that the next construction reads the table
// again; the host calls it after it has changed the constants.
extern "C" KIV_EXPORT int Init();
extern "C" KIV_EXPORT bool Kiv_Kons1Init();
extern "C" KIV_EXPORT int Kiv_KonsIsFB();
KIV_EXPORT int Kiv_KonsFillUaCB(CComboBox& box);
KIV_EXPORT int Kiv_KonsFillUsCB(CComboBox& box);
