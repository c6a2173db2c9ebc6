#pragma once
// The dialog of a search: a number field over the list of rows.
#include <string>
#include <vector>

#include "CDialog.h"

struct SearchRow {
  long values[2] = {0, 0};  // the result columns
  std::string line;         // as the list shows it
};

class SearchDialog : public CDialog {
 public:
  SearchDialog(std::vector<SearchRow> rows, bool cut);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  const std::vector<SearchRow>& rows() const { return rows_; }
  // The row chosen with OK, -1 before.
  int chosen = -1;

 private:
  std::vector<SearchRow> rows_;
  bool cut_;
};
