#pragma once
// Dialog and control ids of Bizeval.

enum : int {
  IDD_BIZEVAL = 13201,
  IDC_BWA_EINRICHTEN = 1000,
  IDC_BWA_DRUCKER = 1001,
  IDC_BWA_HILFE = 9,
};
