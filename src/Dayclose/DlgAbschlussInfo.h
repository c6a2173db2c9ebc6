#pragma once
// Progress dialog of one daily closing run: starts the run once it is shown,
// counts the invoices read and booked, and lets the user cancel between two
// invoices; it closes itself when the run has ended.
#include "QlbDlg.h"

class DlgAbschlussInfo : public QlbDlg {
 public:
  DlgAbschlussInfo(CWnd* parent, long modulId);

  // The side of the run, 10052 sales or 10055 purchase.
  long GetModulId() const { return m_nModulId; }
  // Shows count as invoices read (which 1) or booked (2) after letting
  // pending window messages through; false once the user has cancelled.
  bool Fortschritt(int which, long count);

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnStart();
  DECLARE_MESSAGE_MAP()

 private:
  enum Zustand { BEREIT = 0, LAEUFT = 1, ABGEBROCHEN = 2 };
  long m_nModulId;
  int m_nZustand = BEREIT;
};
