#pragma once
// Dialog and control ids of Profitcalc.

enum : int {
  IDD_PROFITCALC = 13001,
  IDD_ZEITRAUM = 13002,

  // main dialog
  IDC_GUV_EINRICHTEN = 4,
  IDC_GUV_ZEITRAUM = 5,
  IDC_GUV_DRUCKER = 8,
  IDC_GUV_HILFE = 9,
  IDC_GUV_ZEITRAUM_TEXT = 10,

  // period dialog
  IDC_ZR_JAHR = 3,
  IDC_ZR_QUARTAL = 4,
  IDC_ZR_AKTUELL = 9,
  IDC_ZR_FOLGEJAHR = 10,
  IDC_ZR_NUMMER = 1000,
  IDC_ZR_TEXT_QUARTAL = 1001,
  IDC_ZR_TEXT_IM = 1002,
};
