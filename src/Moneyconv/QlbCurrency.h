#pragma once
// The currencies of the countries table and the conversion of amounts
// between any two of them through the base currency, the Euro. One table
// serves the whole process: loaded from Laender on first use, reloaded when
// the host asks (Qlb_CrrReInit). QlbCurrency is also the calculator dialog.
#include "AfxWin.h"
#include "CString.h"
#include "EventSink.h"
#include "QlbDlg.h"
#include "QuelbEd.h"
#include "win_types.h"

// One currency of the table.
struct QLBCRR_WAEHRUNG {
  long Nr;
  CString Waehrung;       // the code, "DEM", "EUR"
  CString Waehrungstext;
  double Waehrungsparitaet;  // units of this currency worth one unit of the base currency
  long Waehrungseinheit;
  char Basis;             // 1 for the row of the base currency (LandKurz "EU")
};

// A conversion from the home currency to one target currency, prepared once
// for many amounts; the rounding differences add up in the sum.
struct QLB_CRR_CALCINFO {
  bool SourceIsBase;
  bool TargetIsBase;
  bool Round;
  double SourceParity;
  double TargetParity;
  double LastDifference;
  double SumDifference;
};

// Start data of the calculator dialog.
struct QLB_CURRENCY_INFO {
  double Amount;
  HWND Anchor;          // window beside which the dialog opens, or null
  CComboBox* Source;    // whose selection preselects the source currency, or null
  CComboBox* Target;
  int SourcePos;
  int TargetPos;
};

class KIV_EXPORT QlbCurrency : public QlbDlg {
 public:
  explicit QlbCurrency(CWnd* parent = nullptr);
  ~QlbCurrency() override;

  // The table; any instance answers, the table does not belong to it.
  int GetHWNr() const;
  int GetNumWaehrungen() const;
  const QLBCRR_WAEHRUNG* GetWaehrung(CString code) const;
  const QLBCRR_WAEHRUNG* GetWaehrung(long nr) const;
  const QLBCRR_WAEHRUNG* GetWaehrungen() const;

  // Converts from currency number source to target (-1: the home currency).
  // With a difference pointer the result is money-rounded and the rounding
  // difference comes back through it.
  double Calc(double amount, long source, long target, double* difference = nullptr) const;

  // The calculator: with start data, or beside a field with an amount and the
  // combo box of its currency.
  int StartDlg(const QLB_CURRENCY_INFO* info);
  int StartDlg(double amount, CComboBox* source, const RECT* anchor);

  // Fills a combo box with the currency codes in table order; the box must
  // not sort, since its positions are the table's.
  static bool FillCB(CComboBox* box);

 protected:
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  void OnSelChangeSource();
  void OnSelChangeTarget();
  void OnSwap();
  void OnRound();
  void OnAmountChange();
  void ShowCurrency(CComboBox& box, QuelbEd& parity, QuelbEd& name);
  void Recalc();
  void PlaceBesideAnchor();

  CButton m_Runden;
  CComboBox m_Quelle;
  CComboBox m_Ziel;
  QuelbEd m_QuellParitaet;
  QuelbEd m_ZielParitaet;
  QuelbEd m_QuellText;
  QuelbEd m_ZielText;
  QuelbEd m_Betrag;
  QuelbEd m_Ergebnis;
  QuelbEd m_Differenz;
  QLB_CURRENCY_INFO m_Info;
  RECT m_Anchor;
};

// Reloads the table from Laender: 0 on success, -1 on failure.
extern "C" KIV_EXPORT int Qlb_CrrReInit();
// Host entry of the calculator, application module 21.
extern "C" KIV_EXPORT int Quelb60_Invoke();

KIV_EXPORT bool Qlb_CrrCalcGetInfo(QLB_CRR_CALCINFO& info, const char* code, double rate, bool rounding);
KIV_EXPORT double Qlb_CrrCalc(QLB_CRR_CALCINFO& info, double amount);
// The conversion core: difference is written only on the paths that compute one.
KIV_EXPORT double Qlb_CrrCalc(double amount, bool sourceIsBase, double sourceParity, bool targetIsBase,
                              double targetParity, double& difference, bool rounding);
