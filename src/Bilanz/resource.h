#pragma once
// Dialog and control ids of Bilanz.

enum : int {
  IDD_BILANZ = 12901,
  IDC_BIL_EINRICHTEN = 4,
  IDC_BIL_DRUCKER = 8,
  IDC_BIL_HILFE = 9,
};
