#pragma once
// "Formulare drucken": the range of document numbers, the year, the device,
// originals or copies, the copies and the Euro conversion of a form print,
// with the first and last matching document proposed and a search for numbers.
#include "AfxWin.h"
#include "EventSink.h"
#include "JoinInfo.h"
#include "LL.h"
#include "PfrmFilter.h"
#include "QlbDlg.h"
#include "QuelbEd.h"

inline constexpr int IDD_PRINT_FORMS = 30124;

class PrintFormsDlg : public QlbDlg {
 public:
  enum : int {
    IDC_FILE = 31,
    IDC_VON = 41,
    IDC_VON_SEARCH = 42,
    IDC_BIS = 43,
    IDC_BIS_SEARCH = 44,
    IDC_YEAR_LABEL = 61,
    IDC_YEAR = 62,
    IDC_NO_RESTRICTION = 63,
    IDC_EURO = 64,
    IDC_ORIGINALS = 71,
    IDC_COPIES_KIND = 72,
    IDC_COPIES_LABEL = 73,
    IDC_COPIES = 74,
    IDC_DEVICE = 81,
    IDC_BIS_LABEL = 1005,
    IDC_SETUP = 3,
  };

  PrintFormsDlg(CWnd* parent, JoinInfo& entry, LL& engine);

  bool PrinterWasSetUp() const { return printerSetUp_; }
  bool FillRange();
  bool SearchNumber(QuelbEd& edit, int searchId);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  void deviceState(IND_DEVICE index, QLB_FLP_DEVICE device);
  void radioState(IND_DEVICE index);
  void originalsState(bool refill);
  void noRestrictionState(bool on);
  void showRange();
  void enable(int id, bool on);
  IND_DEVICE deviceIndex() const;

  void OnSetup();
  void OnNoRestriction();
  void OnEuro();
  void OnOriginals();
  void OnCopiesKind();
  void OnDevice();
  void OnSearchVon();
  void OnSearchBis();
  void OnVonChange();
  void OnYearChange();
  void OnBisChange();
  void OnCopiesChange();

  PfrmFilter filter_;
  JoinInfo& entry_;
  LL& engine_;
  bool hasPrinted_;
  bool* originals_;
  USER_PREFS* prefs_;
  bool printerSetUp_ = false;
  bool filled_ = false;
  CButton euro_, noRestriction_;
  CComboBox device_;
  QuelbEd von_, bis_, copies_, year_;
};
