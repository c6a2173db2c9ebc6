#pragma once
// Progress dialog of one posting run: starts the run once it is shown, shows
// its counters and status, and offers cancel while the run works. It closes
// itself when the period had no rows; otherwise it waits for the user.
#include "CString.h"
#include "QlbDate.h"
#include "QlbDlg.h"

class DlgVerarb;

class DlgInfo : public QlbDlg {
 public:
  explicit DlgInfo(DlgVerarb* owner);

  // One progress update of the run: a counter (1 to 5) or a status message
  // (17, 18, 22). Lets pending window messages through first, which is where
  // a cancel takes effect; false once the user has cancelled.
  bool Fortschritt(int typ, unsigned long wert);

  int Periode() const;
  bool ErsteHaelfte() const;
  QlbDate Belegdatum() const;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnStartLauf();
  DECLARE_MESSAGE_MAP()

 private:
  enum Zustand { BEREIT = 0, LAEUFT = 1, ABGEBROCHEN = 2 };
  void Tausche(int aus, int ein);

  CString m_strAutomatik;
  CString m_strBuchungen;
  CString m_strFehlerkonto;
  CString m_strKennzahlen;
  CString m_strSammel;
  CString m_strStatus;
  DlgVerarb* m_pOwner;
  int m_nZustand = BEREIT;
};
