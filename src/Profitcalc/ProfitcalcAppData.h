#pragma once
// The profit-and-loss figures of one reading: up to four columns of key,
// group and subtotal buckets, credit minus debit, for the accounts whose
// evaluation key is 62 to 84; and the period the reading follows.
class tDruPrint;

// The period a reading follows.
struct S_per {
  int nBeginnJahr = 0;     // the year the current fiscal year begins in
  int nJahr = 0;           // the year the headings show
  int nQuartal = 0;        // 0 a whole year, 1 to 4 a quarter
  int bFolgejahr = 0;      // 1 the following fiscal year
  int nEinzelPeriode = 0;  // 0, or the single period to read
};

class ProfitcalcAppData {
 public:
  enum : int { MODUS_KLASSE = 1, MODUS_DIALOG = 2 };
  ProfitcalcAppData(int modus, bool archiv);
  ~ProfitcalcAppData();
  ProfitcalcAppData(const ProfitcalcAppData&) = delete;
  ProfitcalcAppData& operator=(const ProfitcalcAppData&) = delete;

  void Reset();
  // Adds the selector's period to the buckets; false when it could not be read.
  bool Lesen();

  const int* m_pGruppen = nullptr;
  double m_Kennz[4][25];
  double m_Gruppe[4][25];
  double m_Summe73_80[4];
  double m_Summe62_80[4];
  double m_Summe62_84[4];
  tDruPrint* m_pDruck = nullptr;
  bool m_bGueltig = false;
  S_per* m_pPer = nullptr;
  int m_nModus;
};

// The group of key index i (key 62 + i), -1 for none.
extern const int kProfitcalcGruppen[25];
