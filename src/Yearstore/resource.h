#pragma once
// Dialog and control ids of the archive viewer.

enum : int {
  KIV_MODUL_YEARSTORE = 10206,
  IDD_YEARSTORE = 12402,

  IDC_YS_KONTOAUSZUEGE = 1001,
  IDC_YS_JOURNAL = 1002,
  IDC_YS_BILANZ = 1003,
  IDC_YS_PROFITCALC = 1004,
  IDC_YS_ARCHIV = 1006,

  // the evaluations the buttons start on the archived year
  KIV_MODUL_KONTOAUSZUEGE = 10301,
  KIV_MODUL_BILANZ = 10302,
  KIV_MODUL_PROFITCALC = 10303,
};
