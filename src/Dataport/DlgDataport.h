#pragma once
// The import and export front: the user picks the kind of foreign database
// and its file, and the run is handed to the import or export control with
// the host's database connection closed while the control works.
#include <memory>
#include <string>

#include "DispatchControl.h"
#include "QlbDlg.h"
#include "QlbIni.h"

class DlgDataport : public QlbAppDlg {
 public:
  // Export when the module id is 10203, else import.
  explicit DlgDataport(long moduleId);

  // The longest file path the settings keep.
  static constexpr int kMaxPfad = 254;

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnSuchen();
  void OnSelChangeArt();

 private:
  void Freigeben();
  int& Art() { return m_bExport ? m_nExportArt : m_nImportArt; }

  bool m_bExport;
  int m_nArt = -1;
  CString m_strDatei;
  int m_nImportArt = 0;
  int m_nExportArt = 0;
  std::string m_strImportDatei;
  std::string m_strExportDatei;
  std::string m_strInifile;
  std::string m_strVerbindung;
  QlbIni m_Ini;
  std::unique_ptr<kiv::DispatchControl> m_pImport;
  std::unique_ptr<kiv::DispatchControl> m_pExport;

  DECLARE_MESSAGE_MAP()
};
