#pragma once
// Dialog and control ids of the account statements; their dialogs keep to the block 128xx.

#define IDD_LEDGERLIST 12801

#define IDC_LL_DRUCKEN 10
#define IDC_LL_KONTO_KOPIE 14
#define IDC_LL_PERIODE_KOPIE 15
#define IDC_LL_AKTUELL 18
#define IDC_LL_BELIEBIG 19
#define IDC_LL_JAHR 20
#define IDC_LL_FOLGEJAHR 21
#define IDC_LL_DRUCKER 24
#define IDC_LL_SCHRIFT7 26
#define IDC_LL_SCHRIFT8 27
#define IDC_LL_SCHRIFT9 28
#define IDC_LL_SCHRIFT10 29
#define IDC_LL_EINRICHTEN 30
#define IDC_LL_DATUM 1000
#define IDC_LL_KONTO_VON 1001
#define IDC_LL_KONTO_BIS 1002
#define IDC_LL_PERIODE_VON 1003
#define IDC_LL_PERIODE_BIS 1004

// application module id of the account statements; also their help context
#define KIV_MODUL_KONTOAUSZUG 10301
