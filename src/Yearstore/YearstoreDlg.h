#pragma once
// The archive viewer: the archived years of the company (the folders
// "FIBU*.*" of its data folder) and four prints of the chosen one. For the
// time of one print the host's connection is switched to the archive's
// database and then back.
#include "AfxWin.h"
#include "QlbDlg.h"

class YearstoreDlg : public QlbAppDlg {
 public:
  YearstoreDlg();

  bool SwitchConnection(bool toArchive);
  bool BuildConnect(char* connect, const char* driver, const char* database, const char* user,
                    const char* dataPath, const char* ddPath);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnKontoauszuege();
  void OnJournal();
  void OnBilanz();
  void OnProfitcalc();
  DECLARE_MESSAGE_MAP()

 private:
  bool ArchivListe();
  // Runs the print on the archive and switches back.
  template <class Druck>
  void Drucken(Druck druck);

  char m_Connect[2048] = {};
  char m_Saved[2048] = {};
  char m_Ordner[260] = {};
  char m_Archiv[260] = {};
};
