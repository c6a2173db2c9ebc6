#pragma once
// The selection dialog of forms (30122) and lists (30123): the entry, the
// output device and the layout file, and the start of the print or designer.
#include <string>
#include <vector>

#include "CListBox.h"
#include "JoinInfo.h"
#include "QlbDlg.h"
#include "SelectionState.h"

class JoinSelDlg : public QlbDlg {
 public:
  JoinSelDlg(UINT dialogId, int key, const char* joinFile, SelectionState* state, bool designer);
  ~JoinSelDlg() override;

  JoinInfo entry;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnRun();
  void OnNew();
  void OnPrintViaPartner();
  void OnBrowse();
  void OnListSelChange();
  void OnDeviceSelChange();
  LRESULT OnActivateMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  struct Line {
    std::string title;
    int32_t itemData;
    std::string section;
  };
  void fill();
  void applyLine(int index);
  void presetFile();
  bool applySelection();
  bool resolveFile(bool force);
  void takeDevice();
  const Line* lineAt(int index) const;

  CComboBox device_;
  CListBox list_;
  char lastFile_[260] = {};
  SelectionState* state_;
  bool designer_;
  int partnerKey_;
  std::vector<Line> lines_;
};
